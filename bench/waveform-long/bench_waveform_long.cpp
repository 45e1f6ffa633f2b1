// Hand-run measurement of the waveform of a long recording in the enhancement dialog: the time
// from the dialog's creation to the page's "audioReady" (the waveform drawn), with the highest
// resident size of the page's renderer process, for a first opening (the page's copy is made)
// and a second one (the copy is found); beside the bare work, ffmpeg decoding the recording to
// the rate and channels the page is given, in the same run.
//
// usage: xvfb-run -a bench_waveform_long [recording, default: a generated one] [minutes=120]
//        [screenshot.png: what the screen shows of the dialog after the second opening]
#include "bench/support/BenchSupport.h"
#include "media/FFProbe.h"
#include "platform/ToolLocator.h"
#include "player/PageAudio.h"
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
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <memory>

namespace {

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

// Resident size in MB of the largest renderer process this program started, now.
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
            if (line.startsWith("VmRSS:"))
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
    qint64 readyMs = -1;
    double peakRssMb = 0;
    double readyRssMb = 0;
    qint64 duration = 0;
};

// Opens a dialog on the recording's original side and waits until the page has drawn it.
Opening open(const QString &recording, const QString &screenshot = QString())
{
    Opening result;
    QElapsedTimer clock;
    clock.start();
    auto dialog = std::make_unique<AudioEnhancerSetting>(recording, nullptr);
    dialog->show();
    dialog->setEnhancedView(false);
    dialog->onChangedFile(false);
    bool ready = false;
    QObject::connect(dialog->webView(), &CefViewWidget::sWebCall, [&](const QString &data) {
        if (!ready && data.contains("\"audioReady\"")) {
            ready = true;
            result.readyMs = clock.elapsed();
        }
    });
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout,
        [&] { result.peakRssMb = qMax(result.peakRssMb, rendererRssMb()); });
    sampler.start(50);
    waitUntil([&] { return ready; }, ReadyLimitMs);
    result.readyRssMb = rendererRssMb();
    // The page goes on working after it reported (drawing, freeing the file's bytes).
    waitUntil([] { return false; }, 1500);
    sampler.stop();
    result.peakRssMb = qMax(result.peakRssMb, rendererRssMb());
    result.duration = dialog->duration();
    if (!screenshot.isEmpty()) {
        // What the screen shows: a grab of the view would render the page afresh.
        const QPoint corner = dialog->mapToGlobal(QPoint(0, 0));
        dialog->screen()
            ->grabWindow(0, corner.x(), corner.y(), dialog->width(), dialog->height())
            .save(screenshot);
    }
    dialog->close();
    dialog.reset();
    waitUntil([] { return false; }, 1000);
    return result;
}

void print(const char *name, const Opening &o)
{
    if (o.readyMs < 0)
        std::printf("%-34s not drawn within %lld s   renderer peak %7.0f MB\n", name,
            ReadyLimitMs / 1000, o.peakRssMb);
    else
        std::printf("%-34s drawn after %6.2f s   renderer peak %7.0f MB, at ready %7.0f MB"
                    "   duration %lld s\n",
            name, o.readyMs / 1000.0, o.peakRssMb, o.readyRssMb, o.duration);
    std::fflush(stdout);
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
    QString recording = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const double minutes = argc > 2 ? QString(argv[2]).toDouble() : 120.0;
    if (recording.isEmpty()) {
        recording = dir.filePath("long.wav");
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
    }
    std::printf(
        "recording: %s, %.0f MB\n", qPrintable(recording), QFileInfo(recording).size() / 1e6);

    // Fresh copies for this run only.
    qputenv("XDG_CACHE_HOME", dir.filePath("cache").toLocal8Bit());

    FFProbe probe;
    if (!probe.probe(recording, 30000)) {
        std::fprintf(stderr, "could not probe the recording (ffprobe needed)\n");
        return 1;
    }
    const MediaInfo info = probe.getMediaInfo();
    const double seconds = info.format.duration;
    const bool light = PageAudio::isLong(seconds, info.audio.channels);
    const int rate = light ? PageAudio::lightRate(seconds, info.audio.sampleRate) : 0;
    std::printf("%.0f s, %d Hz, %d channels: %s\n", seconds, info.audio.sampleRate,
        info.audio.channels,
        light ? qPrintable(QString("the page gets a mono copy at %1 Hz").arg(rate))
              : "the page gets the recording itself");

    QElapsedTimer clock;
    clock.start();
    const QString bareRate = QString::number(light ? rate : 48000);
    const bool decoded = ffmpeg(
        { "-i", recording, "-vn", "-ac", "1", "-ar", bareRate, "-f", "s16le", "/dev/null" });
    std::printf("%-34s %6.2f s%s\n",
        qPrintable(QString("bare ffmpeg decode to %1 Hz mono").arg(bareRate)),
        clock.elapsed() / 1000.0, decoded ? "" : " (failed)");
    std::fflush(stdout);

    print("dialog, first opening", open(recording));
    print("dialog, second opening",
        open(recording, argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString()));
    return 0;
}
