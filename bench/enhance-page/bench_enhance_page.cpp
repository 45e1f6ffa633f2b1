// Hand-run measurement of the audio enhancer page's Export All (voice mode, MP3 output, real
// enhancement dialogs) on generated spoken recordings, beside the same work done without the
// page: the enhancement engine on each file followed by a bare ffmpeg encode, three files at a
// time as the job queue runs them. Prints both wall times and their ratio.
//
// With "mp3", the recordings are 44.1 kHz stereo MP3s and the page keeps its defaults (voice
// with Auto Volume, MP3 out); and in either case, from the click until the first row is
// through, each row's progress text is looked at every 20 ms: the bench prints the longest time
// each row's text stood still, with the load average.
//
// usage: bench_enhance_page [files=10] [minutes=3] [mp3]
#include "bench/support/BenchSupport.h"
#include "core/Config.h"
#include "core/StoragePath.h"
#include "jobs/IConvertRecord.h"
#include "jobs/JobManager.h"
#include "jobs/RnnoiseMode.h"
#include "platform/ChildProcess.h"
#include "platform/ToolLocator.h"
#include "player/web/QCefContext.h"
#include "tests/support/FakeAVRecord.h"
#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "tools/enhancer/AVEnhancerListWidget.h"
#include "tools/enhancer/AVEnhancerPage.h"
#include "tools/enhancer/AudioEnhancementRun.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

using testsupport::FakeAVRecord;

namespace {

using bench::waitUntil;

bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    p.closeWriteChannel();
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QStringList ffmpegArgs(const QStringList &args)
{
    return QStringList { "-hide_banner", "-nostdin", "-loglevel", "error", "-y" } + args;
}

// The machine's load average over the last minute.
double loadAverage()
{
    QFile f("/proc/loadavg");
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').value(0).toDouble() : -1;
}

bool makeRecording(
    const QString &dir, double minutes, int seed, const QString &out, bool mp3 = false)
{
    const QString speech = dir + "/speech.wav";
    if (!QFileInfo::exists(speech)
        && !run(QStandardPaths::findExecutable("espeak-ng"),
            { "-v", "en-us", "-w", speech,
                "Every small step brings the quiet harbour closer. Please keep the garden lights "
                "on until the morning, and close the gate behind you." }))
        return false;
    const QString d = QString::number(minutes * 60.0);
    return run(platform::ToolLocator::ffmpeg(),
        ffmpegArgs(QStringList { "-stream_loop", "-1", "-i", speech, "-f", "lavfi", "-i",
                       QString("anoisesrc=d=%1:c=pink:r=48000:a=0.05:s=%2").arg(d).arg(seed),
                       "-filter_complex",
                       "[0:a]aresample=48000[s];[s][1:a]amix=inputs=2:duration=shortest", "-t", d }
            + (mp3 ? QStringList { "-ar", "44100", "-ac", "2", "-c:a", "libmp3lame", "-b:a", "192k",
                   out }
                   : QStringList { "-ar", "48000", "-ac", "1", "-c:a", "pcm_s16le", out })));
}

// Each row's progress text, looked at every 20 ms from start() until the first row has left the
// list: the longest time each one stood still.
class RowWatch
{
public:
    explicit RowWatch(AVEnhancerListWidget *list)
        : m_list(list)
    {
        for (int i = 0; i < list->count(); ++i) {
            Row row;
            row.widget = list->rowAt(i);
            m_rows << row;
        }
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
    }

    void start()
    {
        m_clock.start();
        m_loadBefore = loadAverage();
        m_timer.start();
    }
    bool done() const { return !m_timer.isActive(); }

