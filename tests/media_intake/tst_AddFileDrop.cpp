/*
 * Drops a folder of 200 generated files on an intake panel and checks the outcome of the whole
 * run. Page ties the parts together: the panel's drop signal yields paths, addFiles() starts a
 * parse worker on its own thread, and the worker's signals come back as progress, records and two
 * lists of failures. The test writes the files, sends the drag and drop events by hand, waits for
 * Page::finished and compares the results with what it wrote. Meanwhile a timer measures how long
 * the GUI event loop was held up.
 */
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "media/SupportedFormats.h"
#include "media/intake/AVFileParseWorker.h"
#include "media/intake/AddFileDialog.h"
#include "media/intake/AddFileFailedDialog.h"
#include "media/intake/AddFileWd.h"
#include "tests/support/MediaFactory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QListView>
#include <QLoggingCategory>
#include <QMimeData>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>
#include <QtTest>

using testsupport::MediaFactory;

namespace {

// The least of a tool page: the panel to drop on, the progress dialog, and the add-files
// action wired the way the pages wire it.
class Page : public QWidget
{
public:
    Page()
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(&panel);
        connect(&panel, &AddFileWd::sFileDropped, this, [this](QDropEvent *event) {
            QStringList paths;
            // The paths are copied out while the signal is being handled, as the event and its
            // mime data belong to the sender. A URL that is not a local file would give an empty
            // string.
            for (const QUrl &url : event->mimeData()->urls())
                paths << url.toLocalFile();
            addFiles(paths);
        });
    }

    void addFiles(const QStringList &paths)
    {
        // Created without a parent, because moveToThread() refuses an object that has one.
        auto *worker = new AVFileParseWorker;
        auto *thread = new QThread;
        worker->moveToThread(thread);
        connect(thread, &QThread::started, worker, &AVFileParseWorker::process);
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        connect(worker, &AVFileParseWorker::sFinished, thread, &QThread::quit);
        // With this as context object the lambda runs on the GUI thread, so records needs no lock.
        connect(worker, &AVFileParseWorker::sFileAdded, this,
            [this](const AVFileParseWorker::AVFileInfo &info) { records << info; });
        connect(worker, &AVFileParseWorker::sProgressUpdated, &dialog,
            &AddFileDialog::setFileNameAndProgress);
        // Also runs on the GUI thread. Queued signals to one receiver keep their order, so records
        // emitted before sFinished are already stored when finished turns true.
        connect(worker, &AVFileParseWorker::sFinished, this,
            [this, worker](const QStringList &unsupported, const QStringList &cantParse) {
                dialog.hide();
                worker->deleteLater();
                failed.setTitle(QStringLiteral("Add file"));
                failed.setFailedFiles(unsupported, cantParse);
                unsupportedFiles = unsupported;
                cantParseFiles = cantParse;
                finished = true;
            });
        // Set before show(), since a change of modality has no effect on a window that is already
        // visible.
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.moveToCenter();
        dialog.show();
        dialog.setCancelDelegate(worker);
        // The worker's input is set before start(); until then no other thread touches the worker,
        // so plain calls from the GUI thread cannot race with process().
        worker->setSupportedFormats(supportedMediaFormats());
        worker->setFileOrFolderList(paths);
        thread->start();
    }

    // These members are also child widgets. They are destroyed before the QWidget base and leave
    // their parent as they go, so the base does not delete them again.
    AddFileWd panel;
    AddFileDialog dialog { this };
    AddFileFailedDialog failed { this };
    QList<AVFileParseWorker::AVFileInfo> records;
    QStringList unsupportedFiles;
    QStringList cantParseFiles;
    // Not set back to false by addFiles(), so waiting on it works for one run per Page.
    bool finished = false;
};

} // namespace

class tst_AddFileDrop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Silences debug output only; the qInfo() line at the end of the test still prints.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
        GAnalytics::instance()->setEnabled(false);
    }
    void twoHundredFilesGiveEveryRecordAndList();
};

