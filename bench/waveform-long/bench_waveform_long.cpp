// Hand-run measurement of what a user waits for when opening the enhancement dialog of a long
// recording: the click on the row's play button to the waveform of the enhanced preview drawn
// (the page's "audioReady" for it), through the row's own path, which makes a listening copy for
// a recording of ten minutes or more; when "Loading waveform N%" first showed (on the spinner
// until the page is there, then on the page) and the longest time it stood still meanwhile; the
// temporary folder's peak beside the recording's size; and the same click again after the dialog
// was closed. Beside it, in the same run: a bare ffmpeg decode of the recording at the copy's rate
// and, with Auto Volume, a bare levelling pass over the copy.
//
// usage: xvfb-run -a -s "-screen 0 1280x800x24" bench_waveform_long [minutes=60,600]
//        [channels=1] [voice|music] [auto] [folder for screenshots of the first length, or "-"]
//
// BENCH_SWITCHES=auto-off,music,close,reopen,voice,auto-on leaves the dialog opened again open
// and makes those switches in it, each timed to its waveform drawn, with whether "Loading
// waveform N%" moved meanwhile or what the page said instead; BENCH_REPLACE=<minutes> then
// measures a replaced recording.
//
// The recordings (speech looped under pink noise, 48 kHz 16-bit WAV) are made in the system's
// temporary folder and deleted after their length; a 10-hour mono one takes 3.5 GB.
#include "bench/support/BenchSupport.h"
#include "bench/waveform-long/DialogSwitches.h"
#include "core/Config.h"
#include "core/StoragePath.h"
#include "media/FFProbe.h"
#include "platform/ToolLocator.h"
#include "player/web/CefViewWidget.h"
#include "player/web/QCefContext.h"
#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"
#include "tools/enhancer/AudioEnhancerSetting.h"
#include "widgets/LoadingWd.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using bench::waitUntil;

qint64 folderBytes(const QString &folder)
{
    qint64 bytes = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
    return bytes;
}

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

qint64 timed(const QStringList &args)
{
    QElapsedTimer clock;
    clock.start();
    return ffmpeg(args) ? clock.elapsed() : -1;
}

QString load()
{
    QFile file("/proc/loadavg");
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(' ', 0, 0)
                                          : QString("?");
}

// Speech looped under pink noise, or a tone when no speech synthesiser is there.
bool makeRecording(
    const QString &path, double minutes, int channels, const QString &work, bool tone = false)
{
    const QString seconds = QString::number(minutes * 60);
    const QString speech = work + "/speech.wav";
    QProcess speak;
    speak.start("espeak-ng",
        { "-w", speech,
            "A long recording is made to measure how quickly the enhancement dialog shows its "
            "waveform. The talk goes on about the weather, the garden and the trains." });
    const bool spoken = !tone && speak.waitForFinished(30000) && speak.exitCode() == 0;
    QStringList voice = spoken
        ? QStringList { "-stream_loop", "-1", "-i", speech }
        : QStringList { "-f", "lavfi", "-i", "sine=frequency=220:sample_rate=48000" };
    return ffmpeg(voice
        + QStringList { "-f", "lavfi", "-i",
            "anoisesrc=color=pink:amplitude=0.05:sample_rate=48000:duration=" + seconds,
            "-filter_complex",
            "[0]aresample=48000[s];[s][1]amix=inputs=2:normalize=0:duration=shortest", "-t",
            seconds, "-ac", QString::number(channels), "-c:a", "pcm_s16le", path });
}

// What one opening of the dialog took.
struct Opening
{
    qint64 drawnMs = -1;
    // When the dialog first showed how far the load had got (on its spinner or its page), and
    // the longest time that figure stood still from then until the waveform was drawn.
    qint64 firstTextMs = -1;
    qint64 stillMs = 0;
    QString copy;
    double rendererMb = 0;
    // The length beside the play position once drawn.
    QString shownLength;
    // The distinct "Loading waveform N%" texts shown, and what the page said instead of drawing.
    QStringList figures;
    QString error;
    // The dialog, when it was left open.
    QPointer<AudioEnhancerSettingBase> dialog;
};

