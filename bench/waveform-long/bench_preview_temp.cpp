// Hand-run measurement of what the enhancement dialog's preview costs on a long recording: the
// temporary folder's peak size while the dialog opens, beside the recording's own size, and the
// dialog's longest wait to answer the window manager's ping meanwhile (beside a bare window's in
// the same run). The dialog opens as a row opens it (its settings reloaded, then shown, on the
// enhanced side in voice mode) and is watched until its page has the waveform drawn, or for the
// time limit; then it is closed and deleted, and the folder is measured again.
//
// usage: xvfb-run -a -s "-screen 0 1280x800x24" bench_preview_temp [hours=10] [rate=16000]
//        [limit in seconds=900]
//
// The recording (mono, pink noise under a tone, 16-bit WAV) is made in the system's temporary
// folder and deleted at the end; it needs hours x 3600 x rate x 2 bytes there, and the run
// refuses to start without three times that free.
#include "bench/support/BenchSupport.h"
#include "bench/support/WindowPing.h"
#include "core/StoragePath.h"
#include "media/FFProbe.h"
#include "platform/ToolLocator.h"
#include "player/web/CefViewWidget.h"
#include "player/web/QCefContext.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"
#include "tools/enhancer/AudioEnhancerSetting.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using bench::waitUntil;

qint64 folderBytes(const QString &folder)
{
    qint64 bytes = 0;
    QDirIterator it(
        folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
    return bytes;
}

// Measures a folder every 100 ms on a thread of its own and keeps the largest size seen.
class FolderWatch : public QThread
{
public:
    explicit FolderWatch(const QString &folder)
        : m_folder(folder)
    {
    }
    ~FolderWatch() override
    {
        m_stop = true;
        wait();
    }
    qint64 peak() const { return m_peak.load(); }
    qint64 last() const { return m_last.load(); }

protected:
    void run() override
    {
        while (!m_stop) {
            m_last = folderBytes(m_folder);
            m_peak = qMax(m_peak.load(), m_last.load());
            QThread::msleep(100);
        }
    }

private:
    const QString m_folder;
    std::atomic_bool m_stop { false };
    std::atomic<qint64> m_peak { 0 };
    std::atomic<qint64> m_last { 0 };
};

QString load()
{
    QFile file("/proc/loadavg");
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(' ', 0, 0)
                                          : QString("?");
}

QString megabytes(qint64 bytes)
{
    return QString::number(bytes / 1e6, 'f', 1) + " MB";
}

} // namespace

int main(int argc, char **argv)
{
    const double hours = argc > 1 ? std::atof(argv[1]) : 10;
    const int rate = argc > 2 ? std::atoi(argv[2]) : 16000;
    const qint64 limitMs = qint64(argc > 3 ? std::atoi(argv[3]) : 900) * 1000;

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

    QTemporaryDir media;
    const QString recording = media.filePath(QString("long %1 h.wav").arg(hours));
    const qint64 expected = qint64(hours * 3600 * rate * 2);
    const qint64 free = QStorageInfo(media.path()).bytesAvailable();
    std::printf("free in %s: %s; the recording takes %s\n", qPrintable(media.path()),
        qPrintable(megabytes(free)), qPrintable(megabytes(expected)));
    if (free < 3 * expected) {
        std::fprintf(stderr, "not enough room for the recording and what the dialog writes\n");
        return 1;
    }
    std::printf("making a %.1f-hour %d Hz mono recording...\n", hours, rate);
    std::fflush(stdout);
    {
        const QString seconds = QString::number(hours * 3600);
        const QString r = QString::number(rate);
        QProcess ffmpeg;
        ffmpeg.start(platform::ToolLocator::ffmpeg(),
            { "-hide_banner", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                "anoisesrc=color=pink:amplitude=0.1:sample_rate=" + r + ":duration=" + seconds,
                "-f", "lavfi", "-i", "sine=frequency=220:sample_rate=" + r + ":duration=" + seconds,
                "-filter_complex", "[0][1]amix=inputs=2:normalize=0", "-ac", "1", "-c:a",
                "pcm_s16le", recording });
        if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitCode() != 0) {
            std::fprintf(stderr, "could not make the recording (ffmpeg needed)\n");
            return 1;
        }
    }
    const qint64 sourceBytes = QFileInfo(recording).size();
    FFProbe probe;
    if (!probe.probe(recording, 30000)) {
        std::fprintf(stderr, "could not probe the recording\n");
        return 1;
    }
    std::printf("recording: %s, %.0f s\n", qPrintable(megabytes(sourceBytes)),
        probe.getMediaInfo().format.duration);

    std::printf("bare window, pinged for 3 s: longest answer %lld ms\n", bench::barePing(3000));
    const QString temp = StoragePath::tempDir();
    const qint64 tempBefore = folderBytes(temp);
    std::printf("temporary folder %s: %s before; load %s\n", qPrintable(temp),
        qPrintable(megabytes(tempBefore)), qPrintable(load()));
    std::fflush(stdout);

    AVEnhancerListWidgetItem item(Database::Enhancer);
    item.setFilePath(recording);
    item.setMediaInfo(probe.getMediaInfo());
    FolderWatch watch(temp);
    watch.start();
    QElapsedTimer clock;
    clock.start();
    auto dialog = std::make_unique<AudioEnhancerSetting>(recording, nullptr);
    dialog->setListItem(&item);
    bool ready = false;
    QObject::connect(dialog->webView(), &CefViewWidget::sWebCall, [&](const QString &data) {
        if (!ready && data.contains("\"audioReady\""))
            ready = true;
    });
    // As the row opens it: the settings reloaded with a rerun, then shown.
    dialog->loadSettings(true);
    dialog->show();
    waitUntil([&] { return dialog->isVisible(); }, 30000);
    bench::PingProbe ping(quint32(dialog->winId()));
    ping.start();
    qint64 reported = 0;
    waitUntil(
        [&] {
            if (clock.elapsed() - reported >= 15000) {
                reported = clock.elapsed();
                std::printf("  %4lld s: temporary folder %s (peak %s), longest ping %lld ms\n",
                    reported / 1000, qPrintable(megabytes(watch.last())),
                    qPrintable(megabytes(watch.peak())), ping.longestMs());
                std::fflush(stdout);
            }
            return ready;
        },
        limitMs);
    const qint64 openMs = clock.elapsed();
    const qint64 longest = ping.longestMs();
    const QString waits = ping.longWaits();
    dialog->close();
    dialog.reset();
    waitUntil([] { return false; }, 2000);
    const qint64 peak = watch.peak();
    const qint64 after = folderBytes(temp);
    std::printf("%.1f-hour %d Hz mono WAV of %s: %s after %.1f s; temporary folder peak %s "
                "(%.2f x the source), %s left after the dialog was closed and deleted; longest "
                "ping %lld ms (answers over 500 ms, sent at + waited: %s); load %s\n",
        hours, rate, qPrintable(megabytes(sourceBytes)),
        ready ? "waveform drawn" : "waveform NOT drawn", openMs / 1000.0,
        qPrintable(megabytes(peak - tempBefore)), double(peak - tempBefore) / sourceBytes,
        qPrintable(megabytes(after - tempBefore)), longest,
        waits.isEmpty() ? "none" : qPrintable(waits), qPrintable(load()));
    std::fflush(stdout);
    QFile::remove(recording);
    return 0;
}
