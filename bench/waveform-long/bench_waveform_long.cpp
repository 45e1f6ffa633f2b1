// Hand-run measurement of the waveform of long recordings in the enhancement dialog: for each
// length, the time from the dialog's creation to its page loaded, then to the page's
// "audioReady" (the waveform drawn) and the highest resident size of the page's renderer,
// beside a bare ffmpeg decode of the same recording to what the peaks are computed from, in the
// same run. Rounds alternate the bare decode and the dialog; medians are printed, as a loaded
// machine spreads single figures widely.
//
// usage: xvfb-run -a -s "-screen 0 1280x800x24" bench_waveform_long [minutes=60,120]
//        [folder for screenshots of the dialog during the first length's load and after it, or
//        "-" for none] [rounds=3]
#include "bench/support/BenchSupport.h"
#include "media/AudioPeaks.h"
#include "platform/ToolLocator.h"
#include "player/web/CefViewWidget.h"
#include "player/web/QCefContext.h"
#include "tools/enhancer/AudioEnhancerSetting.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using bench::median;
using bench::waitUntil;

constexpr qint64 ReadyLimitMs = 180000;

QByteArray readProc(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

qint64 parentOf(qint64 pid)
{
    const QByteArray stat = readProc(QString("/proc/%1/stat").arg(pid));
    const int close = stat.lastIndexOf(')');
    if (close < 0)
        return 0;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() : 0;
}

// Highest resident size in MB that a renderer process this program started has reached (read
// once: sampling /proc while the page works would load the very thread that feeds it).
double rendererRssMb()
{
    const qint64 self = getpid();
    double largest = 0;
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        // A renderer is forked by the engine's zygote and keeps the zygote's command line.
        const QByteArray cmd = readProc(QString("/proc/%1/cmdline").arg(pid));
        const QByteArray parentCmd = readProc(QString("/proc/%1/cmdline").arg(parentOf(pid)));
        if (!cmd.contains("QtWebEngineProcess")
            || !(cmd.contains("--type=renderer") || parentCmd.contains("--type=zygote")))
            continue;
        qint64 up = pid;
        for (int i = 0; i < 6 && up > 1 && up != self; ++i)
            up = parentOf(up);
        if (up != self)
            continue;
        for (const QByteArray &line : readProc(QString("/proc/%1/status").arg(pid)).split('\n')) {
            if (line.startsWith("VmHWM:"))
                largest = qMax(largest, line.mid(6).trimmed().split(' ').first().toDouble() / 1024);
        }
    }
    return largest;
}

bool ffmpeg(const QStringList &args)
{
    QProcess p;
    p.start(platform::ToolLocator::ffmpeg(),
        QStringList { "-hide_banner", "-nostdin", "-loglevel", "error", "-y" } + args);
    p.closeWriteChannel();
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

struct Opening
{
    qint64 pageMs = -1;
    qint64 readyMs = -1;
    double peakRssMb = 0;
    qint64 duration = 0;
};

void grab(QWidget *dialog, const QString &path)
{
    // What the screen shows: a grab of the view would render the page afresh.
    const QPoint corner = dialog->mapToGlobal(QPoint(0, 0));
    dialog->screen()
        ->grabWindow(0, corner.x(), corner.y(), dialog->width(), dialog->height())
        .save(path);
}

// Opens a dialog on the recording's original side and waits until the page has drawn it.
// loadingShot: the screen as it was shortly before the waveform was drawn.
Opening open(
    const QString &recording, qint64 bareMs, const QString &loadingShot, const QString &drawnShot)
{
    Opening result;
    QElapsedTimer clock;
    clock.start();
    auto dialog = std::make_unique<AudioEnhancerSetting>(recording, nullptr);
    dialog->show();
    // The page itself first: the web engine's start is the same for any file.
    waitUntil([&] { return dialog->webView()->isLoaded(); }, ReadyLimitMs);
    result.pageMs = clock.restart();
    dialog->setEnhancedView(false);
    dialog->onChangedFile(false);
    bool ready = false;
    QObject::connect(dialog->webView(), &CefViewWidget::sWebCall, [&](const QString &data) {
        if (!ready && data.contains("\"audioReady\"")) {
            ready = true;
            result.readyMs = clock.elapsed();
        }
    });
    // The last grab before the waveform is drawn stays: the load as far as it had got.
    QTimer shooter;
    QObject::connect(&shooter, &QTimer::timeout, [&] {
        if (!ready)
            grab(dialog.get(), loadingShot);
    });
    if (!loadingShot.isEmpty())
        shooter.start(int(qBound<qint64>(300, bareMs / 6, 1000)));
    waitUntil([&] { return ready; }, ReadyLimitMs);
    shooter.stop();
    // The page goes on working after it reported (drawing).
    waitUntil([] { return false; }, 1500);
    result.peakRssMb = rendererRssMb();
    result.duration = dialog->duration();
    if (!drawnShot.isEmpty())
        grab(dialog.get(), drawnShot);
    dialog->close();
    dialog.reset();
    waitUntil([] { return false; }, 1000);
    return result;
}

// The peaks alone, as the dialog computes them, without the page: start to the end reported.
qint64 peaksAlone(const QString &recording)
{
    QElapsedTimer clock;
    clock.start();
    AudioPeaks peaks;
    bool finished = false;
    QObject::connect(&peaks, &AudioPeaks::sFinished, [&finished] { finished = true; });
    peaks.start(recording);
    waitUntil([&] { return finished; }, ReadyLimitMs);
    return finished ? clock.elapsed() : -1;
}

} // namespace