// Clicks the row's play button and waits until the page has drawn the enhanced preview, or says
// why it cannot; then closes the dialog unless told to leave it open.
Opening open(AVEnhancerListItemWidget &row, const QString &shot, qint64 limitMs, bool close = true)
{
    Opening result;
    QElapsedTimer clock;
    // Clicked from the event loop, as the user's click is: what the click has deleted later
    // goes as in the program.
    QTimer::singleShot(0, [&] {
        clock.start();
        row.findChild<QPushButton *>("btnPlayVideo")->click();
    });
    QPointer<AudioEnhancerSettingBase> dialog;
    QString text;
    qint64 changed = 0;
    bool asking = false;
    bool ready = false;
    bool shotTaken = false;
    QTimer watch;
    // What the user sees of the wait: the spinner's figure while it stands in for the page,
    // else the page's.
    QString pageShows;
    bool dialogShown = false;
    qint64 lastTick = 0;
    const auto seen = [&](const QString &shown, qint64 at) {
        if (result.firstTextMs < 0 && !shown.isEmpty())
            result.firstTextMs = at;
        if (shown != text) {
            if (qEnvironmentVariableIsSet("BENCH_TRACE"))
                std::printf("    %6lld ms %s\n", at, qPrintable(shown));
            if (result.firstTextMs >= 0 && changed >= result.firstTextMs)
                result.stillMs = qMax(result.stillMs, at - changed);
            text = shown;
            changed = at;
        }
    };
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!dialog)
            dialog = row.openEnhancerSetting();
        if (qEnvironmentVariableIsSet("BENCH_TRACE") && clock.elapsed() - lastTick > 300)
            std::printf("    %6lld ms the window was held %lld ms\n", clock.elapsed(),
                clock.elapsed() - lastTick);
        lastTick = clock.elapsed();
        auto *spinner = dialog ? dialog->findChild<LoadingWd *>() : nullptr;
        if (dialog && dialog->isVisible() && !dialogShown) {
            dialogShown = true;
            if (qEnvironmentVariableIsSet("BENCH_TRACE"))
                std::printf("    %6lld ms the dialog shows\n", clock.elapsed());
        }
        if (spinner && spinner->isVisible() && !spinner->text().isEmpty()) {
            seen(QStringLiteral("spinner: ") + spinner->text(), clock.elapsed());
            if (!result.figures.contains(spinner->text()))
                result.figures << spinner->text();
        } else if (!pageShows.isEmpty())
            seen(pageShows, clock.elapsed());
        auto *view = dialog ? dialog->findChild<QWebEngineView *>() : nullptr;
        if (!view || asking)
            return;
        asking = true;
        view->page()->runJavaScript("JSON.stringify(window.waveformState ? "
                                    "window.waveformState() : {})",
            [&](const QVariant &value) {
                asking = false;
                const QJsonObject state
                    = QJsonDocument::fromJson(value.toString().toUtf8()).object();
                const QString url = state.value("url").toString();
                const qint64 at = clock.elapsed();
                pageShows = state.value("loadingText").toString().isEmpty()
                    ? QString()
                    : state.value("loadingText").toString() + state.value("showing").toString()
                        + url;
                const QString showing = state.value("showing").toString();
                if (showing == "progress"
                    && !result.figures.contains(state.value("loadingText").toString()))
                    result.figures << state.value("loadingText").toString();
                auto *spinner = dialog ? dialog->findChild<LoadingWd *>() : nullptr;
                if (!(spinner && spinner->isVisible() && !spinner->text().isEmpty())
                    && !pageShows.isEmpty())
                    seen(pageShows, at);
                // The enhanced result: a listening copy, or a shorter recording's full preview.
                if (!ready && state.value("ready").toBool()
                    && (url.contains(".listen") || url.contains(".pcm"))) {
                    ready = true;
                    result.drawnMs = at;
                    result.stillMs = qMax(result.stillMs, at - changed);
                    result.copy = QUrl(url).toLocalFile();
                } else if (!ready && showing == "failed") {
                    ready = true;
                    result.drawnMs = at;
                    result.error = state.value("failedText").toString();
                    if (result.error.isEmpty())
                        result.error = "(peaks not read)";
                } else if (!shot.isEmpty() && dialog && !shotTaken
                    && state.value("loadingText")
                           .toString()
                           .contains(QRegularExpression(" 3\\d%"))) {
                    shotTaken = true;
                    bench::grabDialog(dialog, shot + "/waveform-long-loading.png");
                }
            });
    });
    watch.start(100);
    waitUntil([&] { return ready; }, limitMs);
    watch.stop();
    // The page's last answer refers to this call's state.
    waitUntil([&] { return !asking; }, 10000);
    waitUntil([] { return false; }, 1000);
    if (!shot.isEmpty())
        bench::grabDialog(dialog, shot + "/waveform-long-drawn.png");
    result.rendererMb = rendererRssMb();
    if (auto *time = dialog ? dialog->findChild<QLabel *>("lab_time") : nullptr)
        result.shownLength = time->text().section('/', 1);
    if (!close) {
        result.dialog = dialog;
        return result;
    }
    QTimer::singleShot(0, [&] {
        if (dialog)
            dialog->findChild<QPushButton *>("cancel_btn")->click();
    });
    waitUntil([&] { return dialog.isNull(); }, 30000);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    for (const char *name : { "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME" })
        qputenv(name, (home.path() + "/" + name).toLocal8Bit());
    qputenv("HOME", home.path().toLocal8Bit());
    bench::showOnlyWarnings("  [program] ");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumtrel"));
    QCefContext context(false);
    const QString here = QCoreApplication::applicationDirPath();
    if (!QFileInfo::exists(here + "/web"))
        QFile::link(here + "/../../web", here + "/web");

    const QStringList lengths = QString(argc > 1 ? argv[1] : "60,600").split(',');
    const int channels = qBound(1, argc > 2 ? std::atoi(argv[2]) : 1, 2);
    const bool music = argc > 3 && QByteArray(argv[3]) == "music";
    const bool autoVolume = argc > 4 && QByteArray(argv[4]) == "auto";
    const QString shots
        = argc > 5 && QByteArray(argv[5]) != "-" ? QString::fromLocal8Bit(argv[5]) : QString();
    Config::instance()->setEnhancerSetting(music, autoVolume);

    QTemporaryDir media;
    for (const QString &length : lengths) {
        const double minutes = length.toDouble();
        const QString recording = media.filePath(QString("long %1 min.wav").arg(length));
        std::printf("making a %.0f-minute 48 kHz %s recording...\n", minutes,
            channels == 1 ? "mono" : "stereo");
        std::fflush(stdout);
        if (!makeRecording(recording, minutes, channels, media.path())) {
            std::fprintf(stderr, "could not make the recording (ffmpeg needed)\n");
            return 1;
        }
        const qint64 sourceBytes = QFileInfo(recording).size();
        FFProbe probe;
        if (!probe.probe(recording, 30000)) {
            std::fprintf(stderr, "could not probe the recording\n");
            return 1;
        }
        // The copy's own decode: the source at the denoiser's rate.
        const qint64 bareMs = timed({ "-i", recording, "-f", "s16le", "-ar", "48000", "-ac",
            QString::number(channels), "/dev/null" });

        AVEnhancerListWidgetItem item(Database::Enhancer);
        item.setFilePath(recording);
        item.setMediaInfo(probe.getMediaInfo());
        AVEnhancerListItemWidget row(nullptr);
        row.setListWidgetItem(&item);
        row.resize(900, 80);
        row.show();

        const QString temp = StoragePath::tempDir();
        const qint64 before = folderBytes(temp);
        std::atomic<qint64> peak { 0 };
        std::atomic_bool watching { true };
        std::thread watcher([&] {
            while (watching) {
                peak = qMax(peak.load(), folderBytes(temp) - before);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
        const qint64 limitMs = qint64(qMax(600.0, minutes * 30)) * 1000;
        const QString startLoad = load();
        const Opening first = open(row, length == lengths.first() ? shots : QString(), limitMs);
        const QString endLoad = load();
        // BENCH_SWITCHES=music,auto-off,close,reopen,...: the switches made in the dialog opened
        // again, each timed from its click to its waveform drawn.
        const QStringList switches
            = qEnvironmentVariable("BENCH_SWITCHES").split(',', Qt::SkipEmptyParts);
        const Opening again = open(row, QString(), 120000, switches.isEmpty());
        watching = false;
        watcher.join();

        std::printf("%.0f min %s %s%s, WAV of %.0f MB: click to waveform drawn %.1f s "
                    "(figure shown after %.1f s, then still at most %.1f s); again after "
                    "closing %.1f s; bare "
                    "ffmpeg decode %.1f s; temporary folder peak %.1f MB (%.2f x the source); "
                    "renderer peak %.0f MB; load %s to %s\n",
            minutes, channels == 1 ? "mono" : "stereo", music ? "music" : "voice",
            autoVolume ? " + Auto Volume" : "", sourceBytes / 1e6, first.drawnMs / 1000.0,
            first.firstTextMs / 1000.0, first.stillMs / 1000.0, again.drawnMs / 1000.0,
            bareMs / 1000.0, peak / 1e6, double(peak) / sourceBytes, first.rendererMb,
            qPrintable(startLoad), qPrintable(endLoad));
        if (autoVolume && QFileInfo::exists(again.copy)) {
            // The levelled copy has the copy's format and length: the bare pass over it costs
            // what it costs over the copy.
            const qint64 levelMs = timed({ "-i", again.copy, "-af", "loudnorm=I=-16:TP=-1.5:LRA=11",
                "-ar", "48000", "-f", "null", "-" });
            std::printf("  bare levelling pass over the copy: %.1f s\n", levelMs / 1000.0);
        }
        std::fflush(stdout);
        if (!switches.isEmpty()) {
            const QString switchShots
                = length == lengths.first() && !shots.isEmpty() ? shots + "/switches" : QString();
            if (!switchShots.isEmpty())
                QDir().mkpath(switchShots);
            std::printf("  switches after the reopen (load %s):\n", qPrintable(load()));
            if (!switchShots.isEmpty())
                bench::grabDialog(again.dialog, switchShots + "/step-0-reopened.png");
            const auto reopen = [&](bench::SwitchResult &step) {
                const Opening opened = open(row, QString(), limitMs, false);
                step.drawnMs = opened.drawnMs;
                step.figures = opened.figures;
                step.error = opened.error;
                step.file = QFileInfo(opened.copy).fileName();
                return opened.dialog;
            };
            QPointer<AudioEnhancerSettingBase> left
                = bench::runSwitches(again.dialog, switches, reopen, limitMs, switchShots);
            if (left)
                left->findChild<QPushButton *>("cancel_btn")->click();
            waitUntil([&] { return left.isNull(); }, 30000);
            std::printf("  switches done (load %s)\n", qPrintable(load()));
            std::fflush(stdout);
        }
        // BENCH_REPLACE=M: a tone of M minutes then takes the recording's name, moved over it
        // with the recording's modification time, and the row's click is measured once more.
        const double replaced = qEnvironmentVariable("BENCH_REPLACE").toDouble();
        if (replaced > 0) {
            const QString next = media.filePath("replacement.wav");
            struct stat before = {};
            const bool known = ::stat(QFile::encodeName(recording).constData(), &before) == 0;
            const timespec kept[2] = { before.st_atim, before.st_mtim };
            const QString shot = shots.isEmpty() ? QString() : shots + "/replaced";
            if (!shot.isEmpty())
                QDir().mkpath(shot);
            if (!known || !makeRecording(next, replaced, channels, media.path(), true)
                || ::utimensat(AT_FDCWD, QFile::encodeName(next).constData(), kept, 0) != 0
                || std::rename(QFile::encodeName(next).constData(),
                       QFile::encodeName(recording).constData())
                    != 0) {
                std::fprintf(stderr, "could not replace the recording\n");
                return 1;
            }
            const Opening after = open(row, shot, qint64(qMax(600.0, replaced * 30)) * 1000);
            std::printf("  replaced by a %.0f-minute tone, moved over with the old time: click to "
                        "waveform drawn %.1f s; length shown %s (before %s); copy %s the one "
                        "kept\n",
                replaced, after.drawnMs / 1000.0, qPrintable(after.shownLength),
                qPrintable(again.shownLength), after.copy == again.copy ? "IS" : "is not");
            std::fflush(stdout);
        }
        QFile::remove(recording);
    }
    return 0;
}
