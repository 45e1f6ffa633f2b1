// Hand-run measurement of the GUI thread while media plays: the longest and the 99th-percentile
// gap between ticks of a 5 ms timer, and the GUI process's CPU use, for an idle loop, for libmpv
// decoding bare (no video output, no window), for the player widget, for the waveform page, and
// for both in one window; with the player's dropped frames.
//
// usage: xvfb-run -a bench_views [seconds per scenario, default 8]
#include "bench/support/BenchSupport.h"
#include "player/MPVPlayer.h"
#include "player/WaveformFeed.h"
#include "player/web/CefViewWidget.h"
#include "player/web/PageMessage.h"
#include "player/web/QCefContext.h"
#include "player/web/QCefSetting.h"
#include "tests/support/MpvProperty.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <mpv/client.h>

#include <sys/resource.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Figures
{
    double longestMs = 0;
    double p99Ms = 0;
    double cpuPercent = 0;
};

// User plus system time of all threads in this process; child processes are not counted. Callers
// subtract two readings, so the starting point does not matter.
double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Waits in a nested event loop, so timers, painting and messages from the page go on; a plain
// sleep would stop the very thread being measured.
void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Ticks a 5 ms timer for `seconds` while whatever was started plays, and measures the gaps.
Figures measure(double seconds)
{
    std::vector<double> gaps;
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        // A blocked loop shows as one long gap, since Qt does not queue the ticks missed
        // meanwhile: 40 ms without events gives one value of about 40, not eight of 5.
        gaps.push_back((now - last) / 1e6);
        last = now;
    });
    const double cpuBefore = cpuSeconds();
    tick.start(5);
    wait(int(seconds * 1000));
    tick.stop();
    const double wall = clock.nsecsElapsed() / 1e9;
    Figures f;
    // Divided by the time really spent, which exceeds the request when the loop is held up. 4 s of
    // CPU in 8 s is 50 %; several busy threads can pass 100 %.
    f.cpuPercent = (cpuSeconds() - cpuBefore) / wall * 100.0;
    if (!gaps.empty()) {
        std::sort(gaps.begin(), gaps.end());
        f.longestMs = gaps.back();
        // With 1600 sorted gaps this is index 1584, so 15 values lie above it. The min keeps the
        // index inside the list.
        f.p99Ms = gaps[std::min(gaps.size() - 1, size_t(gaps.size() * 0.99))];
    }
    return f;
}

void print(const char *name, const Figures &f, const QString &extra = QString())
{
    std::printf("%-34s longest gap %7.1f ms   p99 %6.1f ms   GUI process CPU %6.1f %%  %s\n", name,
        f.longestMs, f.p99Ms, f.cpuPercent, qPrintable(extra));
    std::fflush(stdout);
}

bool ffmpeg(const QStringList &args)
{
    QProcess p;
    p.start(
        "ffmpeg", QStringList { "-hide_banner", "-nostdin", "-loglevel", "error", "-y" } + args);
    // False also when ffmpeg cannot be started or runs past two minutes.
    return p.waitForFinished(120000) && p.exitCode() == 0;
}

QString dropped(MPVPlayer *player)
{
    bool error = false;
    const QString frames = testsupport::mpvProperty(*player, "frame-drop-count", &error);
    // A question mark keeps a failed read from passing for zero drops.
    return QStringLiteral("dropped frames %1").arg(error ? QStringLiteral("?") : frames);
}

} // namespace

int main(int argc, char **argv)
{
    bench::showOnlyWarnings();
    // Qt reads this attribute while the application object is built, so it has to be set before.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // libmpv needs the C numeric locale, and QApplication sets the locale from the environment on
    // Unix, so this has to follow it and precede the first player.
    std::setlocale(LC_NUMERIC, "C");
    const double seconds = argc > 1 ? QString(argv[1]).toDouble() : 8.0;
    QCefContext context(false);

    QTemporaryDir dir;
    const QString video = dir.filePath("clip.mp4");
    const QString audio = dir.filePath("tone.flac");
    // Four seconds more than a measurement, so the clip does not run out during the settling wait
    // and the ticks: 12 s for the default 8.
    const QString length = QString::number(seconds + 4);
    std::printf("making a %s s 1280x720 30 fps clip and a tone...\n", qPrintable(length));
    if (!ffmpeg({ "-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=30:duration=" + length, "-f",
            "lavfi", "-i", "sine=frequency=440:duration=" + length, "-c:v", "libx264", "-preset",
            "veryfast", "-c:a", "aac", "-shortest", video })
        || !ffmpeg({ "-f", "lavfi", "-i", "sine=frequency=330:duration=" + length, audio })) {
        std::fprintf(stderr, "could not make the media (ffmpeg needed)\n");
        return 1;
    }
    const QString page = QCoreApplication::applicationDirPath() + "/../../web/waveform.html";

    print("idle event loop", measure(seconds));

    {
        // The bare tool: libmpv decoding the same clip with no video output and no window.
        mpv_handle *mpv = mpv_create();
        mpv_set_option_string(mpv, "vo", "null");
        mpv_set_option_string(mpv, "ao", "null");
        mpv_initialize(mpv);
        const QByteArray path = video.toUtf8();
        // The path is held in a named array because this list points into it; libmpv finds the end
        // by the null.
        const char *load[] = { "loadfile", path.constData(), nullptr };
        mpv_command(mpv, load);
        // loadfile returns before playback starts, so decoding gets a moment to begin.
        wait(300);
        print("bare libmpv, no output", measure(seconds));
        // Ends libmpv's threads, whose CPU time would otherwise count in the scenarios below.
        mpv_terminate_destroy(mpv);
    }

    QWidget window;
    window.resize(1000, 700);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *player = new MPVPlayer(&window);
    player->setMinimumHeight(560);
    layout->addWidget(player);
    window.show();
    wait(500);

    player->setMedia(video);
    wait(500);
    print("player widget, 720p", measure(seconds), dropped(player));
    player->stopPlay();

    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    QElapsedTimer loading;
    loading.start();
    auto *view = new CefViewWidget(page, &setting, -1, &window);
    layout->addWidget(view);
    bool ready = false;
    // Connected before load(), so the message cannot arrive unheard.
    QObject::connect(view, &CefViewWidget::sWebCall, [&](const QString &data) {
        if (data.contains("\"audioReady\""))
            ready = true;
    });
    auto *feed = new WaveformFeed(
        [view](const QJsonObject &m) { view->executeJavascript(PageMessage::script(m)); }, view);
    feed->load(audio);
    while (!ready && loading.elapsed() < 30000)
        wait(10);
    std::printf("waveform page: loaded and audio drawn after %lld ms\n", loading.elapsed());
    view->executeJavascript(PageMessage::script({ { "type", "play" }, { "value", true } }));
    wait(300);
    print("waveform page playing", measure(seconds));

    // The page was not paused after its own scenario, so both share the GUI thread here.
    player->setMedia(video);
    player->resume();
    wait(500);
    print("player and page together", measure(seconds), dropped(player));
    return 0;
}
