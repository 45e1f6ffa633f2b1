// Hand-run: generates N real-size pictures (JPEGs, opaque PNGs and transparent PNGs in turn) in
// a temporary folder, adds them to a real image converter page and converts them all to JPG, then
// adds them again and converts them all to PNG, timing each add (probe and thumbnail of every
// picture) and each Convert All until the last row has finished. The convert lists the rows' jobs
// ran are read back from the jobs and run bare, three at a time at the jobs' priority, twice in
// the same run: refilling a freed slot at once, and paced like the job queue (a scheduling pass
// one second after every start and every end).
//
// The pictures are copies of six generated ones (two of each kind), so generating them does not
// take longer than converting them; the tool does the same work on each copy.
//
//   bench_image_convert [pictures, default 100] [width, default 4000] [height, default 3000]

#include "bench/support/BenchSupport.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "jobs/JobManager.h"
#include "media/intake/AddFileDialog.h"
#include "platform/ChildProcess.h"
#include "platform/ToolLocator.h"
#include "tests/support/FreshHome.h"
#include "tools/image/ImageConverterListWidget.h"
#include "tools/image/ImageConverterPage.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using bench::clearFolder;
using bench::waitUntil;

struct ToolRun
{
    QString program;
    QStringList arguments;
};

// The argument lists of the six source pictures: a photo-like plasma as JPEG, a noisy gradient
// as PNG, and a plasma whose alpha falls from opaque to clear as PNG; each twice with other
// colours.
QList<QStringList> seedArguments(const QString &folder, int width, int height)
{
    const QString size = QStringLiteral("%1x%2").arg(width).arg(height);
    QList<QStringList> lists;
    for (int variant = 0; variant < 2; ++variant) {
        const QString seed = QString::number(17 + variant);
        lists << QStringList { "-seed", seed, "-size", size,
            variant ? "plasma:gold-navy" : "plasma:fractal", "-blur", "0x1", "-quality", "90",
            folder + QStringLiteral("/seed-jpeg%1.jpg").arg(variant) };
        lists << QStringList { "-seed", seed, "-size", size,
            variant ? "gradient:teal-white" : "gradient:navy-orange", "-attenuate", "0.3", "+noise",
            "Gaussian", folder + QStringLiteral("/seed-png%1.png").arg(variant) };
        lists << QStringList { "-seed", seed, "-size", size,
            variant ? "plasma:red-blue" : "plasma:green-yellow", "(", "-size", size,
            "gradient:white-black", ")", "-alpha", "off", "-compose", "CopyOpacity", "-composite",
            folder + QStringLiteral("/seed-alpha%1.png").arg(variant) };
    }
    return lists;
}

bool makeSeeds(const QList<QStringList> &lists)
{
    QList<QProcess *> processes;
    for (const QStringList &arguments : lists) {
        auto *process = new QProcess;
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(platform::ToolLocator::convert(), arguments);
        processes << process;
    }
    bool ok = true;
    for (QProcess *process : processes) {
        ok = process->waitForFinished(-1) && process->exitCode() == 0 && ok;
        delete process;
    }
    for (const QStringList &arguments : lists)
        ok = ok && QFileInfo(arguments.last()).size() > 0;
    return ok;
}

// One Convert All on the page: milliseconds from adding the pictures to the last row listed
// (addMs) and from the click to the last finished row (the result); the lists the jobs ran are
// handed back in job order.
qint64 pageRun(ImageConverterPage &page, const QStringList &files, const QString &suffix,
    QList<ToolRun> *runs, qint64 *addMs)
{
    auto *list = page.findChild<ImageConverterListWidget *>(QStringLiteral("page_processing_list"));
    page.findChild<QComboBox *>(QStringLiteral("comboBox_outputformat"))->setCurrentText(suffix);
    QElapsedTimer clock;
    clock.start();
    page.doAddFileAsync(files);
    // The add ends when its progress dialog closes; a picture whose probe ran past its limit on a
    // busy machine is refused, and the run goes on with the pictures listed.
    auto *adding = page.findChild<AddFileDialog *>();
    waitUntil([] { return false; }, 200);
    if (!waitUntil([&] { return !adding->isVisible(); }, 3600000))
        return -1;
    *addMs = clock.elapsed();
    if (list->count() < files.size()) {
        std::printf("%d of %d pictures were refused when added\n",
            int(files.size()) - list->count(), int(files.size()));
    }

    QHash<int, ToolRun> seen;
    auto capture = QObject::connect(JobManager::instance(), &JobManager::jobStateChanged,
        [&](int id, AbstractJob::JobState state) {
            AbstractJob *job = JobManager::instance()->job(id);
            if (state == AbstractJob::Completed && job)
                seen.insert(id, { job->program(), job->arguments() });
        });
    clock.restart();
    page.findChild<QPushButton *>(QStringLiteral("btnConvertAll"))->click();
    const bool ended = waitUntil([&] { return list->count() == 0; }, 4 * 3600000);
    const qint64 elapsed = clock.elapsed();
    QObject::disconnect(capture);
    if (!ended) {
        std::fprintf(stderr, "%d rows did not finish\n", list->count());
        return -1;
    }
    QList<int> ids = seen.keys();
    std::sort(ids.begin(), ids.end());
    runs->clear();
    for (int id : ids)
        runs->append(seen.value(id));
    return elapsed;
}

