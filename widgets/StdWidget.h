#pragma once

#include <QWidget>

// A plain container that paints its style sheet (background, border, radius) and reports the
// mouse entering and leaving, focus loss, clicks and resizes.
class StdWidget : public QWidget
{
    Q_OBJECT

public:
    explicit StdWidget(QWidget *parent = nullptr);

signals:
    void sEnter();
    void sLeave();
    void sFocusOut();
    void sClicked();
    // The event is valid only while the signal is being emitted.
    void resized(QResizeEvent *event);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
