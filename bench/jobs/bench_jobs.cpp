// Measures what the job runner adds to an ffmpeg conversion: one conversion through JobManager
// against the same arguments run bare, then three at once against three bare runs at once.
// The job's time runs from its start (after the scheduling pause) to its final state.
//
//   bench_jobs [rounds] [seconds of source]

#include "bench/support/BenchSupport.h"
#include "core/GAnalytics.h"
#include "jobs/FfmpegJob.h"
#include "jobs/JobManager.h"
#include "platform/ChildProcess.h"
#include "platform/ToolLocator.h"
#include "tests/support/MediaFactory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

namespace {

using bench::median;

QStringList conversionArguments(const QString &source, const QString &output)
{
    return { "-y", "-i", source, "-c:v", "mpeg4", "-q:v", "4", "-c:a", "mp2", output };
}

// Runs count copies bare at the priority queued jobs get; milliseconds until all have ended.
qint64 runBare(const QString &source, const QString &dir, int count)
{
    QList<platform::ChildProcess *> processes;
    QEventLoop loop;
    int running = count;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        auto *p = new platform::ChildProcess;
        p->setChildPriority(platform::ProcessPriority::BelowNormal);
        QObject::connect(
            p, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, [&] {
                if (--running == 0)
                    loop.quit();
            });
        p->start(platform::ToolLocator::ffmpeg(),
            conversionArguments(source, dir + QStringLiteral("/bare%1.mkv").arg(i)));
        processes << p;
    }
    loop.exec();
    const qint64 elapsed = timer.elapsed();
    qDeleteAll(processes);
    return elapsed;
}

// Queues count jobs at once; milliseconds from the first start to the last final state.
qint64 runJobs(const QString &source, const QString &dir, int count)
{
    JobManager *manager = JobManager::instance();
    QEventLoop loop;
    QElapsedTimer timer;
    bool started = false;
    int pending = count;
    QHash<int, bool> ours;
    auto connection = QObject::connect(
        manager, &JobManager::jobStateChanged, &loop, [&](int id, AbstractJob::JobState state) {
            if (!ours.contains(id))
                return;
            if (state == AbstractJob::Running && !started) {
                started = true;
                timer.start();
            } else if (state >= AbstractJob::Completed) {
                if (state != AbstractJob::Completed)
                    qWarning("job %d ended in state %d", id, int(state));
                if (--pending == 0)
                    loop.quit();
            }
        });
    for (int i = 0; i < count; ++i) {
        auto *job = new FfmpegJob;
        job->setArguments(conversionArguments(source, dir + QStringLiteral("/job%1.mkv").arg(i)));
        ours.insert(job->getJobId(), true);
        job->setWaiting();
        manager->addJob(job);
    }
    loop.exec();
    const qint64 elapsed = timer.elapsed();
    QObject::disconnect(connection);
    for (int id : ours.keys())
        manager->cancelJob(id);
    return elapsed;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    GAnalytics::instance()->setEnabled(false);
    const int rounds = argc > 1 ? QString(argv[1]).toInt() : 5;
    const double seconds = argc > 2 ? QString(argv[2]).toDouble() : 20.0;
    QTextStream out(stdout);

    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.mp4"));
    if (!testsupport::MediaFactory::makeVideo(source, seconds, 640, 360, true)) {
        out << "could not make the source video\n";
        return 1;
    }
    out << "source: " << seconds << " s of 640x360 video with audio; " << rounds
        << " rounds, alternating order; bare runs at the queued jobs' priority\n";

    for (int count : { 1, 3 }) {
        QList<qint64> bare, jobs;
        for (int round = 0; round < rounds; ++round) {
            // Alternate which goes first, so warm caches favour neither.
            if (round % 2) {
                jobs << runJobs(source, dir.path(), count);
                bare << runBare(source, dir.path(), count);
            } else {
                bare << runBare(source, dir.path(), count);
                jobs << runJobs(source, dir.path(), count);
            }
        }
        const double b = median(bare), j = median(jobs);
        out << QStringLiteral("%1 at once: bare median %2 ms, through JobManager median %3 ms, "
                              "difference %4 %\n")
                   .arg(count)
                   .arg(b, 0, 'f', 0)
                   .arg(j, 0, 'f', 0)
                   .arg((j - b) / b * 100.0, 0, 'f', 2);
        out.flush();
    }
    return 0;
}
