/*
 * Checks ImageConvertJob in two ways: with scripts put in place of the convert tool, for exit
 * codes and ticking progress, and with the real tool, for conversions, thumbnails and input it
 * can't read. runToEnd() starts a job and keeps the event loop going until the job is no longer
 * Running. init() clears the search directory before each test, so a test that wants a script has
 * to install it and set the directory itself. The argument lists for thumbnails are also checked
 * on their own, without running anything.
 */
#include "jobs/ImageConvertJob.h"

#include "platform/ToolLocator.h"
#include "tests/jobs/JobTestHelpers.h"
#include "tests/support/FakeTools.h"
#include "tests/support/MediaFactory.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::FakeTools;

class tst_ImageConvertJob : public QObject
{
    Q_OBJECT

private slots:
    void init() { platform::ToolLocator::setSearchDirectory(QString()); }

    void pendingName();
    void thumbnailArguments_data();
    void thumbnailArguments();
    void exitCodeOne_data();
    void exitCodeOne();
    void simulatedProgress();
    void realConversionAndThumbnail();
    void unreadableInputFails();
    void contentNeverPicksTheCoder();

private:
    AbstractJob::JobState runToEnd(ImageConvertJob &job);
    QTemporaryDir m_dir;
};

AbstractJob::JobState tst_ImageConvertJob::runToEnd(ImageConvertJob &job)
{
    job.start();
    // The lambda catches the plain return that the macro makes on a timeout, which wouldn't
    // compile in a function with a result. The state is returned either way, and after a timeout
    // it is still Running.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(job.jobState() != AbstractJob::Running, 120000); }();
    return job.jobState();
}

void tst_ImageConvertJob::pendingName()
{
    ImageConvertJob job;
    QCOMPARE(job.objectName(), QString("ImageConvertJob"));
    QVERIFY(job.getPendingName().startsWith(".pending{"));
    QVERIFY(job.getPendingName().endsWith("}"));
    // The 8 characters of ".pending" plus a UUID of 38, its two braces included.
    QCOMPARE(job.getPendingName().size(), 8 + 38);
}

// The upper-case suffix becomes a prefix such as "PNG:", which tells ImageMagick which format to
// read whatever the file contains. A [0] after the path selects the first frame or layer. GIF, PSD
// and SVG inputs get no -resize.
void tst_ImageConvertJob::thumbnailArguments_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("png is resized")
        << "/in/photo.PNG"
        << QStringList { "-verbose", "PNG:/in/photo.PNG", "-resize", "130x84", "/out/t.png" };
    QTest::newRow("jpg") << "/in/a.jpg"
                         << QStringList { "-verbose", "JPG:/in/a.jpg", "-resize", "130x84",
                                "/out/t.png" };
    QTest::newRow("gif: first frame only")
        << "/in/anim.GIF" << QStringList { "-verbose", "GIF:/in/anim.GIF[0]", "/out/t.png" };
    QTest::newRow("psd: first layer only")
        << "/in/layers.psd" << QStringList { "-verbose", "PSD:/in/layers.psd[0]", "/out/t.png" };
    QTest::newRow("svg as it is") << "/in/drawing.svg"
                                  << QStringList { "-verbose", "SVG:/in/drawing.svg",
                                         "/out/t.png" };
    // To ImageMagick "xc:red" means a plain red canvas, not a file. The full path keeps such a
    // name a path, and the expected value is built from the current directory because that differs
    // between runs.
    QTest::newRow("relative: made absolute")
        << "xc:red.png"
        << QStringList { "-verbose", "PNG:" + QDir::current().absoluteFilePath("xc:red.png"),
               "-resize", "130x84", "/out/t.png" };
    QTest::newRow("not a supported picture: nothing to run") << "/in/notes.txt" << QStringList();
    QTest::newRow("no suffix: nothing to run") << "/in/photo" << QStringList();
}

void tst_ImageConvertJob::thumbnailArguments()
{
    QFETCH(QString, input);
    QTEST(ImageConvertJob::thumbnailArguments(input, "/out/t.png"), "arguments");
}

// In these scripts $2 is the output path. Code 1 counts as success only if the output has content;
// any content will do here, as "data" is no picture. Code 2 and death by a signal fail even though
// the output was written.
void tst_ImageConvertJob::exitCodeOne_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<AbstractJob::JobState>("state");
    QTest::addColumn<QString>("event");
    QTest::newRow("1 with a written output is a warning")
        << "echo data > \"$2\"; exit 1" << AbstractJob::Completed << "success";
    QTest::newRow("1 with nothing written is an error")
        << "exit 1" << AbstractJob::Failed << "failed";
    QTest::newRow("1 with an empty output is an error")
        << ": > \"$2\"; exit 1" << AbstractJob::Failed << "failed";
    QTest::newRow("2 fails") << "echo data > \"$2\"; exit 2" << AbstractJob::Failed << "failed";
    QTest::newRow("a crash fails")
        << "echo data > \"$2\"; kill -KILL $$" << AbstractJob::Failed << "failed";
}

void tst_ImageConvertJob::exitCodeOne()
{
    QFETCH(QString, script);
    // The tool is looked up in a subfolder of the search directory, so the script has to be
    // written there under the tool's own name.
    QVERIFY(FakeTools::write(m_dir.path(), "image_converter/convert", script));
    platform::ToolLocator::setSearchDirectory(m_dir.path());
    QStringList events;
    ImageConvertJob job;
    const QString out = m_dir.filePath(job.getPendingName() + ".png");
    // The same path serves as object name and as second argument, so the job and the script mean
    // the same file.
    job.setObjectName(out);
    job.setArguments({ "in.png", out });
    job.setPostJobAction(new RecordingAction(&events, "success"));
    job.setPostJobFailedAction(new RecordingAction(&events, "failed"));
    QTEST(runToEnd(job), "state");
    QCOMPARE(events.size(), 1);
    QTEST(events.first(), "event");
    // The row that completes leaves its output behind in the directory shared by the tests.
    QFile::remove(out);
}

