/*
 * Checks that ImageProbe gets a picture's width and height from the identify tool and refuses what
 * it should not read. Real pictures go through the installed tool; the other cases use a script in
 * its place, found through ToolLocator's search directory, with a chosen output, exit code or
 * delay. In each case the test calls probe(), which blocks, and then reads getImageSize(), which
 * stays 0 by 0 unless a usable answer came.
 */
#include "media/ImageProbe.h"

#include "platform/ToolLocator.h"
#include "tests/support/FakeTools.h"
#include "tests/support/MediaFactory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::FakeTools;
using testsupport::MediaFactory;

class tst_ImageProbe : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each row and undoes the search directory of the test before it; otherwise the
    // real pictures would be answered by a script.
    void init() { platform::ToolLocator::setSearchDirectory(QString()); }

    void realImages_data();
    void realImages();
    void namesAreNeverReadAsBuiltInImages();
    void refusesFilesThatAreNotImages_data();
    void refusesFilesThatAreNotImages();
    void onlySupportedPicturesAreProbed_data();
    void onlySupportedPicturesAreProbed();
    void scriptedAnswers_data();
    void scriptedAnswers();
    void slowRunFails();
    void sizeIsReadWithoutRendering();

private:
    QTemporaryDir m_dir;
};

void tst_ImageProbe::realImages_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("png") << "still.png";
    QTest::newRow("jpeg") << "still.jpg";
    // Half a second of video gives several frames, and the size must come from the first alone.
    QTest::newRow("animated gif: first frame") << "anim.gif";
}

void tst_ImageProbe::realImages()
{
    QFETCH(QString, name);
    const QString path = m_dir.filePath(name);
    if (name.endsWith(".gif"))
        QVERIFY(MediaFactory::makeVideo(path, 0.5, 64, 48, false));
    else
        QVERIFY(MediaFactory::makeImage(path, 64, 48));
    ImageProbe probe;
    QSignalSpy finished(&probe, &ImageProbe::process_finished);
    QVERIFY(probe.probe(path, 30000));
    QCOMPARE(probe.getImageSize(), QSize(64, 48));
    QCOMPARE(finished.count(), 1);
}

void tst_ImageProbe::namesAreNeverReadAsBuiltInImages()
{
    // Read as the tool's built-in image, "xc:red" would be one red pixel.
    QVERIFY(MediaFactory::makeImage(m_dir.filePath("still-for-xc.png"), 64, 48));
    // The colon and what precedes it belong to the file's name, and the size of 64 by 48 shows
    // that the file was opened.
    QVERIFY(QFile::copy(m_dir.filePath("still-for-xc.png"), m_dir.filePath("xc:red.png")));
    const QString previous = QDir::currentPath();
    // The name is passed relative to this directory, as a full path would not begin with "xc:".
    // The old directory is put back before the result is checked, because a failed check returns
    // at once.
    QDir::setCurrent(m_dir.path());
    ImageProbe probe;
    const bool ok = probe.probe("xc:red.png", 30000);
    QDir::setCurrent(previous);
    QVERIFY(ok);
    QCOMPARE(probe.getImageSize(), QSize(64, 48));
}

// Each row is saved with the suffix .png, so the name passes and the content has to be what is
// refused.
void tst_ImageProbe::refusesFilesThatAreNotImages_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("text") << QByteArray("not an image\n");
    // Read by its content as a drawing, it would be a 40 by 40 picture.
    QTest::newRow("drawing under a picture's name")
        << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">"
                      "<rect width=\"40\" height=\"40\" fill=\"red\"/></svg>");
}

