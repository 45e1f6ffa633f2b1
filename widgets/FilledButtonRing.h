#pragma once

#include <QObject>

class QPainter;
class QRect;

// The focus ring of a button filled with the accent. The dark ring every control shows hardly
// reads on that fill, so a white line runs just inside it; both follow the button's own edge and
// corners. A style sheet cannot draw it: it places an outline around the text, inside the
// padding, not along the edge. A button takes this ring when it carries the property named by
// RadiusProperty, its corner radius in pixels; its sheet then leaves its focused look to the ring
// (outline: none). The ring shows whenever the button has the focus, as every ring does.
class FilledButtonRing : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *RadiusProperty = "focusRingRadius";

    // Starts drawing the ring on every such button of the program.
    static void install();

    // Paints the ring along the edge of a control filling rect whose corners have radius.
    static void paint(QPainter &painter, const QRect &rect, int radius);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
