// Hand-run: adds N generated 20-second 720p clips to a real converter page, clicks Convert All
// and times until the last row has finished; then runs the ffmpeg lists those rows' jobs ran
// (read back from the jobs) bare, three at a time at the jobs' priority, with the same
// one-second pause before each start as the job manager. Runs alternate in order. Also prints
// the longest time the GUI thread's event loop could not run during the page's runs, and the
// same during the bare runs, where only the machine's load can hold it up.
//
//   bench_convert_all [files, default 12] [rounds, default 2] [seconds per clip, default 20]

#include "bench/support/BenchSupport.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "jobs/JobManager.h"
#include "platform/ChildProcess.h"
#include "tests/support/FreshHome.h"
#include "tests/support/MediaFactory.h"
#include "tools/converter/AVConverterListWidget.h"
#include "tools/converter/AVConverterPage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

using bench::clearFolder;
using bench::median;
using bench::waitUntil;

struct ToolRun
{
    QString program;
    QStringList arguments;
};

// Ticks every 5 ms on the GUI thread and keeps the longest gap between two ticks: how long the
// event loop could not run. Measured during the bare runs too, where nothing of ours runs on
// that thread, so a gap that the machine's load alone causes shows beside the page's.
class GapMeter
{
public:
    explicit GapMeter(qint64 *longest)
        : m_longest(longest)
    {
        m_ticker.setInterval(5);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            *m_longest = qMax(*m_longest, m_clock.elapsed() - m_lastTick);
            m_lastTick = m_clock.elapsed();
        });
        m_clock.start();
        m_ticker.start();
    }
    qint64 elapsed() const { return m_clock.elapsed(); }
    void stop() { m_ticker.stop(); }

private:
    qint64 *m_longest;
    QElapsedTimer m_clock;
    qint64 m_lastTick = 0;
    QTimer m_ticker;
};

// The page's run: milliseconds from the click to the last finished row. The lists the jobs ran,
// the longest event-loop gap and the time the click itself took are handed back.
qint64 pageRun(const QStringList &files, QList<ToolRun> *runs, qint64 *longestGap, qint64 *clickMs)
{
    AVConverterPage page;
    page.resize(1000, 700);
    page.show();
    auto *list = page.findChild<AVConverterListWidget *>(QStringLiteral("avconverterListWidget"));
    page.doAddFileAsync(files);
    if (!waitUntil([&] { return list->count() == files.size(); }, 600000))
        return -1;
    // Let the end of parsing pass.
    waitUntil([] { return false; }, 500);

    QHash<int, ToolRun> seen;
    auto capture = QObject::connect(JobManager::instance(), &JobManager::jobStateChanged,
        [&](int id, AbstractJob::JobState state) {
            AbstractJob *job = JobManager::instance()->job(id);
            // The process object keeps what it ran after it ended.
            if (state == AbstractJob::Completed && job)
                seen.insert(id, { job->program(), job->arguments() });
        });
    GapMeter gaps(longestGap);
    page.findChild<QPushButton *>(QStringLiteral("btnConvertAll"))->click();
    // The click queues every row's job, painting each as it goes.
    *clickMs = qMax(*clickMs, gaps.elapsed());
    const bool ended = waitUntil([&] { return list->count() == 0; }, 3600000);
    const qint64 elapsed = gaps.elapsed();
    gaps.stop();
    QObject::disconnect(capture);
    if (!ended) {
        std::fprintf(stderr, "%d rows did not finish\n", list->count());
        return -1;
    }
    const QList<int> ids = [&] {
        QList<int> keys = seen.keys();
        std::sort(keys.begin(), keys.end());
        return keys;
    }();
    runs->clear();
    for (int id : ids)
        runs->append(seen.value(id));
    return elapsed;
}

// The same lists bare: at most three at once, each start one second after the event that made
// room for it, as the job manager schedules.
qint64 bareRun(QList<ToolRun> runs, const QString &outputFolder, qint64 *longestGap)
{
    for (int i = 0; i < runs.size(); ++i) {
        const QString written = runs[i].arguments.last();
        runs[i].arguments.last()
            = outputFolder + QStringLiteral("/bare%1.").arg(i) + QFileInfo(written).suffix();
    }
    int next = 0;
    int running = 0;
    int ended = 0;
    QList<platform::ChildProcess *> processes;
    // The pause armed by the last process to end is still pending when this returns; tied to
    // this object it goes with the run instead of firing into its ended locals.
    QObject pauses;
    std::function<void()> schedule;
    const auto startWaiting = [&] {
        while (running < 3 && next < runs.size()) {
            auto *process = new platform::ChildProcess;
            process->setChildPriority(platform::ProcessPriority::BelowNormal);
            QObject::connect(
                process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), [&] {
                    --running;
                    ++ended;
                    schedule();
                });
            process->start(runs.at(next).program, runs.at(next).arguments);
            processes << process;
            ++next;
            ++running;
        }
    };
    schedule = [&] { QTimer::singleShot(1000, &pauses, startWaiting); };
    GapMeter gaps(longestGap);
    schedule();
    waitUntil([&] { return ended == runs.size(); }, 3600000);
    const qint64 elapsed = gaps.elapsed();
    gaps.stop();
    qDeleteAll(processes);
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    // Settings, history and the output folder of this run stay in a throw-away home.
    testsupport::FreshHome home;
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    GAnalytics::instance()->setEnabled(false);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 12;
    const int rounds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 2;
    const double seconds = argc > 3 ? QString::fromLocal8Bit(argv[3]).toDouble() : 20.0;

    QTemporaryDir dir;
    const QString seed = dir.filePath(QStringLiteral("seed.mp4"));
    if (!testsupport::MediaFactory::makeVideo(seed, seconds, 1280, 720, true)) {
        std::fprintf(stderr, "could not make the source clip\n");
        return 1;
    }
    QStringList files;
    for (int i = 0; i < count; ++i) {
        files << dir.filePath(QStringLiteral("clip%1.mp4").arg(i));
        QFile::copy(seed, files.last());
    }
    const QString bareFolder = dir.filePath(QStringLiteral("bare"));
    QDir().mkpath(bareFolder);
    std::printf("%d clips of %g s 1280x720 with sound to MP4; %d rounds, alternating order\n",
        count, seconds, rounds);

    QList<ToolRun> runs;
    QList<qint64> pageTimes;
    QList<qint64> bareTimes;
    qint64 longestGap = 0;
    qint64 longestBareGap = 0;
    qint64 clickMs = 0;
    for (int round = 0; round < rounds; ++round) {
        // The first round must go through the page to learn the lists.
        const bool pageFirst = round % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == pageFirst) {
                const qint64 t = pageRun(files, &runs, &longestGap, &clickMs);
                if (t < 0)
                    return 1;
                pageTimes << t;
                clearFolder(StoragePath::outputDir());
                std::printf("round %d page: %lld ms\n", round + 1, t);
            } else {
                const qint64 t = bareRun(runs, bareFolder, &longestBareGap);
                bareTimes << t;
                clearFolder(bareFolder);
                std::printf("round %d bare: %lld ms\n", round + 1, t);
            }
            std::fflush(stdout);
        }
    }
    const double page = median(pageTimes);
    const double bare = median(bareTimes);
    std::printf("median page %.0f ms, bare pool %.0f ms, page/bare %.3f (target within 1.10)\n",
        page, bare, page / bare);
    std::printf("longest GUI event-loop gap during the page's runs: %lld ms (target under 50), "
                "during the bare runs: %lld ms; the Convert All click itself took at most %lld "
                "ms\n",
        longestGap, longestBareGap, clickMs);
    return 0;
}
