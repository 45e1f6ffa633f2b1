/*
 * Checks how ImageFileParseWorker turns a list of files and folders into picture rows, refusals
 * and progress reports. The tests prepare entries below one temporary folder and hand them to
 * runWorker, which runs the worker in a second thread while the test thread keeps its event loop
 * turning. What the signals bring is gathered in a Run, and the assertions read it after the
 * thread has ended. hugePng builds an input whose header promises far more pixels than its bytes
 * take up.
 */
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

#include <sys/stat.h>
#include <zlib.h>

using namespace imagetest;

namespace {

// What one worker run reported, filled in by the connections in runWorker. finished stays false
// when the wait ran out before sFinished arrived, and the lists may then be incomplete.
struct Run
{
    QList<ImageFileParseWorker::ImageFileInfo> added;
    // Each entry holds name, current and total in that order, so at(1) is the current count and
    // at(2) the total.
    QList<QVariantList> progress;
    QStringList unsupported;
    QStringList unreadable;
    QHash<QString, QString> reasons;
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
    // qApp lives in the test's thread, so this emission from the worker's thread is queued and
    // run.added changes only while the test's event loop runs.
    QObject::connect(worker, &ImageFileParseWorker::sFileAdded, qApp,
        [&run](const ImageFileParseWorker::ImageFileInfo &info) { run.added << info; });
    // This lambda runs inside the emit, in the worker's thread, so a cancel is set before process
    // goes on. run.progress is filled from that thread too and must not be read here until
    // thread.wait has returned.
    QObject::connect(
        worker, &ImageFileParseWorker::sProgressUpdated, worker,
        [&run, worker, cancelAtFirstProgress](const QString &name, int current, int total) {
            run.progress << QVariantList { name, current, total };
            if (cancelAtFirstProgress)
                worker->cancel();
        },
        Qt::DirectConnection);
    bool finished = false;
    // Queued to qApp like sFileAdded. Qt keeps the order of events posted from one thread to one
    // receiver, so the earlier files are in run.added by the time finished turns true.
    QObject::connect(worker, &ImageFileParseWorker::sFinished, qApp,
        [&](const QStringList &unsupported, const QStringList &unreadable) {
            run.unsupported = unsupported;
            run.unreadable = unreadable;
            run.reasons = worker->refusalReasons();
            finished = true;
        });
    // Formats and entries have to be set before the thread starts, because started leads straight
    // into process.
    worker->setSupportedFormats(supportedImageFormats());
    worker->setFileOrFolderList(entries);
    thread.start();
    QElapsedTimer waited;
    waited.start();
    // qWait processes events. Without that the queued signals would not arrive and the loop would
    // use up its 120 seconds.
    while (!finished && waited.elapsed() < 120000)
        QTest::qWait(20);
    run.finished = finished;
    // quit takes effect once process has returned to the thread's event loop, and wait blocks
    // until the thread is over. The worker is deleted after that, which also drops the connections
    // whose lambdas refer to locals of this function.
    thread.quit();
    thread.wait();
    delete worker;
    return run;
}

// A valid PNG of one colour, written row by row so that no picture of its size is ever held.
QByteArray hugePng(int width, int height)
{
    // A chunk is the length of the data, the four type letters, the data, and a CRC over type and
    // data but not the length. QDataStream writes big-endian by default, as PNG requires. For IEND
    // the length is 0 and the CRC covers the type alone.
    const auto chunk = [](const QByteArray &type, const QByteArray &data) {
        QByteArray out;
        QDataStream stream(&out, QIODevice::WriteOnly);
        stream << quint32(data.size());
        out += type + data;
        const quint32 crc
            = quint32(crc32(0, reinterpret_cast<const Bytef *>((type + data).constData()),
                uInt((type + data).size())));
        QByteArray tail;
        QDataStream(&tail, QIODevice::WriteOnly) << crc;
        return out + tail;
    };
    // Width and height take four bytes each, then come 8 bits per sample, colour type 2 for RGB,
    // and zeros for compression, filter and interlace method: 13 bytes in all.
    QByteArray header;
    QDataStream(&header, QIODevice::WriteOnly) << quint32(width) << quint32(height) << quint8(8)
                                               << quint8(2) << quint8(0) << quint8(0) << quint8(0);
    // One filter byte, 0 for none, then three bytes a pixel: a width of 20000 gives 60001 bytes.
    // The same row is fed to deflate for each line of the picture.
    QByteArray row(1 + 3 * width, char(120));
    row[0] = 0;
    z_stream z {};
    deflateInit(&z, 9);
    QByteArray compressed;
    QByteArray buffer(1 << 16, 0);
    for (int y = 0; y < height; ++y) {
        z.next_in = reinterpret_cast<Bytef *>(row.data());
        z.avail_in = uInt(row.size());
        // Z_FINISH closes the stream and goes with the last row, so height must be at least 1.
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled buffer may mean that more output is waiting, so deflate is called
        // again until it leaves room. What it wrote is the buffer size less avail_out.
        do {
            z.next_out = reinterpret_cast<Bytef *>(buffer.data());
            z.avail_out = uInt(buffer.size());
            deflate(&z, flush);
            compressed.append(buffer.constData(), buffer.size() - int(z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", compressed)
        + chunk("IEND", QByteArray());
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
    // Shared by the tests of this class, so each uses names of its own in it, and "missing.png"
    // and "nothing-here" must not be created by any of them.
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
        // With a folder among the entries the first report comes from the counting pass: current
        // is 0 and a text stands in place of a file name.
        QCOMPARE(run.progress.first().at(1).toInt(), 0);
        QVERIFY(run.progress.first().at(0).toString().startsWith("Count the number of files for"));
        // The three are a.JPG, b.txt and sub/c.png. The refused text file counts towards the
        // total, the hidden file and the link do not.
        QCOMPARE(run.progress.last().at(2).toInt(), 3);
        QStringList added = pathsOf(run);
        added.sort();
        QCOMPARE(added, QStringList({ folder + "/a.JPG", folder + "/sub/c.png" }));
        QCOMPARE(run.unsupported, QStringList({ QFileInfo(folder + "/b.txt").absoluteFilePath() }));
        QVERIFY(run.unreadable.isEmpty());
        for (const auto &info : run.added) {
            // Sources of 400 by 300 and 200 by 100 both give 130 by 84, so the thumbnail's size
            // does not follow the picture's shape, while imageSize reports the source.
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

    // Bytes that are no UTF-8 in a file's or a folder's name: the file is named in the refusal,
    // its name shown with replacement characters, never passed over in silence.
    void namesOutsideTheEncodingAreRefusedByName()
    {
        const QString folder = m_dir.filePath("odd names");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(makeSource(Source::PhotoJpeg, folder + "/good.jpg", 64, 48));
        const QByteArray native = QFile::encodeName(folder);
        // The bytes 0xfe and 0xff never occur in UTF-8. These paths are put together as raw bytes
        // and passed to mkdir and rename, since a QString would not carry them through unchanged.
        const QByteArray oddFolder = native + "/sub \xfe";
        QVERIFY(::mkdir(oddFolder.constData(), 0700) == 0);
        for (const QByteArray &odd : { native + "/bad \xff\xfe.jpg", oddFolder + "/in.png" }) {
            const QString plain = folder + "/plain.jpg";
            QVERIFY(makeSource(Source::PhotoJpeg, plain, 64, 48));
            // Renaming frees plain.jpg for the second round and keeps it out of the walk, which
            // leaves three files to count.
            QVERIFY(::rename(QFile::encodeName(plain).constData(), odd.constData()) == 0);
        }

        const Run run = runWorker({ folder });
        QVERIFY(run.finished);
        QCOMPARE(pathsOf(run), QStringList { folder + "/good.jpg" });
        QCOMPARE(run.progress.last().at(2).toInt(), 3);
        // Either list will do for the refusal. Once sorted, "/bad " comes before "/sub ", which
        // fixes what stands at 0 and 1.
        QStringList refused = run.unreadable + run.unsupported;
        refused.sort();
        const QString replacement(QChar::ReplacementCharacter);
        QCOMPARE(refused.size(), 2);
        QVERIFY2(refused.at(0).startsWith(folder + "/bad ") && refused.at(0).endsWith(".jpg")
                && refused.at(0).contains(replacement),
            qPrintable(refused.at(0)));
        QVERIFY2(refused.at(1).startsWith(folder + "/sub ") && refused.at(1).endsWith("/in.png")
                && refused.at(1).contains(replacement),
            qPrintable(refused.at(1)));
    }

    void filesOnlyReportFromOne()
    {
        const QString a = m_dir.filePath("one.gif");
        const QString b = m_dir.filePath("two.psd");
        QVERIFY(makeSource(Source::TwoFrameGif, a));
        QVERIFY(makeSource(Source::Psd, b));
        const Run run = runWorker({ a, b, m_dir.filePath("missing.png"), QString() });
        // Of four entries the missing path and the empty string are not counted, so the total is
        // 2. Without a folder no counting report comes first.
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
        // The png suffix is a supported one, so the refusal comes from the content and the file is
        // listed as unreadable, not as unsupported.
        file.write("just some text that no image reader takes for a picture\n");
        file.close();
        const Run run = runWorker({ fake });
        QVERIFY(run.added.isEmpty());
        QCOMPARE(run.unreadable, QStringList({ QFileInfo(fake).absoluteFilePath() }));
    }

    // Large pictures are sized from their headers, never decoded or rendered for it: each
    // becomes a row with its own size, or is refused with the reason. Rendering the blurred
    // drawing at its full size is more than the probe allows, so a probe that rendered it would
    // refuse it. (No bound on the time here: on a busy machine one failed a sound run.)
    void largePicturesAreSizedFromTheirHeaders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("reason");
        // Blurred full-size shapes take the renderer seconds at the drawing's own size.
        QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='4096' height='4096'>"
                         "<defs><filter id='b'><feGaussianBlur stdDeviation='60'/></filter>"
                         "<radialGradient id='g'><stop offset='0' stop-color='#48f'/>"
                         "<stop offset='1' stop-color='#024'/></radialGradient></defs>"
                         "<rect width='4096' height='4096' fill='url(#g)'/>";
        // The centres lie at 1000, 1600, 2200 and 2800 on the diagonal. One arg call fills both
        // places marked %1.
        for (int i = 0; i < 4; ++i) {
            svg += QStringLiteral("<circle cx='%1' cy='%1' r='1400' fill='#fff' opacity='0.4' "
                                  "filter='url(#b)'/>")
                       .arg(1000 + i * 600)
                       .toUtf8();
        }
        svg += "</svg>";
        QTest::newRow("4096 by 4096 drawing") << "art.svg" << svg << true << QString();
        QTest::newRow("20000 by 20000 PNG")
            << "huge.png" << hugePng(20000, 20000) << false << "too large (20000*20000)";
    }
    void largePicturesAreSizedFromTheirHeaders()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QString path = m_dir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        const Run run = runWorker({ path });
        QVERIFY(run.finished);
        QFETCH(bool, accepted);
        QFETCH(QString, reason);
        if (accepted) {
            QCOMPARE(run.added.size(), 1);
            QCOMPARE(run.added.first().imageSize, QSize(4096, 4096));
        } else {
            QVERIFY(run.added.isEmpty());
            // value gives an empty string for an unknown path, so the check below also fails when
            // no reason was recorded.
            const QString said = run.reasons.value(QFileInfo(path).absoluteFilePath());
            QVERIFY2(said.contains(reason), qPrintable(said));
        }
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
        // The folder is listed twice, which makes ten files to count, yet a single report is
        // expected.
        const Run run = runWorker({ folder, folder }, true);
        QVERIFY(run.finished);
        // The first counted file cancels: nothing is parsed, the end is still reported.
        QCOMPARE(run.progress.size(), 1);
        QVERIFY(run.added.isEmpty());
    }
};

QTEST_MAIN(tst_ImageFileParseWorker)
#include "tst_ImageFileParseWorker.moc"
