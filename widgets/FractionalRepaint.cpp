#include "widgets/FractionalRepaint.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTimer>
#include <QTransform>
#include <QWidget>
#include <QWindow>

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
    // What the store clears: each rectangle scaled as a whole and rounded at its corners.
    QRegion cleared;
    for (const QRect &rect : region) {
        cleared += QRectF(rect.x() * windowRatio, rect.y() * windowRatio,
            rect.width() * windowRatio, rect.height() * windowRatio)
                       .toRect();
    }
    // What the widgets' clip lets them paint.
    const QRegion painted = QTransform::fromScale(paintRatio, paintRatio).map(region);
    return cleared - painted;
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
