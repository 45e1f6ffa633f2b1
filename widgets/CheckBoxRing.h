#pragma once

#include <QObject>

// The focus ring of a check box: the dark line every control shows, round the box's label with
// clear room between the two. A style sheet's outline cannot keep that room: it runs a pixel
// beside the text and is cut off where the box ends, against the last letter and the
// descenders. The style sheet turns the outline off and gives every box the room this ring takes.
class CheckBoxRing : public QObject
{
    Q_OBJECT

public:
    // Starts drawing the ring on every check box of the program.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
