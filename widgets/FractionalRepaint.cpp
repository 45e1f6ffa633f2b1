#include "widgets/FractionalRepaint.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTimer>
#include <QTransform>
#include <QWidget>
#include <QWindow>

namespace {

// The device pixels the store clears for a repaint of rect: the rectangle scaled as a whole and
// rounded at its corners, in the window's exact ratio.
QRect clearedPixels(const QRect &rect, qreal windowRatio)
{
    return QRectF(rect.x() * windowRatio, rect.y() * windowRatio, rect.width() * windowRatio,
        rect.height() * windowRatio)
        .toRect();
}

// The device pixels the widgets' clip lets them paint for a repaint of region.
QRegion paintedPixels(const QRegion &region, qreal paintRatio)
{
    return QTransform::fromScale(paintRatio, paintRatio).map(region);
}

// The part of widget's rectangle that its ancestors show, in the window's coordinates: what an
// update of it can reach.
QRect shownInWindow(const QWidget *widget)
{
    const QWidget *window = widget->window();
    QRect shown(widget->mapTo(window, QPoint()), widget->size());
    for (const QWidget *w = widget; w != window; w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        shown &= QRect(parent->mapTo(window, QPoint()), parent->size());
    }
    return shown;
}

} // namespace

FractionalRepaint *FractionalRepaint::install()
{
    static FractionalRepaint *repaint = nullptr;
    if (!repaint) {
        repaint = new FractionalRepaint;
        qApp->installEventFilter(repaint);
    }
    return repaint;
}

FractionalRepaint::FractionalRepaint()
    : QObject(qApp)
{
}

QRegion FractionalRepaint::barePixels(const QRegion &region, qreal windowRatio, qreal paintRatio)
{
    if (windowRatio == paintRatio)
        return QRegion();
    QRegion cleared;
    for (const QRect &rect : region)
        cleared += clearedPixels(rect, windowRatio);
    return cleared - paintedPixels(region, paintRatio);
}

QRegion FractionalRepaint::repaintFor(const QRegion &bare, qreal paintRatio)
{
    QRegion logical;
    for (const QRect &pixels : bare) {
        const QRectF scaled(pixels.x() / paintRatio, pixels.y() / paintRatio,
            pixels.width() / paintRatio, pixels.height() / paintRatio);
        // A logical pixel on each side puts the bare pixels inside the repaint, away from its
        // edges.
        logical += scaled.toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    return logical;
}

QRect FractionalRepaint::wholePixels(const QRect &rect, qreal windowRatio, qreal paintRatio)
{
    QRect whole = rect;
    if (rect.isEmpty() || windowRatio == paintRatio)
        return whole;
    // The painting's ratio is the smaller, so only the far edges can end short of what is
    // cleared, where an edge times the ratio lies within a hair of a half pixel. A pixel further
    // out, the edge has moved on by a whole ratio, past that hair; the bound only keeps a strange
    // ratio from growing the area far.
    for (int i = 0; i < 4; ++i) {
        const QRect cleared = clearedPixels(whole, windowRatio);
        const QRect painted = paintedPixels(whole, paintRatio).boundingRect();
        const int right = cleared.right() > painted.right() ? 1 : 0;
        const int bottom = cleared.bottom() > painted.bottom() ? 1 : 0;
        if (right == 0 && bottom == 0)
            break;
        whole.adjust(0, 0, right, bottom);
    }
    return whole;
}

void FractionalRepaint::update(QWidget *widget, const QRect &rect)
{
    widget->update(rect);
    QWidget *window = widget->window();
    const QWindow *handle = window->windowHandle();
    if (!handle || !widget->isVisible())
        return;
    const QRect asked = rect.translated(widget->mapTo(window, QPoint())) & shownInWindow(widget);
    const QRect whole = wholePixels(asked, handle->devicePixelRatio(), window->devicePixelRatioF());
    if (whole == asked)
        return;
    // The grown lines lie past the widget's own edges: the nearest ancestor that shows them asks
    // for them, in the same pass as the widget's own repaint.
    QWidget *owner = widget;
    while (owner != window && !shownInWindow(owner).contains(whole))
        owner = owner->parentWidget();
    owner->update(whole.translated(-owner->mapTo(window, QPoint())));
}

bool FractionalRepaint::splitsEdge(int edge, qreal windowRatio, qreal paintRatio)
{
    return qRound(edge * windowRatio) != qRound(edge * paintRatio);
}

bool FractionalRepaint::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::Show || event->type() == QEvent::Resize)
        && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        const Qt::WindowType type = widget->windowType();
        if (widget->isWindow() && (type == Qt::Popup || type == Qt::ToolTip)
            && !widget->testAttribute(Qt::WA_TranslucentBackground))
            growPastSplitEdges(widget);
    }
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        // The window's own paint event comes with the whole region repainted in that pass.
        if (widget->isWindow() && widget->testAttribute(Qt::WA_TranslucentBackground))
            checkPaint(widget, static_cast<QPaintEvent *>(event)->region());
    }
    return QObject::eventFilter(watched, event);
}

void FractionalRepaint::checkPaint(QWidget *window, const QRegion &region)
{
    const QWindow *handle = window->windowHandle();
    if (!handle)
        return;
    const qreal paintRatio = window->devicePixelRatioF();
    QRegion bare = barePixels(region, handle->devicePixelRatio(), paintRatio);
    // A repaint asked for earlier is not asked again for the pixels it was to cover: where a
    // child that paints itself opaque was left out of the window's region, its edge looks bare
    // but is not.
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (!it->window) {
            it = m_pending.erase(it);
        } else if (it->window == window) {
            bare -= it->pixels;
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    if (bare.isEmpty())
        return;
    const QRegion again = repaintFor(bare, paintRatio);
    m_pending.append({ window, QTransform::fromScale(paintRatio, paintRatio).map(again) });
    // Asked once this paint is over: an update asked from inside a paint is not reliably kept.
    QPointer<QWidget> guarded(window);
    QTimer::singleShot(0, this, [guarded, again] {
        if (guarded)
            guarded->update(again);
    });
}

void FractionalRepaint::growPastSplitEdges(QWidget *popUp)
{
    const QWindow *handle = popUp->windowHandle();
    if (!handle)
        return;
    const qreal exact = handle->devicePixelRatio();
    const qreal painting = popUp->devicePixelRatioF();
    const QSize size = popUp->size();
    const QSize grown(size.width() + (splitsEdge(size.width(), exact, painting) ? 1 : 0),
        size.height() + (splitsEdge(size.height(), exact, painting) ? 1 : 0));
    if (grown != size)
        popUp->resize(grown);
}