void tst_ImageConvertJob::simulatedProgress()
{
    // The tool ends once the job has ticked once: a tick is seen however slow the machine.
    const QString ticked = m_dir.filePath("ticked");
    QVERIFY(
        FakeTools::write(m_dir.path(), "image_converter/convert", FakeTools::waitForFile(ticked)));
    platform::ToolLocator::setSearchDirectory(m_dir.path());
    ImageConvertJob job;
    QList<double> progress;
    connect(&job, &AbstractJob::progressUpdated, this, [&](double p) {
        progress << p;
        // The first tick creates the file the script waits for, so the script can't end before a
        // tick was reported. The values are then 0, 1 and perhaps more single steps on a slow
        // machine, and finally 100.
        if (p == 1.0)
            QFile(ticked).open(QIODevice::WriteOnly);
    });
    QCOMPARE(runToEnd(job), AbstractJob::Completed);
    QVERIFY2(progress.size() >= 3, qPrintable(QString::number(progress.size())));
    QCOMPARE(progress.first(), 0.0);
    QCOMPARE(progress.last(), 100.0);
    for (int i = 1; i < progress.size() - 1; ++i)
        QCOMPARE(progress.at(i), double(i));
}

void tst_ImageConvertJob::realConversionAndThumbnail()
{
    const QString src = m_dir.filePath("src.png");
    QVERIFY(testsupport::MediaFactory::makeImage(src, 320, 240));

    ImageConvertJob convert;
    const QString out = m_dir.filePath(convert.getPendingName() + ".jpg");
    convert.setObjectName(out);
    convert.setArguments({ src, "-resize", "64x48", out });
    QCOMPARE(runToEnd(convert), AbstractJob::Completed);
    // 320x240 and 64x48 have the same proportions, so the result fills the requested size exactly.
    QCOMPARE(QImage(out).size(), QSize(64, 48));

    const QString thumb = m_dir.filePath("thumb.png");
    ImageConvertJob job;
    job.setHighPriority(true);
    job.generateThumbnail(src, thumb);
    // generateThumbnail() starts the job by itself: it is Running without a call to start().
    QCOMPARE(job.jobState(), AbstractJob::Running);
    // Blocks without the event loop. The state is checked straight afterwards, so it has to be set
    // while the process is being waited for.
    QVERIFY(job.waitForFinished(120000));
    QCOMPARE(job.jobState(), AbstractJob::Completed);
    // The picture is fitted into 130x84 with its proportions kept. The height limits it: 84 / 240
    // is 0.35, less than 130 / 320, and 0.35 times 320 gives 112.
    QCOMPARE(QImage(thumb).size(), QSize(112, 84));
}

// The suffix promises a PNG but the content is plain text. The real tool writes nothing, so the
// rule that forgives exit code 1 for a written output doesn't apply.
void tst_ImageConvertJob::unreadableInputFails()
{
    const QString src = m_dir.filePath("text.png");
    QFile f(src);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not an image\n");
    f.close();
    ImageConvertJob job;
    const QString out = m_dir.filePath(job.getPendingName() + ".jpg");
    job.setObjectName(out);
    job.setArguments({ src, out });
    QCOMPARE(runToEnd(job), AbstractJob::Failed);
    QVERIFY(!QFile::exists(out));
}

// A drawing saved under a picture's name, pointing at another local picture: read by its
// content, the tool would draw that picture into the thumbnail.
void tst_ImageConvertJob::contentNeverPicksTheCoder()
{
    platform::ToolLocator::setSearchDirectory(QString());
    const QString secret = m_dir.filePath("secret.png");
    QImage red(40, 40, QImage::Format_RGB32);
    // The red picture is as large as the drawing and would cover it completely, so a red centre
    // means it was drawn, while the white rectangle alone would leave the centre white.
    red.fill(Qt::red);
    QVERIFY(red.save(secret));
    const QString fake = m_dir.filePath("drawing-as.png");
    QFile file(fake);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                              "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"40\" "
                              "height=\"40\"><rect width=\"40\" height=\"40\" fill=\"white\"/>"
                              "<image xlink:href=\"%1\" x=\"0\" y=\"0\" width=\"40\" "
                              "height=\"40\"/></svg>")
                   .arg(secret)
                   .toUtf8());
    file.close();

    const QString out = m_dir.filePath("drawing-thumb.png");
    ImageConvertJob job;
    // The list names the input with the "PNG:" prefix, so the tool reads it as a PNG and fails on
    // the drawing's text.
    job.setArguments(ImageConvertJob::thumbnailArguments(fake, out));
    const AbstractJob::JobState state = runToEnd(job);
    const QImage thumbnail(out);
    // Looked at before the state, so if a thumbnail was made after all, the test reports the red
    // picture first and not merely an unexpected state.
    if (!thumbnail.isNull())
        QVERIFY(thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() / 2) != Qt::red);
    QCOMPARE(state, AbstractJob::Failed);
}

QTEST_GUILESS_MAIN(tst_ImageConvertJob)
#include "tst_ImageConvertJob.moc"