void tst_ImageProbe::refusesFilesThatAreNotImages()
{
    // The real identify exits with 1 here and prints nothing.
    QFETCH(QByteArray, content);
    const QString path = m_dir.filePath(QTest::currentDataTag() + QString(".png"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    // Closed by hand so that the content is on disk before another process reads it.
    f.close();
    ImageProbe probe;
    // Exit code 1 without any output is a failure; the same code with a size printed counts as
    // success in scriptedAnswers().
    QVERIFY(!probe.probe(path, 30000));
    QCOMPARE(probe.getImageSize(), QSize(0, 0));
}

void tst_ImageProbe::onlySupportedPicturesAreProbed_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("no suffix") << "still";
    QTest::newRow("another suffix") << "still.txt";
}

void tst_ImageProbe::onlySupportedPicturesAreProbed()
{
    // A stand-in that would answer for anything: it must not even be started.
    QFETCH(QString, name);
    // The doubled backslashes leave \n for the shell's printf, which prints 64 and 48 on lines of
    // their own. Had the script run, the size would not be 0 by 0.
    QVERIFY(FakeTools::write(m_dir.path(), "image_converter/identify", "printf '64\\n48\\n'"));
    platform::ToolLocator::setSearchDirectory(m_dir.path());
    ImageProbe probe;
    QVERIFY(!probe.probe(m_dir.filePath(name), 3000));
    QCOMPARE(probe.getImageSize(), QSize(0, 0));
}

void tst_ImageProbe::scriptedAnswers_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QSize>("size");
    QTest::newRow("exit 0") << "printf '640\\n480\\n'" << true << QSize(640, 480);
    // An exit code of 1 does not discard the size if one was printed, whereas 2 fails whatever the
    // output.
    QTest::newRow("exit 1 with an answer is a warning")
        << "printf '640\\n480\\n'; exit 1" << true << QSize(640, 480);
    // The output has one width and one height for each frame, so four lines mean two frames and
    // the first two lines are used.
    QTest::newRow("several frames: the first counts")
        << "printf '32\\n16\\n64\\n48\\n'" << true << QSize(32, 16);
    QTest::newRow("exit 2") << "printf '640\\n480\\n'; exit 2" << false << QSize(0, 0);
    // A height with no line feed after it is not taken, yet probe() returns true. A caller
    // therefore has to look at the size as well as at the result.
    QTest::newRow("exit 0 without the last line feed")
        << "printf '640\\n480'" << true << QSize(0, 0);
}

void tst_ImageProbe::scriptedAnswers()
{
    QFETCH(QString, script);
    QVERIFY(FakeTools::write(m_dir.path(), "image_converter/identify", script));
    platform::ToolLocator::setSearchDirectory(m_dir.path());
    ImageProbe probe;
    QTEST(probe.probe(m_dir.filePath("x.png"), 3000), "ok");
    QTEST(probe.getImageSize(), "size");
}

void tst_ImageProbe::slowRunFails()
{
    // With exec there is no shell left between the probe and sleep, so stopping the child stops
    // the sleep too.
    QVERIFY(FakeTools::write(m_dir.path(), "image_converter/identify", "exec sleep 60"));
    platform::ToolLocator::setSearchDirectory(m_dir.path());
    ImageProbe probe;
    QVERIFY(!probe.probe(m_dir.filePath("x.png"), 200));
    // The return value is the same for every failure; timedOut() is what tells a slow tool from
    // one that refused the file.
    QVERIFY(probe.timedOut());
}

void tst_ImageProbe::sizeIsReadWithoutRendering()
{
    // A stand-in that notes what it was asked. Pinged, identify reads the size from the file's
    // header; without it, it renders the whole picture first (seconds for a large drawing).
    const QString asked = m_dir.filePath("asked");
    // The script writes each argument followed by a NUL byte, so that spaces or line feeds in a
    // path cannot be mistaken for separators, then answers 64 by 48. Only %1 is filled in by
    // arg(); the %s is left for the shell.
    QVERIFY(FakeTools::write(m_dir.path(), "image_converter/identify",
        QString("printf '%s\\0' \"$@\" > '%1'; printf '64\\n48\\n'").arg(asked)));
    platform::ToolLocator::setSearchDirectory(m_dir.path());
    ImageProbe probe;
    QVERIFY(probe.probe(m_dir.filePath("drawing.svg"), 10000));
    QCOMPARE(probe.getImageSize(), QSize(64, 48));
    QFile file(asked);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList arguments;
    for (const QByteArray &argument : file.readAll().split('\0'))
        arguments << QString::fromUtf8(argument);
    // The NUL after the last argument makes split() return one empty piece at the end, which is no
    // argument.
    arguments.removeLast();
    // The option holds for the files named after it.
    QVERIFY2(arguments.size() >= 2, qPrintable(arguments.join(' ')));
    QVERIFY2(arguments.indexOf("-ping") >= 0, qPrintable(arguments.join(' ')));
    QVERIFY(arguments.last().contains("drawing.svg"));
    // Finding -ping is not enough: it has to stand before the file name, which is the last
    // argument.
    QVERIFY(arguments.indexOf("-ping") < arguments.size() - 1);
}

QTEST_GUILESS_MAIN(tst_ImageProbe)
#include "tst_ImageProbe.moc"
