// Hand-run: prints how long the parse worker takes for 200 generated files and how long the
// same tool runs take when made bare, one after another, in this process.

#include "core/StoragePath.h"
#include "jobs/HelperArguments.h"
#include "media/SupportedFormats.h"
#include "media/intake/AVFileParseWorker.h"
#include "platform/ToolLocator.h"
#include "tests/support/MediaFactory.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <cstdio>

namespace {

// Encodes one seed clip of each kind and copies them under numbered names, so the encoding cost
// stays the same however large count is. An empty list means that a seed could not be made, or
// that count is not above zero.
QStringList makeFiles(const QTemporaryDir &dir, int count)
{
    const QString video = dir.filePath(QStringLiteral("seed.mp4"));
    const QString audio = dir.filePath(QStringLiteral("seed.mp3"));
    if (!testsupport::MediaFactory::makeVideo(video, 1.5, 160, 120, true)
        || !testsupport::MediaFactory::makeAudio(audio, 1.0))
        return {};
    QDir(dir.path()).mkpath(QStringLiteral("files"));
    QStringList files;
    for (int i = 0; i < count; ++i) {
        // Three videos, then one audio file: indices 3, 7, 11 and so on become mp3, so 200 files
        // are 150 videos and 50 sounds.
        const bool isVideo = i % 4 != 3;
        const QString file
            = dir.filePath(QStringLiteral("files/%1.%2")
                               .arg(i)
                               .arg(isVideo ? QStringLiteral("mp4") : QStringLiteral("mp3")));
        QFile::copy(isVideo ? video : audio, file);
        files << file;
    }
    return files;
}

bool runBare(const QString &program, const QStringList &arguments, int limitMs)
{
    // The exit code means something only once the process has ended, so the wait is tested first.
    // A run over the limit counts as failed, and the destructor of QProcess then kills it.
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(limitMs) && process.exitCode() == 0;
}

qint64 bareRuns(const QStringList &files)
{
    QElapsedTimer clock;
    clock.start();
    for (const QString &file : files) {
        runBare(platform::ToolLocator::ffprobe(),
            { "-v", "quiet", "-print_format", "json", "-show_format", "-show_streams", "-i", file },
            3000);
        // A fresh UUID keeps each run from meeting an earlier thumbnail. Removing the file falls
        // inside the measured time too.
        const QString thumbnail = StoragePath::cacheDir() + QUuid::createUuid().toString()
            + QStringLiteral("thumbnail.png");
        runBare(platform::ToolLocator::ffmpeg(), thumbnailArguments(file, thumbnail), 30000);
        QFile::remove(thumbnail);
    }
    return clock.elapsed();
}

// Returns the run's time; longestGap gets the longest time the GUI thread's event loop could
// not run meanwhile.
qint64 workerRun(const QStringList &files, int *records, qint64 *longestGap)
{
    // Made without a parent, because moveToThread refuses an object that has one; it is deleted by
    // hand below.
    auto *worker = new AVFileParseWorker;
    QThread thread;
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::started, worker, &AVFileParseWorker::process);
    QObject::connect(worker, &AVFileParseWorker::sFinished, &thread, &QThread::quit);
    // With qApp as context the lambda runs in the GUI thread, so the count needs no lock.
    QObject::connect(worker, &AVFileParseWorker::sFileAdded, qApp, [records] { ++*records; });
    // These are direct calls from this thread, so they have to come before thread.start().
    worker->setSupportedFormats(supportedMediaFormats());
    worker->setFileOrFolderList(files);
    QElapsedTimer clock;
    qint64 lastTick = 0;
    QTimer ticker;
    ticker.setInterval(5);
    // Ticks at 5, 10 and 42 ms give a longest gap of 32 ms. The gap includes the ticker's own
    // interval, so a free loop still reads about 5 ms.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        *longestGap = qMax(*longestGap, clock.elapsed() - lastTick);
        lastTick = clock.elapsed();
    });
    clock.start();
    ticker.start();
    thread.start();
    // WaitForMoreEvents sleeps until an event arrives. The ticker wakes it, so the end of the
    // thread is noticed even when the worker sends nothing more.
    while (!thread.isFinished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 elapsed = clock.elapsed();
    ticker.stop();
    // Delivers the sFileAdded calls still queued for this thread, so the record count is complete.
    // The time is already taken and the ticker stopped, so neither figure is touched.
    QCoreApplication::processEvents();
    delete worker;
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;
    QTemporaryDir dir;
    const QStringList files = makeFiles(dir, count);
    // A count of zero or one that is not a number ends here as well, which keeps the divisions by
    // count below from meeting a zero.
    if (files.isEmpty()) {
        std::fprintf(stderr, "could not generate the media files\n");
        return 1;
    }
    // One warm-up pass each so the tools and the files are in the page cache.
    bareRuns(files.mid(0, 5));

    const qint64 bare = bareRuns(files);
    int records = 0;
    qint64 longestGap = 0;
    const qint64 worker = workerRun(files, &records, &longestGap);
    std::printf("files:        %d (%d records)\n", count, records);
    std::printf("bare runs:    %lld ms (%.1f ms per file)\n", bare, double(bare) / count);
    std::printf("parse worker: %lld ms (%.1f ms per file)\n", worker, double(worker) / count);
    std::printf("worker/bare:  %.3f (target: within 1.10)\n", double(worker) / double(bare));
    std::printf("longest GUI event-loop gap during the worker run: %lld ms\n", longestGap);
    return 0;
}
