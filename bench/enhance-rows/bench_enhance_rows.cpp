// Hand-run measurement of many short WAV files listed on the audio enhancer page: how long until
// every row is listed, how much memory the program holds then (and at its peak, with and
// without the web engine's processes), and the longest time the GUI thread did not run its event
// loop meanwhile (a 1 ms timer's longest gap: what a window-manager ping would have waited for
// at worst).
//
// Two roads: "rows" hands the page the parse worker's records one queued call at a time, as the
// worker's signal does, so the figure is the page's and rows' own cost; "folder" is Add Folder
// as the user does it, parse included. Beside them, the parse worker alone over a sample of the
// files (ffprobe and a thumbnail run per file), the bare tools' cost per file.
//
// A third road, "dialogs", is "rows" with each row's enhancement dialog (and its waveform page)
// made as soon as the row is listed, as rows used to: the cost that making it on opening saves.
//
// usage: bench_enhance_rows [files=3000] [limit seconds=60] [rows|folder|dialogs]
#include "bench/support/BenchSupport.h"
#include "core/Config.h"
#include "core/StoragePath.h"
#include "media/SupportedFormats.h"
#include "media/intake/AVFileParseWorker.h"
#include "player/web/QCefContext.h"
#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "tools/enhancer/AVEnhancerListWidget.h"
#include "tools/enhancer/AVEnhancerPage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

using bench::memoryMiB;
using bench::waitUntil;

// The resident memory of this process and every process under it (the web engine's), in MiB.
double treeMiB()
{
    QList<qint64> tree { QCoreApplication::applicationPid() };
    double total = 0;
    for (int i = 0; i < tree.size(); ++i) {
        total += memoryMiB("VmRSS:", QString::number(tree[i]));
        for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
            QFile stat("/proc/" + entry + "/stat");
            if (!entry.at(0).isDigit() || !stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.value(1).toLongLong() == tree[i])
                tree << entry.toLongLong();
        }
    }
    return total;
}

// The parse worker alone over the folder, on its own thread: seconds until it has finished. The
// last record it made is kept.
double bareParse(const QString &folder, int *found, AVFileParseWorker::AVFileInfo *last)
{
    QElapsedTimer t;
    t.start();
    auto *thread = new QThread;
    auto *worker = new AVFileParseWorker;
    worker->setSupportedFormats(supportedAudioFormats());
    worker->setFileOrFolderList({ folder });
    worker->moveToThread(thread);
    bool done = false;
    QObject::connect(thread, &QThread::started, worker, &AVFileParseWorker::process);
    QObject::connect(
        worker, &AVFileParseWorker::sFileAdded, worker,
        [found, last](const AVFileParseWorker::AVFileInfo &info) {
            ++*found;
            *last = info;
        },
        Qt::DirectConnection);
    QObject::connect(worker, &AVFileParseWorker::sFinished, qApp, [&] { done = true; });
    thread->start();
    waitUntil([&] { return done; });
    const double seconds = t.nsecsElapsed() / 1e9;
    thread->quit();
    thread->wait();
    delete worker;
    delete thread;
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    bench::showOnlyWarnings();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QCefContext web(false);
    const int files = argc > 1 ? QString(argv[1]).toInt() : 3000;
    const int limitSeconds = argc > 2 ? QString(argv[2]).toInt() : 60;
    const bool byFolder = argc > 3 && QString(argv[3]) == "folder";
    const bool withDialogs = argc > 3 && QString(argv[3]) == "dialogs";

    const QString here = QCoreApplication::applicationDirPath() + "/web";
    if (!QFileInfo::exists(here))
        QFile::link(QCoreApplication::applicationDirPath() + "/../../web", here);

    QTemporaryDir dir;
    const QString folder = dir.filePath("clips");
    QDir().mkpath(folder);
    std::printf("making %d half-second WAV files...\n", files);
    if (!bench::makeWavCopies(folder, files)) {
        std::fprintf(stderr, "could not make the files (ffmpeg needed)\n");
        return 1;
    }

    // The bare tools: the parse worker over a sample of the files.
    const int sample = qMin(files, 20);
    const QString sampleFolder = dir.filePath("sample");
    QDir().mkpath(sampleFolder);
    for (int i = 0; i < sample; ++i)
        QFile::copy(QString("%1/clip%2.wav").arg(folder).arg(i),
            QString("%1/clip%2.wav").arg(sampleFolder).arg(i));
    int parsed = 0;
    AVFileParseWorker::AVFileInfo record;
    const double bare = bareParse(sampleFolder, &parsed, &record);
    const double before = memoryMiB("VmRSS:");

    Config::instance()->setEnhancerSetting(false, false);
    StoragePath::setOutputDir(dir.filePath("out"));
    AVEnhancerPage page;
    page.resize(1100, 700);
    page.show();
    auto *list = page.findChild<AVEnhancerListWidget *>();
    waitUntil([] { return false; }, 500);

    bench::GapWatch watch;
    watch.start();
    QElapsedTimer t;
    t.start();
    // One record per pass of the event loop, the next queued once the last is placed, as the
    // worker's reports arrive one by one.
    int next = 0;
    std::function<void()> feed = [&] {
        record.filePath = QString("%1/clip%2.wav").arg(folder).arg(next);
        page.onFileAdded(record);
        if (withDialogs)
            list->rowAt(list->count() - 1)->enhancerSetting();
        if (++next < files)
            QTimer::singleShot(0, &page, feed);
    };
    if (byFolder)
        page.doAddFileAsync({ folder });
    else
        QTimer::singleShot(0, &page, feed);
    const bool all = waitUntil([&] { return list->count() == files; }, limitSeconds * 1000LL);
    const double onPage = t.nsecsElapsed() / 1e9;

    std::printf("  parse worker alone:         %8.3f s per file (%d files; %.0f s for %d)\n",
        bare / qMax(parsed, 1), parsed, bare / qMax(parsed, 1) * files, files);
    std::printf("  rows listed (%s):%*s%8.1f s  (%d of %d rows%s)\n",
        byFolder ? "Add Folder" : (withDialogs ? "with dialogs" : "records"),
        byFolder ? 4 : (withDialogs ? 2 : 7), "", onPage, list->count(), files,
        all ? "" : ", limit reached");
    std::printf("  rows per second:            %8.1f\n", list->count() / onPage);
    std::printf("  memory before / after / peak: %6.0f / %6.0f / %6.0f MiB\n", before,
        memoryMiB("VmRSS:"), memoryMiB("VmHWM:"));
    std::printf("  with the web engine's processes: %6.0f MiB\n", treeMiB());
    std::printf("  longest GUI pause:          %8lld ms\n", watch.stop());
    return all ? 0 : 2;
}
