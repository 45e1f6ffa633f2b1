#include "widgets/CheckBoxRing.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

const QColor RingColour(0x4A, 0x0E, 0x9C);
const int LineWidth = 2;
// Clear pixels between the ring and the letters it goes round.
const int Room = 2;

// Where the ring of box goes, in its own coordinates: round its label's letters, or round its mark
// when it has no label.
QRect ringRect(const QCheckBox *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    QStyle *style = box->style();
    const int out = Room + LineWidth;
    if (option.text.isEmpty()) {
        return style->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box)
            .adjusted(-out, -out, out, out);
    }
    // The label lies where the style draws it: its line centred in the contents, left aligned.
    const QRect contents = style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    const QRect line
        = style->itemTextRect(option.fontMetrics, contents, flags, box->isEnabled(), option.text);
    // Its letters: their own top and bottom (a descender reaches below the line's middle, capitals
    // stop short of its top), and the line's ends, past the last letter's bearing.
    QString shown = option.text;
    shown.remove(QLatin1Char('&'));
    const QRect outline = option.fontMetrics.tightBoundingRect(shown).translated(
        line.left(), line.top() + option.fontMetrics.ascent());
    QRect letters(QPoint(std::min(line.left(), outline.left()), outline.top()),
        QPoint(std::max(line.right(), outline.right()), outline.bottom()));
    letters = QStyle::visualRect(option.direction, box->rect(), letters);
    // The letters' smoothed edges reach a pixel past their outline.
    return letters.adjusted(-out - 1, -out - 1, out + 1, out + 1);
}

} // namespace

void CheckBoxRing::install()
{
    static CheckBoxRing *filter = nullptr;
    if (filter)
        return;
    filter = new CheckBoxRing(qApp);
    qApp->installEventFilter(filter);
}

bool CheckBoxRing::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || !watched->isWidgetType())
        return false;
    auto *box = qobject_cast<QCheckBox *>(watched);
    if (!box || !box->hasFocus())
        return false;
    // The box paints itself first; the ring goes round its label, still within this paint.
    static_cast<QObject *>(box)->event(event);
    QPainter painter(box);
    const QRect r = ringRect(box);
    painter.fillRect(QRect(r.left(), r.top(), r.width(), LineWidth), RingColour);
    painter.fillRect(QRect(r.left(), r.bottom() - LineWidth + 1, r.width(), LineWidth), RingColour);
    painter.fillRect(QRect(r.left(), r.top(), LineWidth, r.height()), RingColour);
    painter.fillRect(QRect(r.right() - LineWidth + 1, r.top(), LineWidth, r.height()), RingColour);
    return true;
}
