#pragma once

#include <QObject>
#include <QTimer>

namespace platform {

// Whether a compositing manager draws the desktop, so that the transparent parts of a window
// show what lies behind it. Under X11 that is the owner of the screen's compositing selection;
// Qt's X11 connection follows it, and it is read again once a second to see one start or stop.
// Other window systems always composite.
class Compositor : public QObject
{
    Q_OBJECT

public:
    static Compositor *instance();

    bool isActive() const { return m_active; }

    // Reads the state now instead of at the next tick (tests, and after a screen change).
    void refresh();

signals:
    void activeChanged(bool active);

private:
    Compositor();
    static bool query();

    QTimer m_poll;
    bool m_active = true;
};

} // namespace platform
