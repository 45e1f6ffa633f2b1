#include "widgets/PressElsewhereEndsEdit.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>

PressElsewhereEndsEdit::PressElsewhereEndsEdit(QLineEdit *edit)
    : QObject(edit)
    , m_edit(edit)
{
}

void PressElsewhereEndsEdit::install(QLineEdit *edit)
{
    auto *filter = new PressElsewhereEndsEdit(edit);
    edit->installEventFilter(filter);
    if (edit->isVisible())
        qApp->installEventFilter(filter);
}

bool PressElsewhereEndsEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit) {
        // The whole program's presses are only looked at while there is an edit to end.
        if (event->type() == QEvent::Show)
            qApp->installEventFilter(this);
        else if (event->type() == QEvent::Hide)
            qApp->removeEventFilter(this);
    }
    if (event->type() == QEvent::MouseButtonPress && !m_endQueued && m_edit->isVisible()) {
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget != m_edit && widget->window() == m_edit->window()
            && !m_edit->isAncestorOf(widget)) {
            // Ended once the press has been delivered, so the press still reaches what it hit
            // and whatever the end of the edit shows does not open inside the press.
            m_endQueued = true;
            QMetaObject::invokeMethod(this, &PressElsewhereEndsEdit::endEdit, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void PressElsewhereEndsEdit::endEdit()
{
    m_endQueued = false;
    // A press that moved the focus has ended the edit already.
    if (m_edit->isVisible())
        emit m_edit->editingFinished();
}
