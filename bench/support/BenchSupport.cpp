#include "bench/support/BenchSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace bench {

bool waitUntil(const std::function<bool()> &done, qint64 limitMs)
{
    if (done())
        return true;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done() || (limitMs >= 0 && clock.elapsed() > limitMs))
            loop.quit();
    });
    tick.start(20);
    loop.exec();
    return done();
}

double median(QList<qint64> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int n = values.size();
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
