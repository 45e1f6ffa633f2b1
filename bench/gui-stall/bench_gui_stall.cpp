// How long the GUI thread stops answering while short conversions finish. A timer ticks every
// millisecond on the GUI thread; the longest gap between two ticks is the longest time a page
// would have been frozen. Thirty short conversions (every fifth one a GIF) run through
// JobManager with the success action the pages use; beside them the same conversions run bare,
// with no action, under the same ticking timer.
//
//   bench_gui_stall [conversions]

#include "bench/support/BenchSupport.h"
#include "core/Database.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "jobs/FfmpegJob.h"
#include "jobs/IConvertRecord.h"
#include "jobs/JobManager.h"
#include "jobs/PostJobActions.h"
#include "platform/ChildProcess.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeAVRecord.h"
#include "tests/support/MediaFactory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

using testsupport::FakeAVRecord;

namespace {

using bench::GapWatch;

// The output's suffix picks the encoder. A .gif is cut to 5 frames a second and 160 pixels wide,
// and -2 derives an even height that keeps the shape, so 320x240 becomes 160x120. Any other suffix
// gets MPEG-4 video and MP2 audio. The -y overwrites an existing output instead of asking.
QStringList conversionArguments(const QString &source, const QString &output)
{
    if (output.endsWith(QLatin1String(".gif")))
        return { "-y", "-i", source, "-vf", "fps=5,scale=160:-2", output };
    return { "-y", "-i", source, "-c:v", "mpeg4", "-q:v", "5", "-c:a", "mp2", output };
}

// Indices 4, 9, 14 and so on give a GIF, so 30 conversions hold 6 of them. Both runs use this,
// which keeps their mix the same.
QString suffixOf(int i)
{
    return i % 5 == 4 ? QStringLiteral("gif") : QStringLiteral("mkv");
}

// The same conversions bare, as many at a time as the job runner allows, with no action.
qint64 runBare(const QString &source, const QString &dir, int count)
{
    GapWatch watch;
    QEventLoop loop;
    int next = 0;
    int ended = 0;
    // Holds each process until the function returns, so none is destroyed inside its own finished
    // signal.
    std::vector<std::unique_ptr<platform::ChildProcess>> processes;
    // Captures itself and the counters by reference, so that a finished process can start the next
    // one. These locals must therefore outlive loop.exec().
    std::function<void()> startNext = [&] {
        const int i = next++;
        auto p = std::make_unique<platform::ChildProcess>();
        p->setChildPriority(platform::ProcessPriority::BelowNormal);
        QObject::connect(
            p.get(), QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, [&] {
                // Each end refills its own slot until all indices are handed out. After that, ends
                // only count up, and the last one leaves the loop.
                if (++ended == count)
                    loop.quit();
                else if (next < count)
                    startNext();
            });
        p->start(platform::ToolLocator::ffmpeg(),
            conversionArguments(
                source, dir + QStringLiteral("/bare%1.%2").arg(i).arg(suffixOf(i))));
        processes.push_back(std::move(p));
    };
    // Started before the first process, so the time the GUI thread spends launching them counts as
    // part of a gap.
    watch.start();
    for (int i = 0; i < qMin(count, int(JobManager::kMaxRunning)); ++i)
        startNext();
    loop.exec();
    return watch.stop();
}

qint64 runJobs(const QString &source, int count, int *failures)
{
    JobManager *manager = JobManager::instance();
    GapWatch watch;
    QEventLoop loop;
    int pending = count;
    // A set of this run's job ids. The manager is shared, so the handler uses it to ignore state
    // changes of other jobs.
    QHash<int, bool> ours;
    // Owns the records whose raw pointers go to the success actions. They live on the heap, so
    // growing the vector does not move them, and they last until the function returns.
    std::vector<std::unique_ptr<FakeAVRecord>> records;
    auto connection = QObject::connect(
        manager, &JobManager::jobStateChanged, &loop, [&](int id, AbstractJob::JobState state) {
            // Relies on the order of the JobState values: whatever sorts before Completed is still
            // under way, Completed and everything after it counts as ended.
            if (!ours.contains(id) || state < AbstractJob::Completed)
                return;
            if (state != AbstractJob::Completed)
                ++*failures;
            if (--pending == 0)
                loop.quit();
        });
    watch.start();
    for (int i = 0; i < count; ++i) {
        records.push_back(std::make_unique<FakeAVRecord>());
        records.back()->source = source;
        records.back()->resolution = QStringLiteral("320*240");
        records.back()->seconds = 1;
        auto *job = new FfmpegJob;
        // The suffix must be part of the name, because conversionArguments() chooses GIF or video
        // from it.
        const QString temp
            = StoragePath::tempDir() + job->getPendingName() + QLatin1Char('.') + suffixOf(i);
        job->setArguments(conversionArguments(source, temp));
        job->setPostJobAction(new AVConverterPostJobAction(temp, records.back().get()));
        job->setPostJobFailedAction(new ConvertPostJobFailedAction(temp));
        // Registered before addJob(), so a state change reported from within that call is already
        // recognised as ours.
        ours.insert(job->getJobId(), true);
        job->setWaiting();
        manager->addJob(job);
    }
    loop.exec();
    // Read before the clean-up below, so cancelling the jobs adds nothing to the measured gap.
    const qint64 longest = watch.stop();
    QObject::disconnect(connection);
    // keys() returns a list of its own, and the records are still alive while the jobs are
    // cancelled.
    for (int id : ours.keys())
        manager->cancelJob(id);
    return longest;
}

} // namespace

int main(int argc, char *argv[])
{
    // Declared before the application, so the folder is removed after it is gone. The variables
    // below have to be set before QApplication is constructed, since Qt picks its platform plugin
    // there.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    // Without a display the offscreen plugin lets the run go ahead on a headless machine.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The job runner's debug lines would cost the GUI thread more than the work measured.
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    GAnalytics::instance()->setEnabled(false);
    const int count = argc > 1 ? QString(argv[1]).toInt() : 30;
    QTextStream out(stdout);

    QTemporaryDir dir;
    StoragePath::setOutputDir(dir.filePath(QStringLiteral("out/")));
    const QString source = dir.filePath(QStringLiteral("source.mp4"));
    if (!testsupport::MediaFactory::makeVideo(source, 1.0, 320, 240, true)) {
        out << "could not make the source video\n";
        return 1;
    }
    out << count << " conversions of 1 s of 320x240 video (every fifth a GIF), "
        << "queued at once\n";
    out.flush();
    const qint64 bare = runBare(source, dir.path(), count);
    // Failed jobs are only reported in the final line. The exit code is 1 just when the source
    // video cannot be made.
    int failures = 0;
    const qint64 jobs = runJobs(source, count, &failures);
    out << QStringLiteral("longest GUI-thread gap: bare ffmpeg runs %1 ms, through JobManager "
                          "with the success actions %2 ms%3\n")
               .arg(bare)
               .arg(jobs)
               .arg(failures ? QStringLiteral(" (%1 jobs did not complete)").arg(failures)
                             : QString());
    return 0;
}
