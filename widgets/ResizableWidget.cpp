/*
 * Lets the user drag or nudge a frame inside its parent and reports each result through
 * newGeometry. Hovering without a button chooses the drag mode, a press stores the anchor, and
 * later moves apply that mode through the ResizableDrag functions. Marks and mask extend beyond
 * the frame, so they are painted on the parent from an event filter, which is installed when the
 * frame first gets the focus. Dragging therefore repaints the parent as well.
 */
#include "widgets/ResizableWidget.h"

#include "widgets/ResizableDrag.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

ResizableWidget::ResizableWidget(QWidget *parent, QPoint position, QWidget *content)
    : QWidget(parent)
    , m_content(content)
{
    // Closing the frame deletes it, so a pointer kept elsewhere must not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setVisible(true);
    setAutoFillBackground(false);
    // Without tracking, moves with no button held would not arrive and hovering could not choose a
    // mode.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setFocus();
    move(position);

    m_layout = new QVBoxLayout;
    if (content)
        adoptContent(content);
    setLayout(m_layout);
}

ResizableWidget::~ResizableWidget()
{
    // Deleting a layout leaves its widgets alone; the content is a child of this widget and goes
    // with it.
    delete m_layout;
}

void ResizableWidget::setContentWidget(QWidget *widget)
{
    if (widget)
        adoptContent(widget);
}

void ResizableWidget::adoptContent(QWidget *widget)
{
    m_content = widget;
    widget->setParent(this);
    widget->releaseMouse();
    // The frame itself must receive every press and move, also over its content.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_layout->addWidget(widget);
    m_layout->setContentsMargins(0, 0, 0, 0);
}

void ResizableWidget::mousePressEvent(QMouseEvent *event)
{
    // The anchor holds the parent's screen origin plus the grab point inside the frame, so global
    // position minus anchor is the wanted corner in parent coordinates. With the parent at screen
    // x 300 and the frame at 100, a press at 450 stores 350, and a move to 470 wants 120.
    m_dragAnchor = event->globalPos() - pos();
}

void ResizableWidget::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    // The mode changes only while no button is held, so a drag keeps its zone wherever the pointer
    // goes. Adding pos() turns the local point into parent coordinates, as modeAt() expects.
    if (event->buttons() == Qt::NoButton)
        updateCursorShape(event->pos() + pos());
    else
        dragTo(event->globalPos(), event->pos());
}

void ResizableWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
}

void ResizableWidget::updateCursorShape(QPoint p)
{
    m_mode = ResizableDrag::modeAt(p, geometry());
    setCursor(ResizableDrag::cursorFor(m_mode));
}

void ResizableWidget::dragTo(QPoint globalPos, QPoint local)
{
    QWidget *parent = parentWidget();
    const QSize area = parent ? parent->size() : QSize(0, 0);
    const QPoint wanted = globalPos - m_dragAnchor;
    // None moves the frame too: losing the focus resets the mode to it, and it stays until the
    // next hover.
    if (m_mode == ResizableDrag::None || m_mode == ResizableDrag::Move) {
        move(ResizableDrag::movedTo(wanted, size(), area));
        emit newGeometry(geometry());
        if (parent)
            parent->repaint();
        return;
    }
    // Here the parent is repainted before newGeometry goes out; in the move above, receivers run
    // first.
    setGeometry(
        ResizableDrag::resizedTo(m_mode, geometry(), wanted, local, area));
    if (parent)
        parent->repaint();
    emit newGeometry(geometry());
}