    // From now on, what each row's run reports goes into that row's story too.
    void followRuns()
    {
        for (int i = 0; i < m_rows.size(); ++i) {
            for (AudioEnhancementRun *run : m_rows[i].widget->findChildren<AudioEnhancementRun *>())
                QObject::connect(run, &AudioEnhancementRun::sProgress, &m_timer,
                    [this, i](int step, double fraction) {
                        Row &r = m_rows[i];
                        if (r.lastStep == step && fraction - r.lastFraction < 0.05 && fraction < 1)
                            return;
                        r.lastStep = step;
                        r.lastFraction = fraction;
                        r.story << QString("[step %1 %2 @%3]")
                                       .arg(step)
                                       .arg(fraction, 0, 'f', 2)
                                       .arg(m_clock.elapsed() / 1000.0, 0, 'f', 1);
                    });
        }
        QObject::connect(JobManager::instance(), &JobManager::jobProgressUpdated, &m_timer,
            [this](int id, double percent) {
                for (Row &r : m_rows) {
                    if (r.widget->jobId() != id || percent - r.lastJobPercent < 5)
                        continue;
                    r.lastJobPercent = percent;
                    r.story << QString("[encoder %1% @%2]")
                                   .arg(percent, 0, 'f', 0)
                                   .arg(m_clock.elapsed() / 1000.0, 0, 'f', 1);
                }
            });
    }

    void print() const
    {
        std::printf("  standstills from the click until the first row was through (%.1f s; load "
                    "%.1f -> %.1f):\n",
            m_endMs / 1000.0, m_loadBefore, m_loadAfter);
        for (int i = 0; i < m_rows.size(); ++i) {
            const Row &r = m_rows[i];
            std::printf("    row %d: longest %.1f s at \"%s\" (from %.1f s); %d changes, last "
                        "\"%s\"\n",
                i + 1, r.longestMs / 1000.0, qPrintable(r.longestText), r.longestFromMs / 1000.0,
                r.changes, qPrintable(r.text));
            if (qEnvironmentVariableIsSet("BENCH_STORY"))
                std::printf("      %s\n", qPrintable(r.story.join(' ')));
        }
    }

private:
    struct Row
    {
        AVEnhancerListItemWidget *widget = nullptr;
        QString text;
        qint64 since = 0;
        qint64 longestMs = 0;
        qint64 longestFromMs = 0;
        QString longestText;
        int changes = 0;
        // The texts with the second they came, and the run's reports between them.
        QStringList story;
        int lastStep = -1;
        double lastFraction = 0;
        double lastJobPercent = -100;
    };

    void look()
    {
        const qint64 now = m_clock.elapsed();
        bool allListed = true;
        for (Row &r : m_rows) {
            bool listed = false;
            for (int i = 0; i < m_list->count(); ++i)
                listed = listed || m_list->rowAt(i) == r.widget;
            allListed = allListed && listed;
            if (!listed)
                continue;
            const QString text = r.widget->findChild<QLabel *>("progressText")->text();
            if (text != r.text) {
                r.story << QString("%1@%2").arg(text).arg(now / 1000.0, 0, 'f', 1);
                r.text = text;
                r.since = now;
                ++r.changes;
            }
            if (now - r.since > r.longestMs) {
                r.longestMs = now - r.since;
                r.longestFromMs = r.since;
                r.longestText = r.text;
            }
        }
        if (!allListed) {
            m_timer.stop();
            m_endMs = now;
            m_loadAfter = loadAverage();
        }
    }

