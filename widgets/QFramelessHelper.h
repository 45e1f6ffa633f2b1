#pragma once

#include "widgets/FramelessGeometry.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QVector>

class QDrawShadowHelper;
class QWidget;

// Turns a top-level widget into a window without the system frame and gives back what the frame
// did: moving by a title bar, resizing at the edges and corners, maximise and restore (also by
// double-clicking or dragging the title bar) and a shadow.
//
// Painted mode moves and resizes the window from its own mouse handling and paints the shadow in
// a margin around the content. Native mode asks the window manager to move and resize the window
// and falls back to the painted arithmetic where no window manager takes the request.
class QFramelessHelper : public QObject
{
    Q_OBJECT

public:
    QFramelessHelper(
        QWidget *widget, bool resizable, bool shadow, bool nativeMode, QObject *parent = nullptr);

    void setTitleBar(QWidget *titleBar);
    void setBorderWidth(int width);
    int borderWidth() const { return m_borderWidth; }
    void setMovable(bool movable);
    void setResizable(bool resizable);
    bool isMovable() const { return m_movable; }
    bool isResizeEnabled() const { return m_resizeEnabled; }
    bool isMaximized() const;
    QDrawShadowHelper *shadowHelper() const { return m_shadowHelper; }

    bool nativeEvent(const QByteArray &eventType, void *message, long *result);
    void paintShadow();

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void maximizedChanged(bool max);

public slots:
    void showMinimized();
    void showMaximized();
    void showNormal();
    void switchMaximizedNormal();

private:
    void handleWindowState();
    void handleShow();
    void handleMouse(QEvent *event);
    void handlePress(const QPoint &pos);
    void handleHoverMove(const QPoint &pos);
    bool startNativeDrag(const QPoint &pos);
    QRect titleBarRect() const;
    void updateShadow();
    FramelessGeometry::Zone pressedZone() const;

    QWidget *m_widget = nullptr;
    int m_borderWidth = 8;
    bool m_movable = true;
    bool m_resizable = false;
    bool m_shadow = false;
    bool m_resizeEnabled = false;
    QWidget *m_titleBar = nullptr;
    bool m_titlePressed = false;
    QPoint m_pressPoint;
    QRect m_pressGeometry;
    QVector<bool> m_pressedArea;
    QVector<QRect> m_areaRects;
    bool m_nativeMode = false;
    QDrawShadowHelper *m_shadowHelper = nullptr;
};