void tst_AddFileDrop::twoHundredFilesGiveEveryRecordAndList()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The seed files stay beside this folder, not in it, so the drop does not pick them up.
    const QString root = dir.filePath(QStringLiteral("drop"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/audio")));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/other/deeper")));
    const QString video = dir.filePath(QStringLiteral("seed.mp4"));
    const QString audio = dir.filePath(QStringLiteral("seed.mp3"));
    QVERIFY(MediaFactory::makeVideo(video, 1.5, 160, 120, true));
    QVERIFY(MediaFactory::makeAudio(audio, 1.0));

    QSet<QString> expectedRecords;
    QStringList expectedUnsupported;
    QStringList expectedCantParse;
    for (int i = 0; i < 120; ++i) {
        // Padded to three digits: i = 7 gives "clip 007.mp4".
        const QString file = QStringLiteral("%1/clip %2.mp4").arg(root).arg(i, 3, 10, QChar('0'));
        QVERIFY(QFile::copy(video, file));
        expectedRecords << file;
    }
    for (int i = 0; i < 40; ++i) {
        const QString file = QStringLiteral("%1/audio/tone %2.mp3").arg(root).arg(i);
        QVERIFY(QFile::copy(audio, file));
        expectedRecords << file;
    }
    for (int i = 0; i < 20; ++i) {
        const QString file = QStringLiteral("%1/other/note %2.txt").arg(root).arg(i);
        QFile text(file);
        QVERIFY(text.open(QIODevice::WriteOnly));
        // The text reaches the disk when the QFile is destroyed at the end of each pass, well
        // before the drop.
        text.write("text");
        expectedUnsupported << file;
    }
    for (int i = 0; i < 20; ++i) {
        const QString file = QStringLiteral("%1/other/deeper/broken %2.mkv").arg(root).arg(i);
        // Not random bytes: ffprobe now and then finds a format in those.
        QFile broken(file);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // 36 bytes repeated 60 times make 2160 bytes of text. With the .mkv name the file is
        // expected among those that cannot be parsed, not among the unsupported ones.
        broken.write(QByteArray("this file only pretends to be media\n").repeated(60));
        expectedCantParse << file;
    }

    Page page;
    page.resize(800, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // A timer on the GUI thread: the longest gap between its ticks is the longest time the
    // event loop could not run.
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    QTimer ticker;
    ticker.setInterval(5);
    // Ticks at 5, 10 and 60 ms would give a longest gap of 50. The 5 ms interval itself is part of
    // each gap.
    connect(&ticker, &QTimer::timeout, this, [&] {
        const qint64 now = clock.elapsed();
        longestGap = qMax(longestGap, now - lastTick);
        lastTick = now;
    });

    QMimeData data;
    // Only the folder is dropped, so the files one and two levels below it must be found by the
    // code under test.
    data.setUrls({ QUrl::fromLocalFile(root) });
    QDragEnterEvent enter(QPoint(400, 250), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&page.panel, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(400, 250), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Started just before the drop, so time spent inside the drop handler counts towards the first
    // gap.
    clock.start();
    ticker.start();
    QApplication::sendEvent(&page.panel, &drop);
    // sendEvent() returns after the handler has run, so the dialog must be visible without any
    // waiting.
    QVERIFY(page.dialog.isVisible());
    // Runs the event loop, which delivers the worker's queued signals, for at most 21 minutes 40
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(page.finished, 1300000);
    ticker.stop();

    QStringList recordPaths;
    for (const auto &record : page.records) {
        recordPaths << record.filePath;
        // Video records carry a 130 x 84 thumbnail; the others must match the size of the music
        // icon.
        QCOMPARE(record.thumbnail.size(),
            record.mediaInfo.video.hasVideo ? QSize(130, 84) : QPixmap(":/image/music.png").size());
    }
    QCOMPARE(QSet<QString>(recordPaths.begin(), recordPaths.end()), expectedRecords);
    // The set comparison hides duplicates: one file reported twice leaves the set at 160 but makes
    // this list 161 long.
    QCOMPARE(recordPaths.size(), expectedRecords.size());
    // Both sides are sorted because the order in which files are reported is not part of the
    // check.
    std::sort(page.unsupportedFiles.begin(), page.unsupportedFiles.end());
    std::sort(expectedUnsupported.begin(), expectedUnsupported.end());
    QCOMPARE(page.unsupportedFiles, expectedUnsupported);
    std::sort(page.cantParseFiles.begin(), page.cantParseFiles.end());
    std::sort(expectedCantParse.begin(), expectedCantParse.end());
    QCOMPARE(page.cantParseFiles, expectedCantParse);
    QVERIFY(!page.dialog.isVisible());
    // 20 unsupported files and 20 that cannot be parsed share one list.
    QCOMPARE(page.failed.findChild<QListView *>("listView")->model()->rowCount(), 40);
    // The run must leave no files directly in the cache folder; subfolders are not looked at.
    QVERIFY(QDir(StoragePath::cacheDir()).entryList(QDir::Files).isEmpty());

    // Printed, not asserted: on a shared, loaded machine the GUI thread misses its turn for
    // up to seconds while child processes are forked, with or without this code at work, so
    // any bound here fails for reasons of its own. bench/intake measures it by hand.
    qInfo("longest event-loop gap during the drop: %lld ms", longestGap);
}

QTEST_MAIN(tst_AddFileDrop)
#include "tst_AddFileDrop.moc"
