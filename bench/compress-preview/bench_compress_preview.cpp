// Hand-run: a generated 60-second 1080p clip is added to a real compressor page; its row opens
// the real settings dialog (70 %, MP4), whose Preview is timed from the click to the job's
// completed state, the player stubbed. Beside it the exact ffmpeg list that preview ran is run
// bare at the same priority. Rounds alternate in order; medians are printed.
// Then a second page gets 500 copies of a small clip as idle rows (parsed once, each copy then
// handed to the page as its parse worker hands a file over), and one step of the page's
// size slider is timed from the key press to the end of the event loop's work (every row
// updated and painted), beside the same step on an empty page.
//
//   bench_compress_preview [rounds, default 5] [rows, default 500] [slider steps, default 11]

#include "bench/support/BenchSupport.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "media/SupportedFormats.h"
#include "media/intake/AVFileParseWorker.h"
#include "platform/ChildProcess.h"
#include "platform/ToolLocator.h"
#include "player/VideoPreviewDialog.h"
#include "tests/support/FreshHome.h"
#include "tests/support/MediaFactory.h"
#include "tools/compressor/AVCompressorItemSettingsDialog.h"
#include "tools/compressor/AVCompressorListItemWidget.h"
#include "tools/compressor/AVCompressorListWidget.h"
#include "tools/compressor/AVCompressorPage.h"
#include "widgets/ClickableSlider.h"
#include "widgets/StdIconDropdown.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using bench::median;
using bench::waitUntil;

using Dialog = AVCompressorItemSettingsDialog;

// CPU milliseconds used so far by this program, or by its ended children (the ffmpeg runs).
qint64 cpuMs(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

// What one run cost in CPU: this program's and the tool's.
struct Cpu
{
    qint64 self = 0;
    qint64 tool = 0;
};

struct CpuMeter
{
    qint64 self = cpuMs(RUSAGE_SELF);
    qint64 tool = cpuMs(RUSAGE_CHILDREN);
    Cpu used() const { return { cpuMs(RUSAGE_SELF) - self, cpuMs(RUSAGE_CHILDREN) - tool }; }
};

bool addingVisible()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("AddFileDialog") && w->isVisible())
            return true;
    return false;
}

AVCompressorListWidget *listOf(AVCompressorPage &page)
{
    return page.findChild<AVCompressorListWidget *>(QStringLiteral("listwidget_compressor"));
}

// Adds the files through the page's own road and waits until parsing has ended.
bool addAndWait(AVCompressorPage &page, const QStringList &files)
{
    // Looked up once: a search through hundreds of rows at every wake-up would slow the adding.
    const AVCompressorListWidget *list = listOf(page);
    page.doAddFileAsync(files);
    return waitUntil([&] { return list->count() == files.size() && !addingVisible(); }, 1800000);
}

// One preview through the row's settings dialog: milliseconds from the Preview click to the
// completed state, or -1. The list the preview ran is handed back, and the time until the
// dialog had also made its (stubbed) player and shown its Preview button again.
qint64 previewRun(
    AVCompressorListItemWidget *row, QStringList *arguments, qint64 *withPlayer, Cpu *cpu)
{
    qint64 elapsed = -1;
    Dialog::setPlayerRunner([&](VideoPreviewDialog &) {});
    Dialog::setNextAnswer([&](Dialog &dialog) {
        dialog.show();
        dialog.findChild<StdIconDropdown *>(QStringLiteral("comboBox_outputformat"))
            ->setCurrentText(QStringLiteral("MP4"));
        dialog.findChild<QSlider *>(QStringLiteral("horizontalSlider"))->setValue(70);
        auto *preview = dialog.findChild<QPushButton *>(QStringLiteral("btnPreview"));
        QElapsedTimer clock;
        bool ended = false;
        bool completed = false;
        qint64 atFull = -1;
        // The job reports 100 % just before it turns Completed; the dialog's own handler of
        // that state (which builds the player) runs before any handler connected here.
        auto full = QObject::connect(
            &dialog.previewJob(), &AbstractJob::progressUpdated, [&](double percent) {
                if (percent >= 100)
                    atFull = clock.elapsed();
            });
        auto watch = QObject::connect(&dialog.previewJob(), &AbstractJob::jobStateChanged,
            [&](int, AbstractJob::JobState state) {
                if (state == AbstractJob::Completed || state == AbstractJob::Failed) {
                    ended = true;
                    completed = state == AbstractJob::Completed;
                }
            });
        const CpuMeter meter;
        clock.start();
        preview->click();
        waitUntil([&] { return ended; }, 1800000);
        *withPlayer = clock.elapsed();
        *cpu = meter.used();
        QObject::disconnect(watch);
        QObject::disconnect(full);
        if (completed)
            elapsed = atFull;
        else
            std::fprintf(
                stderr, "the preview failed:\n%s\n", qPrintable(dialog.previewJob().getLog()));
        *arguments = dialog.previewJob().arguments();
        return int(QDialog::Rejected);
    });
    row->onBtnCompressSettingsClicked();
    Dialog::setPlayerRunner({});
    return elapsed;
}

