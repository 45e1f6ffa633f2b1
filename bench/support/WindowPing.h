#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <cstdint>

namespace bench {

// Pings one window from a thread of its own, on an X connection of its own, as a window manager
// does (_NET_WM_PING every 250 ms), and keeps the longest wait for an answer (a ping still
// unanswered counts from its sending to now). Qt answers only from the GUI thread's event loop,
// so the longest wait is the longest time the window was frozen.
class PingProbe : public QThread
{
public:
    explicit PingProbe(quint32 window);
    ~PingProbe() override;
    qint64 longestMs() const { return m_longest.load(); }
    // From now on only pings sent from here count for the longest wait, so that what came
    // before (the window's own start) is told apart.
    void countFromNow();
    int unanswered() const { return m_unanswered.load(); }
    int answered() const { return m_answered.load(); }
    // When the first ping went, in seconds of the monotonic clock (perf's -k CLOCK_MONOTONIC),
    // so a late answer can be found in a profile.
    double startedAt() const { return m_startedAt.load(); }
    // The answers that waited over half a second, as "at+waited" in ms from the first ping.
    QString longWaits() const;

protected:
    void run() override;

private:
    quint32 m_window;
    std::atomic_bool m_stop { false };
    std::atomic<qint64> m_longest { 0 };
    std::atomic<qint64> m_countFrom { 0 };
    std::atomic_int m_unanswered { 0 };
    std::atomic_int m_answered { 0 };
    std::atomic<double> m_startedAt { 0 };
    mutable QMutex m_waitsMutex;
    QStringList m_longWaits;
};

// A bare Qt window pinged for ms, for the figure the X server and the machine give.
qint64 barePing(int ms);

} // namespace bench
