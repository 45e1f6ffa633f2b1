#pragma once

#include "widgets/ResizableDrag.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

class QVBoxLayout;

// The crop rectangle drawn over a preview: a transparent child that the user moves and resizes
// with the mouse or nudges with the arrow keys. It paints its marks and the dark mask around it
// onto its parent, from the parent's paint events.
class ResizableWidget : public QWidget
{
    Q_OBJECT

public:
    ResizableWidget(QWidget *parent, QPoint position, QWidget *content = nullptr);
    ~ResizableWidget() override;

    void setContentWidget(QWidget *widget);
    // What a drag with a button held does, chosen by hovering.
    int dragMode() const { return m_mode; }

signals:
    void inFocus(bool mode);
    void outFocus(bool mode);
    void newGeometry(QRect rect);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void adoptContent(QWidget *widget);
    void updateCursorShape(QPoint parentPos);
    void dragTo(QPoint globalPos, QPoint localPos);
    void paintOverlay(QWidget *parent);

    QWidget *m_content = nullptr;
    ResizableDrag::Mode m_mode = ResizableDrag::None;
    QPoint m_dragAnchor;
    QVBoxLayout *m_layout = nullptr;
};