void ResizableWidget::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = QApplication::keyboardModifiers();
    if (mods == Qt::ControlModifier) {
        QPoint p = pos();
        switch (event->key()) {
        case Qt::Key_Up:
            p.ry() -= 1;
            break;
        case Qt::Key_Down:
            p.ry() += 1;
            break;
        case Qt::Key_Left:
            p.rx() -= 1;
            break;
        case Qt::Key_Right:
            p.rx() += 1;
            break;
        default:
            break;
        }
        move(p);
    } else if (mods == Qt::ShiftModifier) {
        QSize s = size();
        switch (event->key()) {
        case Qt::Key_Up:
            s.rheight() -= 1;
            break;
        case Qt::Key_Down:
            s.rheight() += 1;
            break;
        case Qt::Key_Left:
            s.rwidth() -= 1;
            break;
        case Qt::Key_Right:
            s.rwidth() += 1;
            break;
        default:
            break;
        }
        // Shrinking stops at 0 instead of asking for a negative size.
        resize(s.expandedTo(QSize(0, 0)));
    }
    // Sent after every key press handled here, even one that changed nothing.
    emit newGeometry(geometry());
    event->accept();
}

void ResizableWidget::focusInEvent(QFocusEvent *)
{
    if (QWidget *parent = parentWidget()) {
        // Installing the same filter again only moves it to the front, so regaining the focus does
        // not paint the overlay twice. It stays installed when the focus is lost.
        parent->installEventFilter(this);
        parent->repaint();
    }
    emit inFocus(true);
}

void ResizableWidget::focusOutEvent(QFocusEvent *)
{
    m_mode = ResizableDrag::None;
    emit outFocus(false);
}

bool ResizableWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The filter runs before the parent handles the event, so the overlay is painted first;
    // returning false lets the parent's own painting follow.
    if (watched == parentWidget() && event->type() == QEvent::Paint)
        paintOverlay(parentWidget());
    return false;
}

void ResizableWidget::paintOverlay(QWidget *parent)
{
    QPainter painter(parent);
    const int X = x(), Y = y(), W = width(), H = height();
    const int PW = parent->width(), PH = parent->height();
    const QColor blue(24, 133, 221);

    // The pen is 4 wide, so lines set 2 pixels in reach out to the frame's edge.
    painter.setPen(QPen(blue, 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Corner marks.
    painter.drawLine(X + 2, Y + 2, X + 8, Y + 2);
    painter.drawLine(X + 2, Y + 2, X + 2, Y + 8);
    painter.drawLine(X + W - 2, Y + 2, X + W - 8, Y + 2);
    painter.drawLine(X + W - 2, Y + 2, X + W - 2, Y + 8);
    painter.drawLine(X + 2, Y + H - 2, X + 8, Y + H - 2);
    painter.drawLine(X + 2, Y + H - 2, X + 2, Y + H - 8);
    painter.drawLine(X + W - 2, Y + H - 2, X + W - 8, Y + H - 2);
    painter.drawLine(X + W - 2, Y + H - 2, X + W - 2, Y + H - 8);
    // Edge-middle marks.
    const int mx = X + (W - 10) / 2, my = Y + (H - 10) / 2;
    painter.drawLine(mx, Y + 2, mx + 10, Y + 2);
    painter.drawLine(mx, Y + H - 2, mx + 10, Y + H - 2);
    painter.drawLine(X + 2, my, X + 2, my + 10);
    painter.drawLine(X + W - 2, my, X + W - 2, my + 10);

    painter.setPen(QPen(blue, 1));
    painter.drawRect(X, Y, W, H);

    painter.setPen(QPen(blue, 2));
    const int cx = X + (W - 20) / 2, cy = Y + (H - 20) / 2;
    painter.drawLine(cx, Y + H / 2, cx + 20, Y + H / 2);
    painter.drawLine(X + W / 2, cy, X + W / 2, cy + 20);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 160));
    // Four strips that do not overlap, since the translucent black would be darker where two met.
    // Top and bottom span the parent, the sides only the frame's height: in a parent 640 wide, a
    // frame at 100 that is 200 wide leaves a right strip from 300, 340 wide.
    painter.drawRect(0, 0, PW, Y);
    painter.drawRect(0, Y, X, H);
    painter.drawRect(X + W, Y, PW - (X + W), H);
    painter.drawRect(0, Y + H, PW, PH - (Y + H));
}
