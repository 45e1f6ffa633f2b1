#pragma once

#include <QObject>
#include <QTimer>

namespace testsupport {

// A moment told by the event loop rather than by a clock: a precise single-shot timer that
// notes when it has fired. Qt fires due timers in the order they fall due, and of two due at
// once the one started first, so a mark started before the code under test starts a timer of
// its own, and due no later, always fires first, however late a busy machine lets the loop run.
// "Has the code's timer fired yet?" then reads as an order of events, never as a figure of
// elapsed time. (Qt may fire a coarse timer up to 5 % early: a mark meant to come before one
// falls due a tenth short of it.)
class TimeMark
{
public:
    explicit TimeMark(int ms)
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_passed = true; });
        m_timer.start(ms);
    }
    bool passed() const { return m_passed; }

private:
    QTimer m_timer;
    bool m_passed = false;
};

} // namespace testsupport
