#include "TextsFit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

namespace testsupport {

namespace {

const QChar kEllipsis(0x2026);

QString plain(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// The part of rect (in widget's coordinates) that its parents leave on screen.
QRect visiblePart(const QWidget *widget, QRect rect)
{
    for (const QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
        rect &= QRect(widget->mapFrom(p, QPoint(0, 0)), p->size());
        if (p->isWindow())
            break;
    }
    return rect;
}

// The part of rect (in widget's coordinates) that its parents leave, up to the content of the
// nearest scroll area: a list row scrolled half out of view is not short of room, it is scrolled.
QRect partLaidOut(const QWidget *widget, QRect rect)
{
    for (const QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(p->parentWidget()))
            break;
        rect &= QRect(widget->mapFrom(p, QPoint(0, 0)), p->size());
        if (p->isWindow())
            break;
    }
    return rect;
}

// Whether the widget lies wholly above or below what its parents show, as the rows of a list
// scrolled past do: it shows nothing, so nothing of it is clipped.
bool scrolledOutOfView(const QWidget *widget)
{
    int top = 0;
    int bottom = widget->height();
    for (const QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
        const int y = widget->mapFrom(p, QPoint(0, 0)).y();
        top = qMax(top, y);
        bottom = qMin(bottom, y + p->height());
        if (p->isWindow())
            break;
    }
    return bottom <= top;
}

// The room a widget leaves for its text, and the text as it is drawn; an empty text when the
// widget draws none this walk can measure.
struct Shown
{
    QString text;
    int room = 0;
};

Shown shownBy(QWidget *widget)
{
    Shown shown;
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->wordWrap() || label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            return shown;
        QRect room = label->contentsRect();
        const int margin = label->margin();
        room.adjust(margin, 0, -margin, 0);
        if (label->indent() > 0)
            room.adjust(label->indent(), 0, 0, 0);
        shown.text = label->text();
        shown.room = visiblePart(label, room).width();
        return shown;
    }
    auto *button = qobject_cast<QAbstractButton *>(widget);
    if (!button || button->text().isEmpty())
        return shown;
    if (auto *tool = qobject_cast<QToolButton *>(button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return shown;
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    int iconRoom = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    if (qobject_cast<QCheckBox *>(button)) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<QRadioButton *>(button)) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (auto *push = qobject_cast<QPushButton *>(button)) {
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    const QRect room = button->style()->subElementRect(contents, &option, button);
    shown.text = button->text();
    shown.text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove('&')
        .replace('\x01', '&');
    shown.room = visiblePart(button, room).width() - iconRoom;
    return shown;
}

// A text cut with an ellipsis whose tool tip holds the whole of it: the parts either side of the
// ellipsis begin and end the tool tip.
bool elidedWithWholeTip(const QString &text, const QString &toolTip)
{
    const int cut = text.indexOf(kEllipsis);
    if (cut < 0)
        return false;
    const QString tip = plain(toolTip).trimmed();
    const QString head = text.left(cut);
    const QString tail = text.mid(cut + 1);
    return tip.size() > head.size() + tail.size() && tip.startsWith(head) && tip.endsWith(tail);
}

// A label breaks its text at line feeds only: the widest line is what must fit.
int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Whether layout places widget, directly or in one of its nested layouts.
bool placedBy(const QLayout *layout, const QWidget *widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget)
            return true;
        if (item->layout() && placedBy(item->layout(), widget))
            return true;
    }
    return false;
}

// The first sibling that its parent's layout laid over widget: a layout given less room than its
// widgets need stacks them on one another, and the later one hides what the earlier one shows.
const QWidget *laidOver(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    if (!parent || !parent->layout() || !placedBy(parent->layout(), widget))
        return nullptr;
    const QObjectList &siblings = parent->children();
    for (int i = siblings.indexOf(const_cast<QWidget *>(widget)) + 1; i < siblings.size(); ++i) {
        const auto *sibling = qobject_cast<const QWidget *>(siblings.at(i));
        if (sibling && sibling->isVisible() && placedBy(parent->layout(), sibling)
            && sibling->geometry().intersects(widget->geometry()))
            return sibling;
    }
    return nullptr;
}

QString describe(const QWidget *widget)
{
    QStringList path;
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            path.prepend(w->objectName());
    }
    return QStringLiteral("%1 (%2)").arg(path.join('/'), widget->metaObject()->className());
}

} // namespace