// The same list bare, written elsewhere, at the priority the job runner gives its children.
qint64 bareRun(QStringList arguments, const QString &output, Cpu *cpu)
{
    arguments.last() = output;
    QFile::remove(output);
    platform::ChildProcess process;
    process.setChildPriority(platform::ProcessPriority::BelowNormal);
    bool ended = false;
    QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
        [&] { ended = true; });
    const CpuMeter meter;
    QElapsedTimer clock;
    clock.start();
    process.start(platform::ToolLocator::ffmpeg(), arguments);
    waitUntil([&] { return ended; }, 1800000);
    const qint64 elapsed = clock.elapsed();
    *cpu = meter.used();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(
            stderr, "the bare run failed: %s\n", process.readAllStandardError().constData());
        return -1;
    }
    return elapsed;
}

// Lets the event loop finish everything one input caused: deferred layouts and paints too.
void drainEvents()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// One arrow-key step of the page's slider, from the key to the end of the events it caused, in
// microseconds; the part spent in the key's own handling is handed back too.
qint64 sliderStep(ClickableSlider *slider, bool down, qint64 *handlerUs)
{
    const Qt::Key key = down ? Qt::Key_Left : Qt::Key_Right;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QElapsedTimer clock;
    clock.start();
    QApplication::sendEvent(slider, &press);
    QApplication::sendEvent(slider, &release);
    *handlerUs = clock.nsecsElapsed() / 1000;
    drainEvents();
    return clock.nsecsElapsed() / 1000;
}

struct StepFigures
{
    qint64 first = 0;
    double median = 0;
    qint64 longest = 0;
    double handlerMedian = 0;
};

// Steps the slider down and up again; the step's figures in microseconds. Checks that every
// idle row took the new ratio.
StepFigures sliderSteps(AVCompressorPage &page, int steps, bool *allUpdated)
{
    auto *slider = page.findChild<ClickableSlider *>(QStringLiteral("sliderCompressPercent"));
    AVCompressorListWidget *list = listOf(page);
    drainEvents();
    QList<qint64> times;
    QList<qint64> handlerTimes;
    *allUpdated = true;
    for (int i = 0; i < steps; ++i) {
        qint64 handlerUs = 0;
        times << sliderStep(slider, i % 2 == 0, &handlerUs);
        handlerTimes << handlerUs;
        const double ratio = slider->value() / 100.0;
        for (int r = 0; r < list->count(); ++r) {
            auto *row = qobject_cast<AVCompressorListItemWidget *>(list->itemWidget(list->item(r)));
            if (!row || !qFuzzyCompare(row->compressSetting().sizeRatio, ratio))
                *allUpdated = false;
        }
    }
    StepFigures figures;
    figures.first = times.first();
    figures.median = median(times);
    figures.longest = *std::max_element(times.begin(), times.end());
    figures.handlerMedian = median(handlerTimes);
    return figures;
}

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("unknown");
}

// The preview rounds; false when a run failed.
bool previewRounds(const QTemporaryDir &dir, int rounds)
{
    const QString clip = dir.filePath(QStringLiteral("clip1080.mp4"));
    // As the test media factory makes its clips, with room for a busy machine.
    if (!testsupport::MediaFactory::runFfmpeg(
            { "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25:duration=60", "-f", "lavfi",
                "-i", "sine=frequency=440:sample_rate=44100:duration=60", "-pix_fmt", "yuv420p",
                "-shortest", clip },
            1800000)) {
        std::fprintf(stderr, "could not make the 1080p clip\n");
        return false;
    }
    std::printf("Preview of a 60 s 1920x1080 clip with sound at 70 %%, MP4; %d rounds, "
                "alternating order; bare at the job runner's priority (nice %d)\n",
        rounds, platform::niceValue(platform::ProcessPriority::BelowNormal));
    std::fflush(stdout);

    QList<qint64> previewTimes, playerTimes, bareTimes;
    QList<qint64> previewSelf, previewTool, bareSelf, bareTool;
    AVCompressorPage page;
    page.resize(1000, 700);
    page.show();
    if (!addAndWait(page, { clip })) {
        std::fprintf(stderr, "the clip did not become a row\n");
        return false;
    }
    auto *row = qobject_cast<AVCompressorListItemWidget *>(
        listOf(page)->itemWidget(listOf(page)->item(0)));
    const QString bareOutput = dir.filePath(QStringLiteral("bare_preview.MP4"));
    QStringList arguments;
    for (int round = 0; round < rounds; ++round) {
        // The first round must go through the dialog to learn the list.
        const bool dialogFirst = round % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            Cpu cpu;
            if ((turn == 0) == dialogFirst) {
                qint64 withPlayer = 0;
                const qint64 t = previewRun(row, &arguments, &withPlayer, &cpu);
                if (t < 0)
                    return false;
                previewTimes << t;
                playerTimes << withPlayer;
                previewSelf << cpu.self;
                previewTool << cpu.tool;
                std::printf("round %d preview: %lld ms (%lld ms with the player made); CPU "
                            "ffmpeg %lld ms, program %lld ms\n",
                    round + 1, t, withPlayer, cpu.tool, cpu.self);
            } else {
                const qint64 t = bareRun(arguments, bareOutput, &cpu);
                if (t < 0)
                    return false;
                bareTimes << t;
                bareSelf << cpu.self;
                bareTool << cpu.tool;
                std::printf("round %d bare: %lld ms; CPU ffmpeg %lld ms, program %lld ms\n",
                    round + 1, t, cpu.tool, cpu.self);
            }
            std::fflush(stdout);
        }
    }
    std::printf("the preview's list: %s\n", qPrintable(arguments.join(QLatin1Char(' '))));
    const double preview = median(previewTimes);
    const double bare = median(bareTimes);
    std::printf("median preview %.0f ms, bare %.0f ms, preview/bare %.3f (target within 1.02)\n",
        preview, bare, preview / bare);
    // Each round's two runs are neighbours in time, so their ratio holds up better while the
    // machine's load drifts than the ratio of the two medians does.
    QList<double> ratios;
    for (int i = 0; i < previewTimes.size(); ++i)
        ratios << double(previewTimes.at(i)) / bareTimes.at(i);
    std::sort(ratios.begin(), ratios.end());
    const int n = ratios.size();
    std::printf("median of the rounds' own preview/bare ratios %.3f\n",
        n % 2 ? ratios.at(n / 2) : (ratios.at(n / 2 - 1) + ratios.at(n / 2)) / 2.0);
    std::printf("median preview until the player is made and Preview is back: %.0f ms\n",
        median(playerTimes));
    std::printf("median CPU: ffmpeg %.0f ms in the preview, %.0f ms bare; this program %.0f ms "
                "during the preview, %.0f ms during the bare run\n",
        median(previewTool), median(bareTool), median(previewSelf), median(bareSelf));
    std::fflush(stdout);
    return true;
}