    AVEnhancerListWidget *m_list;
    QList<Row> m_rows;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_endMs = 0;
    double m_loadBefore = 0;
    double m_loadAfter = 0;
};

// The engine on every file and a bare encode of its result, at most three files at once.
// With levelling (the page's default for MP3 rows), the encode levels as the page's Auto Volume
// does, keeping the recordings' 44.1 kHz. The encode runs below normal priority, as the page's
// tools do.
double bareRun(const QStringList &sources, qint64 seconds, const QString &outDir, bool levelling)
{
    QElapsedTimer t;
    t.start();
    int next = 0;
    int running = 0;
    int ended = 0;
    std::vector<std::unique_ptr<FakeAVRecord>> records;
    std::function<void()> startNext = [&] {
        while (running < 3 && next < sources.size()) {
            const QString source = sources.at(next++);
            const QString wav = outDir + "/" + QFileInfo(source).completeBaseName() + ".out.wav";
            records.push_back(std::make_unique<FakeAVRecord>(source, seconds));
            auto *thread = new RnnoiseMode(source, wav, records.back().get());
            ++running;
            QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
            QObject::connect(
                thread, &DenoiseThread::sRunState, thread,
                [&, wav](int) {
                    auto *encode = new platform::ChildProcess;
                    encode->setChildPriority(platform::ProcessPriority::BelowNormal);
                    QObject::connect(encode,
                        QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), encode,
                        [&, encode] {
                            encode->deleteLater();
                            --running;
                            ++ended;
                            startNext();
                        });
                    encode->start(platform::ToolLocator::ffmpeg(),
                        ffmpegArgs(QStringList { "-i", wav }
                            + (levelling ? QStringList { "-af", "loudnorm=I=-16:TP=-1.5:LRA=11",
                                   "-ar", "44100" }
                                         : QStringList())
                            + QStringList {
                                "-c:a", "libmp3lame", QString(wav).replace(".out.wav", ".mp3") }));
                },
                Qt::QueuedConnection);
            thread->start();
        }
    };
    startNext();
    waitUntil([&] { return ended == sources.size(); });
    return t.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    bench::showOnlyWarnings();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QCefContext web(false);
    const int files = argc > 1 ? QString(argv[1]).toInt() : 10;
    const double minutes = argc > 2 ? QString(argv[2]).toDouble() : 3.0;
    const bool mp3 = QString(argc > 3 ? argv[3] : "") == "mp3";

    // The dialogs open the waveform page beside the program.
    const QString here = QCoreApplication::applicationDirPath() + "/web";
    if (!QFileInfo::exists(here))
        QFile::link(QCoreApplication::applicationDirPath() + "/../../web", here);

    QTemporaryDir dir;
    QStringList sources;
    std::printf("making %d recordings of %.1f minutes...\n", files, minutes);
    for (int i = 0; i < files; ++i) {
        sources << dir.filePath(QString("talk%1.%2").arg(i + 1).arg(mp3 ? "mp3" : "wav"));
        if (!makeRecording(dir.path(), minutes, i + 1, sources.last(), mp3)) {
            std::fprintf(stderr, "could not make the recordings (ffmpeg and espeak-ng needed)\n");
            return 1;
        }
    }
    const QString bareOut = dir.filePath("bare");
    const QString pageOut = dir.filePath("page");
    QDir().mkpath(bareOut);
    QDir().mkpath(pageOut);

    const double bare = bareRun(sources, qint64(minutes * 60), bareOut, mp3);

    Config::instance()->setEnhancerSetting(false, mp3);
    StoragePath::setOutputDir(pageOut);
    AVEnhancerPage page;
    page.resize(1100, 700);
    page.show();
    auto *list = page.findChild<AVEnhancerListWidget *>("enhancerListWidget");
    page.doAddFileAsync(sources);
    waitUntil([&] { return list->count() == files; });
    RowWatch watch(list);
    QElapsedTimer t;
    t.start();
    watch.start();
    page.findChild<QPushButton *>("btnConvertAll")->click();
    watch.followRuns();
    waitUntil([&] { return list->count() == 0 && watch.done(); });
    const double onPage = t.nsecsElapsed() / 1e9;

    const int made = QDir(pageOut).entryList({ "*.mp3" }, QDir::Files).size();
    std::printf("%d files x %.1f min (%s), voice%s, MP3\n", files, minutes,
        mp3 ? "44.1 kHz stereo MP3" : "48 kHz mono WAV", mp3 ? " with Auto Volume" : "");
    std::printf("  %-36s %8.1f s\n",
        mp3 ? "engine + bare levelling ffmpeg, 3 at a time:" : "engine + bare ffmpeg, 3 at a time:",
        bare);
    std::printf("  Export All on the page:            %8.1f s  (%d outputs)\n", onPage, made);
    std::printf("  ratio page / bare:                 %8.2f\n", onPage / bare);
    watch.print();
    return made == files ? 0 : 1;
}
