#pragma once

#include <QObject>
#include <QPointer>
#include <QRegion>

class QWidget;

// At a fractional scale, a window's backing store and the widgets painting into it round the
// same region differently: the store clears what it is about to repaint with the window's exact
// scale, while the painting is clipped with the paint device's ratio, which Qt 5 keeps in 16.16
// fixed point. Where a repainted area ends on a pixel that the two roundings put on different
// sides, the store clears a row or column of pixels that no widget paints again. An opaque window
// keeps its old pixels there and shows no harm; a translucent one shows the pixels transparent: a
// black line without a compositor, a gap to what lies behind the window with one. A widget that
// repaints itself often (a row showing its progress) asks for its repaint through update() here,
// grown so that its edges round alike and the pass paints every pixel it clears. Any other such
// line is painted again at once, together with the pixels beside it, so that it lies inside the
// new paint.
class FractionalRepaint : public QObject
{
    Q_OBJECT

public:
    // Starts watching the program's translucent windows and its opaque pop-ups.
    static FractionalRepaint *install();

    // The device pixels that the store clears for a repaint of region (logical, in the window's
    // coordinates) at windowRatio, and that a paint clipped at paintRatio does not reach.
    static QRegion barePixels(const QRegion &region, qreal windowRatio, qreal paintRatio);
    // The logical region to paint again so that those pixels lie inside the paint.
    static QRegion repaintFor(const QRegion &bare, qreal paintRatio);

    // The logical rectangle (in the window's coordinates) holding rect, grown at its right and
    // bottom edges until the store clears no pixel there that the painting does not reach.
    static QRect wholePixels(const QRect &rect, qreal windowRatio, qreal paintRatio);
    // Asks a repaint of rect (in widget's coordinates), with the pixels its edges would leave
    // bare painted in the same pass.
    static void update(QWidget *widget, const QRect &rect);

    // Whether the store's pixels for a window ending at edge (logical) reach a line past what its
    // painting can reach.
    static bool splitsEdge(int edge, qreal windowRatio, qreal paintRatio);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FractionalRepaint();
    void checkPaint(QWidget *window, const QRegion &region);
    // A window's last line of pixels past its painting is never painted: an opaque pop-up (a
    // menu, a tool tip) there would show an edge of black. It is made a pixel larger instead,
    // which its own painting then covers.
    void growPastSplitEdges(QWidget *popUp);

    // The windows repainted to cover bare pixels, with what was asked: a repaint whose own edges
    // are no better is not asked again for the same pixels.
    struct Pending
    {
        QPointer<QWidget> window;
        QRegion pixels;
    };
    QList<Pending> m_pending;
};