// The same lists bare, at most three at once. Refilling starts the next list as soon as one
// ends; paced, a pass one second after every start and every end starts what fits, as the job
// queue does.
qint64 bareRun(QList<ToolRun> runs, const QString &outputFolder, bool paced)
{
    for (int i = 0; i < runs.size(); ++i) {
        const QString written = runs[i].arguments.last();
        runs[i].arguments.last()
            = outputFolder + QStringLiteral("/bare%1.").arg(i) + QFileInfo(written).suffix();
    }
    int next = 0;
    int running = 0;
    int ended = 0;
    QList<platform::ChildProcess *> processes;
    // Owns the pending passes, so none outlives this run.
    QObject passes;
    std::function<void()> pass;
    std::function<void()> afterEvent;
    pass = [&] {
        while (running < 3 && next < runs.size()) {
            auto *process = new platform::ChildProcess;
            process->setChildPriority(platform::ProcessPriority::BelowNormal);
            QObject::connect(
                process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), [&] {
                    --running;
                    ++ended;
                    afterEvent();
                });
            process->start(runs.at(next).program, runs.at(next).arguments);
            processes << process;
            ++next;
            ++running;
            if (paced)
                afterEvent();
        }
    };
    afterEvent = [&] {
        if (paced)
            QTimer::singleShot(1000, &passes, pass);
        else
            pass();
    };
    QElapsedTimer clock;
    clock.start();
    afterEvent();
    waitUntil([&] { return ended == runs.size(); }, 4 * 3600000);
    const qint64 elapsed = clock.elapsed();
    qDeleteAll(processes);
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    // Settings, history and the output folder of this run stay in a throw-away home.
    testsupport::FreshHome home;
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    GAnalytics::instance()->setEnabled(false);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;
    const int width = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 4000;
    const int height = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 3000;

    QTemporaryDir dir;
    const QList<QStringList> seeds = seedArguments(dir.path(), width, height);
    QElapsedTimer clock;
    clock.start();
    if (!makeSeeds(seeds)) {
        std::fprintf(stderr, "could not make the source pictures\n");
        return 1;
    }
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QString seed = seeds.at(i % seeds.size()).last();
        files << dir.filePath(QStringLiteral("picture%1.").arg(i, 3, 10, QLatin1Char('0'))
            + QFileInfo(seed).suffix());
        QFile::copy(seed, files.last());
    }
    const QString bareFolder = dir.filePath(QStringLiteral("bare"));
    QDir().mkpath(bareFolder);
    std::printf("%d pictures of %dx%d (a third each JPEG, PNG, transparent PNG), made in %lld ms\n",
        count, width, height, clock.elapsed());
    std::fflush(stdout);

    ImageConverterPage page;
    page.resize(1055, 640);
    page.show();
    for (const QString &suffix : { QStringLiteral("JPG"), QStringLiteral("PNG") }) {
        QList<ToolRun> runs;
        qint64 addMs = 0;
        const qint64 pageMs = pageRun(page, files, suffix, &runs, &addMs);
        if (pageMs < 0 || runs.isEmpty()) {
            std::fprintf(stderr, "the page's run to %s did not finish\n", qPrintable(suffix));
            return 1;
        }
        clearFolder(StoragePath::outputDir());
        std::printf("to %s: adding (probe and thumbnail) %lld ms; page %lld ms for %d pictures\n",
            qPrintable(suffix), addMs, pageMs, int(runs.size()));
        std::fflush(stdout);
        const qint64 refillMs = bareRun(runs, bareFolder, false);
        clearFolder(bareFolder);
        const qint64 pacedMs = bareRun(runs, bareFolder, true);
        clearFolder(bareFolder);
        std::printf("to %s: bare refilling %lld ms, bare paced %lld ms; page/refilling %.3f, "
                    "page/paced %.3f (target within 1.10)\n",
            qPrintable(suffix), refillMs, pacedMs, double(pageMs) / refillMs,
            double(pageMs) / pacedMs);
        std::fflush(stdout);
    }
    return 0;
}
