#include "widgets/IconButtonRing.h"

#include "widgets/FilledButtonRing.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace {

const QColor RingColour(0x4A, 0x0E, 0x9C);
const int LineWidth = 2;
// Clear pixels between the ring and the picture it goes round.
const int Room = 2;
// A fainter pixel is what is left of a smoothed edge, not a part of the picture one sees.
const int DrawnAlpha = 48;

void paintRing(QPainter &painter, const QRect &r)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width(), LineWidth), RingColour);
    painter.fillRect(QRect(r.left(), r.bottom() - LineWidth + 1, r.width(), LineWidth), RingColour);
    painter.fillRect(QRect(r.left(), r.top(), LineWidth, r.height()), RingColour);
    painter.fillRect(QRect(r.right() - LineWidth + 1, r.top(), LineWidth, r.height()), RingColour);
}

// The ring drawn beside a button, over what is round it; the mouse goes through it.
class RingFrame : public QWidget
{
public:
    explicit RingFrame(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        // A form's sheet filling its widgets (QWidget { background: white; }) would fill the
        // frame too, over the picture it rings.
        setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintRing(painter, rect());
    }
};

// The button's look as it paints itself, with the focus or without it.
QStyleOptionButton optionOf(const QPushButton *button, bool focused)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.state.setFlag(QStyle::State_HasFocus, focused);
    option.features = QStyleOptionButton::None;
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (button->menu())
        option.features |= QStyleOptionButton::HasMenu;
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button->isDown())
        option.state |= QStyle::State_Sunken;
    if (button->isChecked())
        option.state |= QStyle::State_On;
    if (!button->isFlat() && !button->isDown())
        option.state |= QStyle::State_Raised;
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return option;
}

