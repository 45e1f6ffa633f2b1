/*
 * Gives benchmarks their measuring tools: memory from /proc, generated sound files, waiting,
 * thread CPU time, medians and the longest pause of an event loop. The wait and GapWatch work
 * through timers, so they need the calling thread's event loop to turn. The message handler and
 * its prefix are shared by the whole process.
 */
#include "bench/support/BenchSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <time.h>

namespace bench {

double memoryMiB(const char *field, const QString &pid)
{
    QFile status("/proc/" + pid + "/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').value(0).toDouble()
                / 1024.0;
    return -1;
}

bool makeWavCopies(const QString &folder, int count)
{
    const QString first = folder + "/clip0.wav";
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg",
        { "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
            "sine=frequency=440:sample_rate=44100:duration=0.5", "-ac", "2", first });
    if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0)
        return false;
    for (int i = 1; i < count; ++i)
        if (!QFile::copy(first, QString("%1/clip%2.wav").arg(folder).arg(i)))
            return false;
    return true;
}

bool waitUntil(const std::function<bool()> &done, qint64 limitMs)
{
    if (done())
        return true;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        // A negative limit waits without end.
        if (done() || (limitMs >= 0 && clock.elapsed() > limitMs))
            loop.quit();
    });
    tick.start(20);
    loop.exec();
    // Asked once more, so success at the deadline still counts.
    return done();
}

double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double median(QList<qint64> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int n = values.size();
    // 1, 2, 3, 10 gives 2.5.
    return n % 2 ? double(values.at(n / 2)) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2.0;
}

void clearFolder(const QString &folder)
{
    QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(name);
}

namespace {

const char *g_prefix = "";

void warningsOnly(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s%s\n", g_prefix, qPrintable(message));
}

} // namespace

void showOnlyWarnings(const char *prefix)
{
    // Only the pointer is kept, so the text must outlive the handler.
    g_prefix = prefix;
    qInstallMessageHandler(warningsOnly);
}

GapWatch::GapWatch()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1);
    connect(&m_timer, &QTimer::timeout, this,
        [this] { m_longest = qMax(m_longest, m_clock.restart()); });
}

void GapWatch::start()
{
    m_longest = 0;
    m_clock.start();
    m_timer.start();
}

qint64 GapWatch::stop()
{
    m_timer.stop();
    return m_longest;
}

} // namespace bench
