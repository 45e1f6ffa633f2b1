#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QPushButton;
class QWidget;

// The focus ring of a button that shows only a picture (a gear, a pencil): the dark line every
// control shows, two clear pixels from the picture's drawn pixels, as a check box's ring keeps from
// its letters. A style sheet's outline runs inside the button's edge, over a picture drawn out to
// it. Where the button's own ring keeps that room it stays; otherwise the button is painted
// without it and this ring is drawn instead, along the button's edge where the picture leaves the
// room, and further out where it does not, by a frame laid over what is round the button (a
// button that is a window of its own has nothing round it and keeps its own ring).
class IconButtonRing : public QObject
{
    Q_OBJECT

public:
    // Starts ringing every such button of the program.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;

    void ring(QPushButton *button);
    void unring();
    void placeFrame();
    void dropFrame();

    QPointer<QPushButton> m_button;
    QRect m_ring;
    QPointer<QWidget> m_frame;
};
