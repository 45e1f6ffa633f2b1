#include "widgets/DialogFirstFocus.h"
#include "widgets/TabFocus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPushButton>

namespace {

// How far from the dialog's top right corner a button without text counts as its close cross:
// the shadow margin, a caption and the cross's own row.
const int CloseCrossBand = 80;

} // namespace

void DialogFirstFocus::install()
{
    static DialogFirstFocus *filter = nullptr;
    if (filter)
        return;
    filter = new DialogFirstFocus(qApp);
    qApp->installEventFilter(filter);
}

bool DialogFirstFocus::isCloseCross(const QWidget *dialog, const QWidget *widget)
{
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    if (!button || !button->text().isEmpty())
        return false;
    const QRect r(button->mapTo(dialog, QPoint(0, 0)), button->size());
    return r.top() < CloseCrossBand && dialog->width() - r.right() < CloseCrossBand;
}

QWidget *DialogFirstFocus::firstControl(const QWidget *dialog)
{
    const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->isDefault() && takesTabFocus(button) && !isCloseCross(dialog, button))
            return button;
    }
    for (QWidget *w = dialog->nextInFocusChain(); w && w != dialog; w = w->nextInFocusChain()) {
        if (w->window() == dialog && takesTabFocus(w) && !isCloseCross(dialog, w))
            return w;
    }
    return nullptr;
}

void DialogFirstFocus::place(QWidget *dialog)
{
    const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (isCloseCross(dialog, button)) {
            button->setAutoDefault(false);
            button->setDefault(false);
        }
    }
    // A dialog that gave the focus somewhere itself, even to its own window, keeps it there.
    QWidget *focus = dialog->focusWidget();
    if (focus && !isCloseCross(dialog, focus))
        return;
    if (QWidget *first = firstControl(dialog))
        first->setFocus(Qt::OtherFocusReason);
}

bool DialogFirstFocus::eventFilter(QObject *watched, QEvent *event)
{
    // The dialog's controls are shown by now; Qt picks its default button and hands the focus
    // out only after this.
    if (event->type() == QEvent::Show) {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (dialog && dialog->isWindow())
            place(dialog);
    }
    return QObject::eventFilter(watched, event);
}
