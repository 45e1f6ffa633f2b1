#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRegion>

class QWidget;

// Our frameless windows, menus and pop-ups leave a transparent margin around their content for
// a soft shadow, and round their corners. Without a compositing manager the X server shows those
// transparent pixels black. While none runs, each such window is cut to the part of it that is
// drawn opaque (a shape mask) and given a thin border of its own instead of the shadow; when a
// compositor starts, the full window comes back, and the other way round.
class OpaqueFrames : public QObject
{
    Q_OBJECT

public:
    // Starts following every top-level window with a translucent background in the program.
    static OpaqueFrames *install();
    static OpaqueFrames *instance();

    // The part of the window that its own paint covers (at least half opaque), in its own
    // coordinates.
    static QRegion opaqueRegion(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    OpaqueFrames();
    void follow(QWidget *window);
    void schedule(QWidget *window);
    void apply(QWidget *window);
    void onCompositorChanged(bool active);

    QList<QPointer<QWidget>> m_windows;
};
