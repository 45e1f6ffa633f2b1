#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// Small pieces every hand-run measurement needs.
namespace bench {

// Runs the event loop until done() holds or limitMs has passed (a negative limit waits for
// ever); returns done(). The thread sleeps between events, so the wait takes no CPU from the
// tools being timed, and objects deleted later are deleted as in the program's own loop.
bool waitUntil(const std::function<bool()> &done, qint64 limitMs = -1);

// The CPU time the calling thread has used, in milliseconds: the work of the GUI thread alone,
// whatever waits or other threads take meanwhile.
double threadCpuMs();

// The middle value, or the mean of the two middle values of an even count.
double median(QList<qint64> values);

// A "VmRSS:" or "VmHWM:" line of a process's status ("self" for this one) in MiB; -1 when it
// cannot be read.
double memoryMiB(const char *field, const QString &pid = QStringLiteral("self"));

// Writes count copies of one short stereo WAV (clip0.wav, clip1.wav, ...) into folder, with the
// ffmpeg on PATH; false when a file could not be made.
bool makeWavCopies(const QString &folder, int count);

// Removes every file, hidden ones included, directly inside folder.
void clearFolder(const QString &folder);

// Lets only warnings and worse through to standard error, each line after prefix, so the
// figures stay readable among the program's own debug output.
void showOnlyWarnings(const char *prefix = "");

// Ticks every millisecond on the thread that makes it and keeps the longest gap between two
// ticks: the longest time that thread's event loop did not run while it was watched.
class GapWatch : public QObject
{
public:
    GapWatch();
    void start();
    // Stops watching and returns the longest gap in milliseconds.
    qint64 stop();

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

} // namespace bench