QImage blankFor(const QPushButton *button)
{
    const qreal ratio = button->devicePixelRatioF();
    QImage image(button->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

QImage pictureOf(const QPushButton *button, bool focused, bool withIcon = true)
{
    QImage image = blankFor(button);
    QPainter painter(&image);
    QStyleOptionButton option = optionOf(button, focused);
    if (!withIcon)
        option.icon = QIcon();
    button->style()->drawControl(QStyle::CE_PushButton, &option, &painter, button);
    return image;
}

// Whether the button shows a label after all, in labels laid on it (a card of the home page, an
// entry of the sidebar).
bool hasLabelsOnIt(const QPushButton *button)
{
    const auto labels = button->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(labels.cbegin(), labels.cend(),
        [button](const QLabel *label) { return label->isVisibleTo(button); });
}

// Whether the button paints itself as the style draws a push button, not in a way of its own;
// asDrawn: the style's picture of it in its present focus.
bool paintsAsItsStyle(QPushButton *button, const QImage &asDrawn)
{
    QImage painted = blankFor(button);
    button->render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());
    return painted == asDrawn;
}

// The picture's drawn pixels, in device pixels: its icon's, or where it has none, all it draws (an
// image its style sheet gives it). Read where asked only, so a large picture costs no more than
// the pixels looked at.
class DrawnPixels
{
public:
    DrawnPixels(const QImage &plain, const QImage &bare)
        : m_plain(plain)
        , m_bare(bare)
    {
    }

    bool at(int x, int y) const
    {
        const QRgb pixel = rowOf(m_plain, y)[x];
        return qAlpha(pixel) > DrawnAlpha && (m_bare.isNull() || rowOf(m_bare, y)[x] != pixel);
    }

    bool inRow(int y, int from, int to) const
    {
        for (int x = from; x < to; ++x) {
            if (at(x, y))
                return true;
        }
        return false;
    }

    // Their bounds: the first and last rows holding one, then each row between walked in from
    // both ends only as far as the bounds found so far, which a picture out to its edges reaches
    // at once. Empty where nothing is drawn.
    QRect bounds() const
    {
        const int width = m_plain.width();
        const int height = m_plain.height();
        int top = 0;
        while (top < height && !inRow(top, 0, width))
            ++top;
        if (top == height)
            return QRect();
        int bottom = height - 1;
        while (!inRow(bottom, 0, width))
            --bottom;
        int left = width;
        int right = -1;
        for (int y = top; y <= bottom; ++y) {
            for (int x = 0; x < left; ++x) {
                if (at(x, y)) {
                    left = x;
                    break;
                }
            }
            for (int x = width - 1; x > right; --x) {
                if (at(x, y)) {
                    right = x;
                    break;
                }
            }
        }
        return QRect(QPoint(left, top), QPoint(right, bottom));
    }

    // Whether a drawn pixel lies within reach of (x, y) in any direction.
    bool drawnNear(int x, int y, int reach) const
    {
        const int fromY = std::max(0, y - reach);
        const int toY = std::min(m_plain.height() - 1, y + reach);
        const int fromX = std::max(0, x - reach);
        const int toX = std::min(m_plain.width(), x + reach + 1);
        for (int row = fromY; row <= toY; ++row) {
            if (inRow(row, fromX, toX))
                return true;
        }
        return false;
    }

private:
    static const QRgb *rowOf(const QImage &image, int y)
    {
        return reinterpret_cast<const QRgb *>(image.constScanLine(y));
    }

    const QImage &m_plain;
    const QImage &m_bare;
};

// Whether a pixel that differs between the two pictures lies within reach of a drawn pixel (at
// most reach - 1 clear pixels between them). Only the pixels within reach of the drawn pixels'
// bounds are compared, a row's stretch at a time.
bool changeWithin(const DrawnPixels &drawn, const QRect &bounds, const QImage &plain,
    const QImage &focused, int reach)
{
    const QRect looked = bounds.adjusted(-reach, -reach, reach, reach) & plain.rect();
    for (int y = looked.top(); y <= looked.bottom(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(plain.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(focused.constScanLine(y));
        if (std::equal(a + looked.left(), a + looked.right() + 1, b + looked.left()))
            continue;
        for (int x = looked.left(); x <= looked.right(); ++x) {
            if (a[x] != b[x] && drawn.drawnNear(x, y, reach))
                return true;
        }
    }
    return false;
}

// Where the ring of a focused button goes, in its own coordinates, when it must be drawn in place
// of the button's own: none when the button's own ring keeps clear of its picture, or the button
// shows a label, paints itself in a way of its own or rings itself otherwise.
QRect ringInPlaceOfItsOwn(QPushButton *button)
{
    if (!button->text().isEmpty() || button->property(FilledButtonRing::RadiusProperty).isValid()
        || button->size().isEmpty() || hasLabelsOnIt(button))
        return QRect();
    const QImage plain = pictureOf(button, false);
    const QImage focused = pictureOf(button, true);
    if (!paintsAsItsStyle(button, button->hasFocus() ? focused : plain))
        return QRect();
    const QImage bare = button->icon().isNull() ? QImage() : pictureOf(button, false, false);
    const DrawnPixels drawn(plain, bare);
    const QRect bounds = drawn.bounds();
    if (bounds.isEmpty())
        return QRect();
    const qreal ratio = plain.devicePixelRatio();
    if (!changeWithin(drawn, bounds, plain, focused, int(std::ceil(Room * ratio))))
        return QRect();
    const QRectF picture(
        bounds.x() / ratio, bounds.y() / ratio, bounds.width() / ratio, bounds.height() / ratio);
    const int out = Room + LineWidth;
    return picture.toAlignedRect().adjusted(-out, -out, out, out).united(button->rect());
}

} // namespace

void IconButtonRing::install()
{
    static IconButtonRing *filter = nullptr;
    if (filter)
        return;
    filter = new IconButtonRing(qApp);
    qApp->installEventFilter(filter);
}

void IconButtonRing::ring(QPushButton *button)
{
    // Looked at, the button paints as it does with no ring drawn in place of its own.
    unring();
    const QRect r = ringInPlaceOfItsOwn(button);
    if (r.isNull())
        return;
    // A button that is a window has nothing round it to lay a frame on: it keeps its own ring.
    if (!button->rect().contains(r) && button->isWindow())
        return;
    m_button = button;
    m_ring = r;
    if (button->rect().contains(r))
        dropFrame();
    else
        placeFrame();
}

void IconButtonRing::unring()
{
    m_button = nullptr;
    m_ring = QRect();
    dropFrame();
}

// Later: the frame may be among the children Qt is going through (all of them hidden with their
// window, or a page put away).
void IconButtonRing::dropFrame()
{
    if (!m_frame)
        return;
    m_frame->hide();
    m_frame->deleteLater();
    m_frame = nullptr;
}

// The frame goes in the nearest of the button's holders that has room for all of it, so no holder
// cuts it off; only the window's edge can.
void IconButtonRing::placeFrame()
{
    QWidget *holder = m_button->parentWidget();
    QRect at = m_ring.translated(m_button->pos());
    while (!holder->isWindow() && !holder->rect().contains(at)) {
        at.translate(holder->pos());
        holder = holder->parentWidget();
    }
    if (m_frame && m_frame->parentWidget() != holder)
        dropFrame();
    if (!m_frame)
        m_frame = new RingFrame(holder);
    m_frame->setGeometry(at);
    m_frame->raise();
    m_frame->show();
}

bool IconButtonRing::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        if (auto *button = qobject_cast<QPushButton *>(watched)) {
            if (button->hasFocus())
                ring(button);
        }
        return false;
    case QEvent::FocusOut:
    case QEvent::Hide:
        if (watched == m_button.data())
            unring();
        return false;
    case QEvent::Move:
    case QEvent::Resize:
        if (!m_button || !watched->isWidgetType())
            return false;
        if (watched == m_button.data() && event->type() == QEvent::Resize)
            ring(m_button);
        else if (m_frame
            && (watched == m_button.data()
                || static_cast<QWidget *>(watched)->isAncestorOf(m_button)))
            placeFrame();
        return false;
    case QEvent::Paint:
        break;
    default:
        return false;
    }
    if (watched != m_button.data() || !m_button->hasFocus())
        return false;
    // The button paints itself as it does unfocused, and the ring in place of its own.
    QStylePainter painter(m_button);
    painter.drawControl(QStyle::CE_PushButton, optionOf(m_button, false));
    if (m_button->rect().contains(m_ring))
        paintRing(painter, m_ring);
    return true;
}
