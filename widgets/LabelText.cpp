#include "widgets/LabelText.h"

#include "core/TextUtils.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

namespace {

// Holds a label's whole text and cuts it again to each new width of the label. Q_OBJECT gives it
// a meta-object of its own: without one, findChild<ElidedFollower *> would take any child of the
// label for it (the text control of selectable text, an effect the label owns).
class ElidedFollower : public QObject
{
    Q_OBJECT

public:
    explicit ElidedFollower(QLabel *label)
        : QObject(label)
        , m_label(label)
    {
        label->installEventFilter(this);
    }

    void show(const QString &text, Qt::TextElideMode mode)
    {
        m_text = text;
        m_mode = mode;
        LabelText::showElided(m_label, m_text, m_mode);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_label && event->type() == QEvent::Resize)
            LabelText::showElided(m_label, m_text, m_mode);
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel *m_label;
    QString m_text;
    Qt::TextElideMode m_mode = Qt::ElideRight;
};

} // namespace

void LabelText::showElided(QLabel *label, const QString &text, Qt::TextElideMode mode, int width)
{
    // The font and margins come with the style sheet, which a label takes when first polished.
    label->ensurePolished();
    if (width < 0)
        width = label->contentsRect().width() - 2 * qMax(0, label->indent());
    const QString shown = QFontMetrics(label->font()).elidedText(text, mode, width);
    label->setTextFormat(Qt::PlainText);
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : plainToolTip(text));
}

void LabelText::keepElided(QLabel *label, const QString &text, Qt::TextElideMode mode)
{
    auto *follower = label->findChild<ElidedFollower *>(QString(), Qt::FindDirectChildrenOnly);
    if (!follower)
        follower = new ElidedFollower(label);
    follower->show(text, mode);
}

#include "LabelText.moc"
