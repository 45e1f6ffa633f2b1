#pragma once

#include <QPointer>
#include <QWidget>

class QPropertyAnimation;

// A container (the home page's tool cards) that lifts itself 3 pixels while the mouse is over
// it, paints its style sheet and reports a left click.
class HoverMoveWd : public QWidget
{
    Q_OBJECT

public:
    explicit HoverMoveWd(QWidget *parent = nullptr);

signals:
    void sClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void lift();

    bool m_hovered = false;
    // Taken at the first enter. A flag rather than (0, 0) as "not taken": a card laid out at the
    // origin would otherwise take its lifted position as the rest and creep upwards.
    QPoint m_restPosition;
    bool m_restTaken = false;
    QPointer<QPropertyAnimation> m_animation;
};
