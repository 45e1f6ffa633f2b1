/*
 * Answers whether the desktop is composited from a stored reading, which a timer renews;
 * activeChanged goes out only when a reading differs from the last.
 */
#include "platform/Compositor.h"

#include <QGuiApplication>
#include <QX11Info>

namespace platform {

namespace {
const int PollMs = 1000;
}

Compositor *Compositor::instance()
{
    // The object is parented to the application object, so call this once that exists.
    static Compositor *compositor = new Compositor;
    return compositor;
}

Compositor::Compositor()
    : QObject(QCoreApplication::instance())
    , m_active(query())
{
    m_poll.setInterval(PollMs);
    connect(&m_poll, &QTimer::timeout, this, &Compositor::refresh);
    m_poll.start();
}

bool Compositor::query()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    return QX11Info::isCompositingManagerRunning();
}

void Compositor::refresh()
{
    const bool active = query();
    if (active == m_active)
        return;
    // Stored before the signal, so a slot that calls isActive() gets the new value.
    m_active = active;
    emit activeChanged(active);
}

} // namespace platform
