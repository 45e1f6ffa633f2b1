// Hand-run check of the audio enhancer page under load: Export All on a list of generated
// recordings (real enhancement dialogs, voice mode, three jobs at a time), the source of the
// last row deleted as soon as the first job runs, into an output folder the caller chooses, such
// as a small file system that fills up (scripts/enhance-full-disk). Waits until every row has
// ended, then prints how each row ended and checks the output folder: every file in it is a
// whole, readable output of a finished row, recorded in the history, and no part file is left.
// Exits 0 when all holds, 1 otherwise, 2 when the rows did not all end in time.
//
// usage: bench_enhance_load <output folder> [rows=20] [seconds=20] [format=MP3]
#include "bench/support/BenchSupport.h"
#include "core/Config.h"
#include "core/Database.h"
#include "core/StoragePath.h"
#include "jobs/JobManager.h"
#include "media/FFProbe.h"
#include "platform/ToolLocator.h"
#include "player/web/QCefContext.h"
#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "tools/enhancer/AVEnhancerListWidget.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"
#include "tools/enhancer/AVEnhancerPage.h"
#include "widgets/StdIconDropdown.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

using bench::waitUntil;

constexpr qint64 EndLimitMs = 15 * 60 * 1000;

bool makeRecording(const QString &path, double seconds, int seed)
{
    QProcess p;
    p.start(platform::ToolLocator::ffmpeg(),
        { "-hide_banner", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
            QString("sine=frequency=%1:duration=%2:sample_rate=44100")
                .arg(220 + 20 * seed)
                .arg(seconds),
            "-f", "lavfi", "-i",
            QString("anoisesrc=d=%1:c=pink:r=44100:a=0.05:s=%2").arg(seconds).arg(seed),
            "-filter_complex", "amix=inputs=2:duration=shortest", "-ac", "2", path });
    p.closeWriteChannel();
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool everyRowEnded(const AVEnhancerListWidget *list)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->rowAt(i)->rowState() != AbstractJob::Failed)
            return false;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    bench::showOnlyWarnings("  (log) ");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(
            stderr, "usage: %s <output folder> [rows=20] [seconds=20] [format=MP3]\n", argv[0]);
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const int rows = argc > 2 ? QString(argv[2]).toInt() : 20;
    const double seconds = argc > 3 ? QString(argv[3]).toDouble() : 20.0;
    const QString format = argc > 4 ? QString(argv[4]).toUpper() : QString("MP3");
    QCefContext web(false);
    const QString here = QCoreApplication::applicationDirPath() + "/web";
    if (!QFileInfo::exists(here))
        QFile::link(QCoreApplication::applicationDirPath() + "/../../web", here);

    QTemporaryDir dir;
    QStringList sources;
    std::printf("making %d recordings of %.0f s...\n", rows, seconds);
    for (int i = 0; i < rows; ++i) {
        sources << dir.filePath(QString("take%1.wav").arg(i + 1, 2, 10, QChar('0')));
        if (!makeRecording(sources.last(), seconds, i + 1)) {
            std::fprintf(stderr, "could not make the recordings\n");
            return 2;
        }
    }

    Config::instance()->setEnhancerSetting(false, false);
    StoragePath::setOutputDir(out);
    Database::instance()->clearConvertHistory(Database::Enhancer);
    AVEnhancerPage page;
    page.resize(1100, 700);
    page.show();
    auto *list = page.findChild<AVEnhancerListWidget *>("enhancerListWidget");
    page.doAddFileAsync(sources);
    if (!waitUntil([&] { return list->count() == rows; }, 120000)) {
        std::fprintf(stderr, "the rows were not added\n");
        return 2;
    }
    page.findChild<StdIconDropdown *>("outputformat_cBox")->setCurrentText(format);

    // Rows by source, kept apart from the list, which drops the finished ones.
    QHash<QString, QString> ended;
    QString deleted;
    QObject::connect(JobManager::instance(), &JobManager::jobStateChanged, &page,
        [&](int, AbstractJob::JobState state) {
            if (state == AbstractJob::Running && deleted.isEmpty()) {
                deleted = sources.last();
                QFile::remove(deleted);
                std::printf("deleted %s as the first job started\n",
                    qPrintable(QFileInfo(deleted).fileName()));
            }
        });
    QElapsedTimer clock;
    clock.start();
    page.findChild<QPushButton *>("btnConvertAll")->click();
    const bool allEnded = waitUntil([&] { return everyRowEnded(list); }, EndLimitMs);
    std::printf("%s after %.1f s\n", allEnded ? "every row ended" : "ROWS STILL RUNNING",
        clock.elapsed() / 1000.0);

    int faults = 0;
    QHash<QString, QString> recorded; // output file name -> source
    for (const Database::ConvertHistoryItem &item :
        Database::instance()->convertHistory(Database::Enhancer))
        recorded.insert(QFileInfo(item.dest_path).fileName(), item.src_path);
    for (int i = 0; i < list->count(); ++i) {
        AVEnhancerListItemWidget *row = list->rowAt(i);
        const QString name = QFileInfo(row->listWidgetItem()->filePath()).fileName();
        if (row->rowState() == AbstractJob::Failed) {
            std::printf("  failed   %s: %s\n", qPrintable(name), qPrintable(row->failureReason()));
            if (row->failureReason().isEmpty())
                ++faults;
        } else {
            std::printf("  UNENDED  %s (state %d)\n", qPrintable(name), row->rowState());
            ++faults;
        }
    }
    // The recordings are alike in length, so their outputs in a format of constant bit rate
    // are alike in size; a cut-off file is shorter than the rest, even by a few frames.
    const QStringList files = QDir(out).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    const bool constantRate = format != QLatin1String("FLAC");
    QHash<qint64, int> sizes;
    for (const QString &file : files)
        ++sizes[QFileInfo(QDir(out).filePath(file)).size()];
    qint64 usualSize = 0;
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it)
        if (it.value() > sizes.value(usualSize))
            usualSize = it.key();
    for (const QString &file : files) {
        FFProbe probe;
        const bool read = probe.probe(QDir(out).filePath(file), 10000);
        const double length = read ? probe.getDuration() : 0;
        const qint64 size = QFileInfo(QDir(out).filePath(file)).size();
        const bool whole
            = read && qAbs(length - seconds) < 0.5 && (!constantRate || size == usualSize);
        const bool known = recorded.contains(file);
        std::printf("  %s %s (%lld bytes, %.2f s)%s\n", whole && known ? "finished" : "BAD     ",
            qPrintable(file), size, length, known ? "" : " not in the history");
        if (!whole || !known)
            ++faults;
    }
    for (auto it = recorded.cbegin(); it != recorded.cend(); ++it) {
        if (!files.contains(it.key())) {
            std::printf("  LOST     %s recorded for %s but not in the folder\n",
                qPrintable(it.key()), qPrintable(QFileInfo(it.value()).fileName()));
            ++faults;
        }
    }
    const int failedRows = list->count();
    std::printf("%d rows: %d finished, %d failed; %d files in %s; %d faults\n", rows,
        int(recorded.size()), failedRows, int(files.size()), qPrintable(out), faults);
    if (recorded.size() + failedRows != rows) {
        std::printf("  rows unaccounted for: %d\n", rows - int(recorded.size()) - failedRows);
        ++faults;
    }
    if (!allEnded)
        return 2;
    return faults == 0 ? 0 : 1;
}
