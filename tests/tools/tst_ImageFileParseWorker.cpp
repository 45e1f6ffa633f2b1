#include "ImageTestSupport.h"

#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "media/SupportedFormats.h"
#include "tools/image/ImageFileParseWorker.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace imagetest;

namespace {

struct Run
{
    QList<ImageFileParseWorker::ImageFileInfo> added;
    QList<QVariantList> progress;
    QStringList unsupported;
    QStringList unreadable;
    bool finished = false;
};

// Runs a worker on a thread of its own, as the page does, and collects its signals.
Run runWorker(const QStringList &entries, bool cancelAtFirstProgress = false)
{
    Run run;
    auto *worker = new ImageFileParseWorker;
    QThread thread;
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::started, worker, &ImageFileParseWorker::process);
    QObject::connect(worker, &ImageFileParseWorker::sFileAdded, qApp,
        [&run](const ImageFileParseWorker::ImageFileInfo &info) { run.added << info; });
    QObject::connect(
        worker, &ImageFileParseWorker::sProgressUpdated, worker,
        [&run, worker, cancelAtFirstProgress](const QString &name, int current, int total) {
            run.progress << QVariantList { name, current, total };
            if (cancelAtFirstProgress)
                worker->cancel();
        },
        Qt::DirectConnection);
    bool finished = false;
    QObject::connect(worker, &ImageFileParseWorker::sFinished, qApp,
        [&](const QStringList &unsupported, const QStringList &unreadable) {
            run.unsupported = unsupported;
            run.unreadable = unreadable;
            finished = true;
        });
    worker->setSupportedFormats(supportedImageFormats());
    worker->setFileOrFolderList(entries);
    thread.start();
    QElapsedTimer waited;
    waited.start();
    while (!finished && waited.elapsed() < 120000)
        QTest::qWait(20);
    run.finished = finished;
    thread.quit();
    thread.wait();
    delete worker;
    return run;
}

QStringList pathsOf(const Run &run)
{
    QStringList paths;
    for (const auto &info : run.added)
        paths << info.filePath;
    return paths;
}

} // namespace

class tst_ImageFileParseWorker : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { GAnalytics::instance()->setEnabled(false); }

    void walksFoldersAndSortsOutTheRefused()
    {
        const QString folder = m_dir.filePath("walk");
        QVERIFY(QDir().mkpath(folder + "/sub"));
        QVERIFY(makeSource(Source::PhotoJpeg, folder + "/a.JPG", 400, 300));
        QFile text(folder + "/b.txt");
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        text.close();
        QVERIFY(makeSource(Source::TransparentPng, folder + "/sub/c.png", 200, 100));
        // Neither a hidden file nor a link is walked into.
        QVERIFY(makeSource(Source::PhotoJpeg, folder + "/.hidden.jpg"));
        QVERIFY(QFile::link(folder + "/a.JPG", folder + "/link.jpg"));

        const Run run = runWorker({ folder });
        QVERIFY(run.finished);
        QCOMPARE(run.progress.first().at(1).toInt(), 0);
        QVERIFY(run.progress.first().at(0).toString().startsWith("Count the number of files for"));
        QCOMPARE(run.progress.last().at(2).toInt(), 3);
        QStringList added = pathsOf(run);
        added.sort();
        QCOMPARE(added, QStringList({ folder + "/a.JPG", folder + "/sub/c.png" }));
        QCOMPARE(run.unsupported, QStringList({ QFileInfo(folder + "/b.txt").absoluteFilePath() }));
        QVERIFY(run.unreadable.isEmpty());
        for (const auto &info : run.added) {
            QCOMPARE(info.thumbnail.size(), QSize(130, 84));
            QCOMPARE(info.imageSize,
                info.filePath.endsWith("a.JPG") ? QSize(400, 300) : QSize(200, 100));
        }
        // The transparent PNG's corner lies on white in its thumbnail.
        for (const auto &info : run.added) {
            if (info.filePath.endsWith("c.png"))
                QCOMPARE(info.thumbnail.toImage().pixelColor(0, 0), QColor(Qt::white));
        }

        // The same hidden file given directly is handled.
        const Run direct = runWorker({ folder + "/.hidden.jpg" });
        QCOMPARE(pathsOf(direct), QStringList({ folder + "/.hidden.jpg" }));
    }

    void filesOnlyReportFromOne()
    {
        const QString a = m_dir.filePath("one.gif");
        const QString b = m_dir.filePath("two.psd");
        QVERIFY(makeSource(Source::TwoFrameGif, a));
        QVERIFY(makeSource(Source::Psd, b));
        const Run run = runWorker({ a, b, m_dir.filePath("missing.png"), QString() });
        QCOMPARE(run.progress.first(), QVariantList({ a, 1, 2 }));
        QCOMPARE(pathsOf(run), QStringList({ a, b }));
        QVERIFY(run.unsupported.isEmpty() && run.unreadable.isEmpty());
        // Thumbnails are written into the temporary folder and stay there.
        const QStringList thumbnails
            = QDir(StoragePath::tempDir()).entryList({ "{*}_thumbnail.png" }, QDir::Files);
        QVERIFY(thumbnails.size() >= 2);
    }

    void unreadablePictureIsListed()
    {
        const QString fake = m_dir.filePath("y.png");
        QFile file(fake);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("just some text that no image reader takes for a picture\n");
        file.close();
        const Run run = runWorker({ fake });
        QVERIFY(run.added.isEmpty());
        QCOMPARE(run.unreadable, QStringList({ QFileInfo(fake).absoluteFilePath() }));
    }

    void emptyOrMissingEntries()
    {
        const Run run = runWorker({ m_dir.filePath("nothing-here"), QString() });
        QVERIFY(run.progress.isEmpty());
        QVERIFY(run.added.isEmpty() && run.unsupported.isEmpty() && run.unreadable.isEmpty());
    }

    void cancelWhileCounting()
    {
        const QString folder = m_dir.filePath("many");
        QVERIFY(QDir().mkpath(folder));
        for (int i = 0; i < 5; ++i)
            QVERIFY(
                makeSource(Source::PhotoJpeg, folder + QStringLiteral("/%1.jpg").arg(i), 32, 32));
        const Run run = runWorker({ folder, folder }, true);
        QVERIFY(run.finished);
        // The first counted file cancels: nothing is parsed, the end is still reported.
        QCOMPARE(run.progress.size(), 1);
        QVERIFY(run.added.isEmpty());
    }
};

QTEST_MAIN(tst_ImageFileParseWorker)
#include "tst_ImageFileParseWorker.moc"
