/*
 * Gives a frameless widget the moving, resizing and maximising that a window frame would offer, by
 * filtering the events of the widget and its title bar. A press records either a resize zone or
 * the title bar, hover moves then act on that record, and the release clears it. In native mode a
 * press is first offered to the window manager. State changes and shows also decide whether the
 * shadow and its margin are present.
 */
#include "widgets/QFramelessHelper.h"

#include "platform/WindowSystem.h"
#include "widgets/FramelessDialog.h"
#include "widgets/QDrawShadowHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QHoverEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

using namespace FramelessGeometry;

namespace {

constexpr int kShadowWidth = 10;

bool isNormalState(Qt::WindowStates state)
{
    return !(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

} // namespace

QFramelessHelper::QFramelessHelper(
    QWidget *widget, bool resizable, bool shadow, bool nativeMode, QObject *parent)
    : QObject(parent)
    , m_widget(widget)
    , m_resizable(resizable)
    , m_shadow(shadow)
    , m_resizeEnabled(resizable)
    , m_pressedArea(8, false)
    , m_areaRects(8)
    , m_nativeMode(nativeMode)
{
    if (m_nativeMode) {
        // Both attributes act on the whole application, not just on this widget.
        QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
        QApplication::setAttribute(Qt::AA_NativeWindows, false);
    }
    if (!m_widget)
        return;

    const char *kind = m_widget->inherits("QMainWindow") ? "QMainWindow: "
        : m_widget->inherits("QDialog")                  ? "QDialog: "
                                                         : "QWidget: ";
    qDebug().nospace() << kind << m_widget->windowFlags();

    FramelessDialog::addFramelessFlags(m_widget);
    m_widget->installEventFilter(this);

    if (m_nativeMode) {
        m_widget->setAttribute(Qt::WA_DontCreateNativeAncestors);
    } else {
        // Makes Qt send the HoverMove events that set the cursor and carry out drags and resizes;
        // without them handleHoverMove() would not run.
        m_widget->setAttribute(Qt::WA_Hover);
        if (m_shadow) {
            m_shadowHelper = new QDrawShadowHelper(m_widget, kShadowWidth, this);
            // The shadow margin lies inside the window, so the resize border is widened to reach
            // further in towards the visible edge.
            m_borderWidth += 5;
        }
    }
}

void QFramelessHelper::setTitleBar(QWidget *titleBar)
{
    // The bar must lie inside m_widget, because titleBarRect() maps between the two. A bar set
    // earlier keeps its filter, but eventFilter() ignores it.
    m_titleBar = titleBar;
    if (m_titleBar)
        m_titleBar->installEventFilter(this);
}

void QFramelessHelper::setBorderWidth(int width)
{
    // Replaces the whole width, including what the constructor added for the shadow. The resize
    // zones take it up at the next resize event, while startNativeDrag() reads it at each press.
    m_borderWidth = width;
}

void QFramelessHelper::setMovable(bool movable)
{
    m_movable = movable;
}

void QFramelessHelper::setResizable(bool resizable)
{
    // m_resizable is the caller's choice and m_resizeEnabled follows the window state; resizing
    // needs both. So a fixed-size window stays fixed when a return to the normal state sets
    // m_resizeEnabled again.
    m_resizable = resizable;
    m_resizeEnabled = resizable;
}

bool QFramelessHelper::isMaximized() const
{
    return m_widget && m_widget->isMaximized();
}

void QFramelessHelper::showMinimized()
{
    if (m_widget)
        m_widget->showMinimized();
}

void QFramelessHelper::showMaximized()
{
    if (m_widget)
        m_widget->showMaximized();
}

void QFramelessHelper::showNormal()
{
    if (m_widget)
        m_widget->showNormal();
}

void QFramelessHelper::switchMaximizedNormal()
{
    if (!m_widget)
        return;
    // The state change also reaches handleWindowState(), which emits the same signal, so a
    // listener must cope with getting a value twice.
    if (isMaximized()) {
        showNormal();
        emit maximizedChanged(false);
    } else {
        showMaximized();
        emit maximizedChanged(true);
    }
}

bool QFramelessHelper::nativeEvent(const QByteArray &, void *, long *)
{
    // The window messages the native mode answers exist only on the system whose frame it
    // replaces; here the native mode talks to the window manager from the mouse handler instead.
    return false;
}

void QFramelessHelper::paintShadow()
{
    if (!m_widget || !m_shadowHelper)
        return;
    // Qt allows painting on a widget only during its paint event, so this must be called from
    // m_widget's paintEvent().
    QPainter painter(m_widget);
    painter.save();
    m_shadowHelper->paint(&painter);
    painter.restore();
}

bool QFramelessHelper::eventFilter(QObject *watched, QEvent *event)
{
    if (m_widget && watched == m_widget) {
        switch (event->type()) {
        case QEvent::WindowStateChange:
            handleWindowState();
            break;
        case QEvent::Show:
            handleShow();
            break;
        default:
            handleMouse(event);
            break;
        }
    } else if (m_titleBar && watched == m_titleBar && m_resizable) {
        if (event->type() == QEvent::MouseButtonDblClick
            || event->type() == QEvent::NonClientAreaMouseButtonDblClick)
            switchMaximizedNormal();
    }
    // Nothing is consumed: the widget and the title bar still handle each event themselves.
    return false;
}

void QFramelessHelper::handleShow()
{
    m_widget->setAttribute(Qt::WA_Mapped);
    // A window first shown maximised thus starts without the shadow margin.
    updateShadow();
}

void QFramelessHelper::handleWindowState()
{
    const Qt::WindowStates state = m_widget->windowState();
    const bool normal = isNormalState(state);
    m_movable = normal;
    m_resizeEnabled = normal;
    if (state & Qt::WindowMaximized) {
        // Cover the work area, never the panels around it.
        if (QScreen *screen = m_widget->screen())
            m_widget->setGeometry(screen->availableGeometry());
    }
    updateShadow();
    emit maximizedChanged(!normal);
}

void QFramelessHelper::updateShadow()
{
    if (!m_shadowHelper)
        return;
    // Tests single bits, so a window minimised from the maximised state still counts as maximised.
    if (m_widget->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        m_shadowHelper->hide();
    else
        m_shadowHelper->show();
}

QRect QFramelessHelper::titleBarRect() const
{
    // An empty rectangle contains no point, so callers need no separate test for a missing title
    // bar.
    if (!m_titleBar)
        return QRect();
    return QRect(m_titleBar->mapTo(m_widget, QPoint(0, 0)), m_titleBar->size());
}

Zone QFramelessHelper::pressedZone() const
{
    // The index in m_pressedArea is the Zone value itself, the same index handlePress() sets.
    for (int i = 0; i < m_pressedArea.size(); ++i) {
        if (m_pressedArea.at(i))
            return Zone(i);
    }
    return NoZone;
}

void QFramelessHelper::handleMouse(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
        m_areaRects = resizeZones(m_widget->width(), m_widget->height(), m_borderWidth);
        break;
    case QEvent::MouseButtonPress: {
        const QPoint pos = static_cast<QMouseEvent *>(event)->pos();
        // When the window manager takes the drag, no press is recorded and later hover moves leave
        // the geometry alone. If it declines, the helper's own handling takes over.
        if (m_nativeMode && startNativeDrag(pos))
            break;
        handlePress(pos);
        break;
    }
    case QEvent::MouseButtonRelease:
        m_widget->setCursor(Qt::ArrowCursor);
        m_titlePressed = false;
        m_pressedArea.fill(false);
        break;
    case QEvent::HoverMove:
        handleHoverMove(static_cast<QHoverEvent *>(event)->pos());
        break;
    default:
        break;
    }
}

bool QFramelessHelper::startNativeDrag(const QPoint &pos)
{
    const QRect title = titleBarRect();
    // Tells a press on a title bar button from one on the bare bar, so that hitTest() can keep the
    // button clickable.
    bool overButton = false;
    if (title.contains(pos)) {
        QWidget *child = m_titleBar->childAt(m_titleBar->mapFrom(m_widget, pos));
        overButton = child && child->inherits("QAbstractButton");
    }
    const HitTest hit
        = hitTest(pos, m_widget->size(), m_borderWidth, m_resizable, title, overButton);
    if (hit == HitCaption)
        return platform::startSystemMove(m_widget->windowHandle());
    const Qt::Edges edges = edgesFor(hit);
    // True only if an edge was hit, the state allows resizing and the window manager accepted the
    // request.
    return edges && m_resizeEnabled && platform::startSystemResize(m_widget->windowHandle(), edges);
}

void QFramelessHelper::handlePress(const QPoint &pos)
{
    m_pressPoint = pos;
    m_pressGeometry = m_widget->geometry();
    const Zone zone = zoneAt(m_areaRects, pos);
    // A zone goes before the title bar: where they overlap, the press resizes instead of moving.
    if (zone != NoZone) {
        m_pressedArea[zone] = true;
        return;
    }
    if (m_titleBar && titleBarRect().contains(pos))
        m_titlePressed = true;
}

void QFramelessHelper::handleHoverMove(const QPoint &p)
{
    if (m_resizable && m_resizeEnabled)
        m_widget->setCursor(cursorFor(zoneAt(m_areaRects, p)));

    // Positions are relative to the widget, which follows the mouse in a move. Pressed at x = 50
    // and now at 58, dx is 8; a window at 200 goes to 208 and the pointer is over 50 again, so the
    // next dx starts from 0.
    const int dx = p.x() - m_pressPoint.x();
    const int dy = p.y() - m_pressPoint.y();

    if (m_movable && m_titlePressed)
        m_widget->move(m_widget->x() + dx, m_widget->y() + dy);

    const bool fromTop = m_pressedArea.at(TopEdge);
    // The active window carries WindowActive beside WindowMaximized, so the bit is removed before
    // the exact comparison.
    const Qt::WindowStates state = m_widget->windowState() & ~Qt::WindowActive;
    if ((fromTop || m_titlePressed) && state == Qt::WindowMaximized) {
        // Both widths are read before the switch, which changes the widget's size.
        const int normalWidth = m_widget->normalGeometry().width();
        const int maximisedWidth = m_widget->width();
        switchMaximizedNormal();
        const int shadow = m_shadowHelper ? m_shadowHelper->shadowWidth() : 0;
        m_widget->move(restoreDragPosition(p, maximisedWidth, normalWidth, fromTop, shadow));
        m_pressPoint = m_widget->mapFromGlobal(p);
        m_pressGeometry = m_widget->geometry();
        // The drag goes on as a title bar move, even if it began at the top edge. With TopEdge
        // still set, the block below would resize the restored window by offsets measured in the
        // maximised one.
        m_titlePressed = true;
        m_pressedArea[TopEdge] = false;
    }

    if (m_resizable && m_resizeEnabled) {
        const Zone zone = pressedZone();
        if (zone != NoZone) {
            m_widget->setGeometry(resizedGeometry(
                zone, m_widget->geometry(), m_pressGeometry, dx, dy, m_widget->minimumSize()));
        }
    }
}