// The slider steps over a page of idle rows and over an empty page; false when a step failed.
bool sliderRounds(const QTemporaryDir &dir, int rowCount, int steps)
{
    const QString small = dir.filePath(QStringLiteral("small.mp4"));
    if (!testsupport::MediaFactory::makeVideo(small)) {
        std::fprintf(stderr, "could not make the small clip\n");
        return false;
    }
    QStringList files;
    for (int i = 0; i < rowCount; ++i) {
        files << dir.filePath(QStringLiteral("row%1.mp4").arg(i));
        QFile::copy(small, files.last());
    }
    bool emptyUpdated = false;
    StepFigures empty;
    {
        AVCompressorPage page;
        page.resize(1000, 700);
        page.show();
        empty = sliderSteps(page, steps, &emptyUpdated);
    }
    // The clip is parsed once; each copy then takes the page's road from a parsed file to a
    // row, as the page's parse worker would report it.
    AVFileParseWorker::AVFileInfo parsed;
    bool wasParsed = false;
    AVFileParseWorker worker;
    QObject::connect(
        &worker, &AVFileParseWorker::sFileAdded, [&](AVFileParseWorker::AVFileInfo info) {
            parsed = info;
            wasParsed = true;
        });
    worker.setSupportedFormats(supportedMediaFormats());
    worker.setFileOrFolderList({ small });
    worker.process();
    if (!wasParsed) {
        std::fprintf(stderr, "the small clip could not be parsed\n");
        return false;
    }
    AVCompressorPage page;
    page.resize(1000, 700);
    page.show();
    QElapsedTimer adding;
    adding.start();
    for (const QString &file : files) {
        parsed.filePath = file;
        page.onFileAdded(parsed);
    }
    drainEvents();
    std::printf("%d rows added in %lld ms\n", rowCount, adding.elapsed());
    std::fflush(stdout);
    bool allUpdated = false;
    const StepFigures full = sliderSteps(page, steps, &allUpdated);
    std::printf("page slider step with %d idle rows: first %.2f ms, median %.2f ms, longest "
                "%.2f ms of %d steps (target under 50 ms); every row updated: %s\n",
        rowCount, full.first / 1000.0, full.median / 1000.0, full.longest / 1000.0, steps,
        allUpdated ? "yes" : "NO");
    std::printf("  of which the key's own handling (the rows' new settings): median %.2f ms\n",
        full.handlerMedian / 1000.0);
    std::printf("the same step on an empty page: first %.2f ms, median %.2f ms, longest %.2f ms\n",
        empty.first / 1000.0, empty.median / 1000.0, empty.longest / 1000.0);
    return allUpdated;
}

} // namespace

int main(int argc, char **argv)
{
    // Settings, history, the temporary and the output folders stay in a throw-away home.
    testsupport::FreshHome home;
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    GAnalytics::instance()->setEnabled(false);
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5;
    const int rowCount = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 500;
    const int steps = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 11;

    std::printf("load average at start: %s\n", loadAverage().constData());
    QTemporaryDir dir;
    if (rounds > 0 && !previewRounds(dir, rounds))
        return 1;
    if (rowCount > 0 && steps > 0 && !sliderRounds(dir, rowCount, steps))
        return 1;
    std::printf("load average at end: %s\n", loadAverage().constData());
    return 0;
}