QStringList programLanguages()
{
    QStringList codes;
    for (const QString &file : QDir(QStringLiteral(":/ts")).entryList({ QStringLiteral("*.ts") }))
        codes << file.chopped(3);
    return codes;
}

QStringList clippedTexts(const QWidget *root, Wrapped wrapped)
{
    QStringList clipped;
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisible() || scrolledOutOfView(widget))
            continue;
        // A label that wraps its text has the height its lines need at its width.
        // A read-only text box is read whole: it shows its text without scrolling.
        auto *box = qobject_cast<QTextEdit *>(widget);
        if (box && box->isReadOnly() && wrapped == Wrapped::Measured) {
            const int hidden = box->verticalScrollBar()->maximum();
            if (hidden > 0)
                clipped << QStringLiteral("%1: \"%2\" hides %3 px, shows %4 px")
                               .arg(describe(widget), box->toPlainText().simplified())
                               .arg(hidden)
                               .arg(box->viewport()->height());
            if (const QWidget *over = laidOver(box))
                clipped << QStringLiteral("%1: \"%2\" lies under %3")
                               .arg(describe(widget), box->toPlainText().simplified(),
                                   describe(over));
            continue;
        }
        auto *label = qobject_cast<QLabel *>(widget);
        if (label && wrapped == Wrapped::Measured) {
            if (label->wordWrap() && !label->text().trimmed().isEmpty()) {
                const int needed = label->heightForWidth(label->width());
                const QRect room = partLaidOut(label, label->rect());
                if (needed > room.height())
                    clipped << QStringLiteral("%1: \"%2\" needs %3 px height, has %4 px")
                                   .arg(describe(widget), plain(label->text()))
                                   .arg(needed)
                                   .arg(room.height());
                // Nor held a line or more higher than its lines: a gap where no text is. The
                // label measures its text no lower than its minimum, so the lines are measured
                // here.
                if (!Qt::mightBeRichText(label->text())) {
                    const int lines = label->fontMetrics()
                                          .boundingRect(QRect(0, 0, label->contentsRect().width(),
                                                            QWIDGETSIZE_MAX),
                                              Qt::TextWordWrap, label->text())
                                          .height();
                    const int spare = label->minimumHeight() - lines
                        - (label->height() - label->contentsRect().height());
                    if (spare >= label->fontMetrics().lineSpacing())
                        clipped << QStringLiteral("%1: \"%2\" takes %3 px, is held at %4 px")
                                       .arg(describe(widget), plain(label->text()))
                                       .arg(lines)
                                       .arg(label->minimumHeight());
                }
                // Its lines are broken at its own width: a box narrower than that cuts them.
                if (label->width() > room.width())
                    clipped << QStringLiteral("%1: \"%2\" is laid out %3 px wide, has %4 px")
                                   .arg(describe(widget), plain(label->text()))
                                   .arg(label->width())
                                   .arg(room.width());
                if (const QWidget *over = laidOver(label))
                    clipped << QStringLiteral("%1: \"%2\" lies under %3")
                                   .arg(describe(widget), plain(label->text()), describe(over));
                continue;
            }
        }
        const Shown shown = shownBy(widget);
        if (shown.text.trimmed().isEmpty())
            continue;
        const int needed = widestLine(widget->fontMetrics(), shown.text);
        if (needed <= shown.room && !shown.text.contains(kEllipsis))
            continue;
        if (needed <= shown.room && elidedWithWholeTip(shown.text, widget->toolTip()))
            continue;
        clipped << QStringLiteral("%1: \"%2\" needs %3 px, has %4 px%5")
                       .arg(describe(widget), shown.text)
                       .arg(needed)
                       .arg(shown.room)
                       .arg(shown.text.contains(kEllipsis)
                               ? QStringLiteral(", tool tip \"%1\"").arg(widget->toolTip())
                               : QString());
    }
    return clipped;
}

} // namespace testsupport