int main(int argc, char **argv)
{
    bench::showOnlyWarnings();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QCefContext context(false);

    // The dialog opens the page beside the program; the build keeps it beside the main one.
    const QString here = QCoreApplication::applicationDirPath();
    if (!QFileInfo::exists(here + "/web"))
        QFile::link(here + "/../../web", here + "/web");

    QTemporaryDir dir;
    const QStringList lengths = QString(argc > 1 ? argv[1] : "60,120").split(',');
    const QString shots
        = argc > 2 && QByteArray(argv[2]) != "-" ? QString::fromLocal8Bit(argv[2]) : QString();
    const int rounds = qMax(1, argc > 3 ? std::atoi(argv[3]) : 3);
    qputenv("XDG_CACHE_HOME", dir.filePath("cache").toLocal8Bit());

    for (const QString &length : lengths) {
        const double minutes = length.toDouble();
        const QString recording = dir.filePath(QString("long%1.wav").arg(length));
        std::printf("making a %.0f-minute 48 kHz stereo recording...\n", minutes);
        std::fflush(stdout);
        const QString seconds = QString::number(minutes * 60);
        if (!ffmpeg({ "-f", "lavfi", "-i",
                "anoisesrc=color=pink:amplitude=0.3:sample_rate=48000:duration=" + seconds, "-f",
                "lavfi", "-i", "sine=frequency=220:sample_rate=48000:duration=" + seconds,
                "-filter_complex", "[0][1]amerge=inputs=2,volume=0.8", "-c:a", "pcm_s16le",
                recording })) {
            std::fprintf(stderr, "could not make the recording (ffmpeg needed)\n");
            return 1;
        }
        std::printf("%.0f minutes: %s, %.0f MB\n", minutes, qPrintable(recording),
            QFileInfo(recording).size() / 1e6);

        QList<qint64> bare;
        QList<qint64> alone;
        QList<qint64> pages;
        QList<qint64> drawn;
        double rendererMb = 0;
        qint64 duration = 0;
        for (int round = 0; round < rounds; ++round) {
            // What the dialog's peaks are computed from: the first audio stream mixed to one
            // channel, as raw samples.
            QElapsedTimer clock;
            clock.start();
            if (!ffmpeg(
                    { "-i", recording, "-map", "0:a:0", "-ac", "1", "-f", "s16le", "/dev/null" })) {
                std::fprintf(stderr, "the bare decode failed\n");
                return 1;
            }
            bare << clock.elapsed();
            alone << peaksAlone(recording);

            const bool shoot = length == lengths.first() && round == 0 && !shots.isEmpty();
            const Opening o = open(recording, bare.last(),
                shoot ? shots + "/waveform-long-loading.png" : QString(),
                shoot ? shots + "/waveform-long-drawn.png" : QString());
            if (o.readyMs < 0) {
                std::printf("  dialog: not drawn within %lld s\n", ReadyLimitMs / 1000);
                return 1;
            }
            pages << o.pageMs;
            drawn << o.readyMs;
            rendererMb = qMax(rendererMb, o.peakRssMb);
            duration = o.duration;
            std::printf(
                "  round %d: bare decode %5.2f s, peaks alone %5.2f s, page loaded %5.2f s, then "
                "drawn %5.2f s\n",
                round + 1, bare.last() / 1000.0, alone.last() / 1000.0, o.pageMs / 1000.0,
                o.readyMs / 1000.0);
            std::fflush(stdout);
        }
        std::printf(
            "  median of %d: bare ffmpeg decode (one channel) %5.2f s   peaks alone %5.2f s   "
            "dialog: page loaded %5.2f s, then drawn %5.2f s (%.2f x the bare decode)   "
            "renderer peak %4.0f MB   duration %lld s\n",
            rounds, median(bare) / 1000.0, median(alone) / 1000.0, median(pages) / 1000.0,
            median(drawn) / 1000.0,
            median(drawn) / qMax(1.0, median(bare)), rendererMb, duration);
        std::fflush(stdout);
        QFile::remove(recording);
    }
    return 0;
}
