// Hand-run measurement of the audio enhancer page's Export All (voice mode, MP3 output, real
// enhancement dialogs) on generated spoken recordings, beside the same work done without the
// page: the enhancement engine on each file followed by a bare ffmpeg encode, three files at a
// time as the job queue runs them. Prints both wall times and their ratio.
//
// usage: bench_enhance_page [files=10] [minutes=3]
#include "bench/support/BenchSupport.h"
#include "core/Config.h"
#include "core/StoragePath.h"
#include "jobs/IConvertRecord.h"
#include "jobs/RnnoiseMode.h"
#include "platform/ToolLocator.h"
#include "player/web/QCefContext.h"
#include "tests/support/FakeAVRecord.h"
#include "tools/enhancer/AVEnhancerListWidget.h"
#include "tools/enhancer/AVEnhancerPage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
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

bool makeRecording(const QString &dir, double minutes, int seed, const QString &out)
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
        ffmpegArgs({ "-stream_loop", "-1", "-i", speech, "-f", "lavfi", "-i",
            QString("anoisesrc=d=%1:c=pink:r=48000:a=0.05:s=%2").arg(d).arg(seed),
            "-filter_complex", "[0:a]aresample=48000[s];[s][1:a]amix=inputs=2:duration=shortest",
            "-t", d, "-ar", "48000", "-ac", "1", "-c:a", "pcm_s16le", out }));
}

// The engine on every file and a bare encode of its result, at most three files at once.
double bareRun(const QStringList &sources, qint64 seconds, const QString &outDir)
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
                    auto *encode = new QProcess;
                    QObject::connect(encode,
                        QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), encode,
                        [&, encode] {
                            encode->deleteLater();
                            --running;
                            ++ended;
                            startNext();
                        });
                    encode->start(platform::ToolLocator::ffmpeg(),
                        ffmpegArgs({ "-i", wav, "-c:a", "libmp3lame",
                            QString(wav).replace(".out.wav", ".mp3") }));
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

    // The dialogs open the waveform page beside the program.
    const QString here = QCoreApplication::applicationDirPath() + "/web";
    if (!QFileInfo::exists(here))
        QFile::link(QCoreApplication::applicationDirPath() + "/../../web", here);

    QTemporaryDir dir;
    QStringList sources;
    std::printf("making %d recordings of %.1f minutes...\n", files, minutes);
    for (int i = 0; i < files; ++i) {
        sources << dir.filePath(QString("talk%1.wav").arg(i + 1));
        if (!makeRecording(dir.path(), minutes, i + 1, sources.last())) {
            std::fprintf(stderr, "could not make the recordings (ffmpeg and espeak-ng needed)\n");
            return 1;
        }
    }
    const QString bareOut = dir.filePath("bare");
    const QString pageOut = dir.filePath("page");
    QDir().mkpath(bareOut);
    QDir().mkpath(pageOut);

    const double bare = bareRun(sources, qint64(minutes * 60), bareOut);

    Config::instance()->setEnhancerSetting(false, false);
    StoragePath::setOutputDir(pageOut);
    AVEnhancerPage page;
    page.resize(1100, 700);
    page.show();
    auto *list = page.findChild<AVEnhancerListWidget *>("enhancerListWidget");
    page.doAddFileAsync(sources);
    waitUntil([&] { return list->count() == files; });
    QElapsedTimer t;
    t.start();
    page.findChild<QPushButton *>("btnConvertAll")->click();
    waitUntil([&] { return list->count() == 0; });
    const double onPage = t.nsecsElapsed() / 1e9;

    const int made = QDir(pageOut).entryList({ "*.mp3" }, QDir::Files).size();
    std::printf("%d files x %.1f min, voice, MP3\n", files, minutes);
    std::printf("  engine + bare ffmpeg, 3 at a time: %8.1f s\n", bare);
    std::printf("  Export All on the page:            %8.1f s  (%d outputs)\n", onPage, made);
    std::printf("  ratio page / bare:                 %8.2f\n", onPage / bare);
    return made == files ? 0 : 1;
}
