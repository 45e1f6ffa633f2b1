#include "player/PreviewCopy.h"

#include "media/FFProbe.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeTools.h"
#include "tests/support/FileClock.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/PostedEvents.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::FakeTools;
using testsupport::MediaFactory;

class tst_PreviewCopy : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Runs make() and waits for its answer; "(none)" when it never came.
    QString makeAndWait(const QString &source, QObject *context = nullptr)
    {
        QObject own;
        QString answer = QStringLiteral("(none)");
        PreviewCopy::make(
            source, context ? context : &own, [&answer](QString path) { answer = path; });
        if (!QTest::qWaitFor([&answer] { return answer != QLatin1String("(none)"); }, 60000))
            qWarning() << "no answer from the preview copy";
        return answer;
    }

    static QString codecOf(const QString &path)
    {
        FFProbe probe;
        return probe.probe(path, 10000) ? probe.getMediaInfo().audio.codecName : QString();
    }

    // Half a second of a sine tone as AC3, made once: two tones of the same length are files of
    // the same size.
    QString tone(int frequency, double volume)
    {
        const QString path = m_dir.filePath(QString("tone %1.ac3").arg(frequency));
        if (!QFileInfo::exists(path)
            && !MediaFactory::runFfmpeg(
                { "-f", "lavfi", "-i", QString("sine=frequency=%1:duration=0.5").arg(frequency),
                    "-af", QString("volume=%1").arg(volume), path }))
            return QString();
        return path;
    }

    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QStringList partials()
    {
        const QDir cache(QFileInfo(PreviewCopy::copyPath("/x/y.wma")).absolutePath());
        return cache.entryList({ "*.part" }, QDir::Files);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void cleanup() { platform::ToolLocator::setSearchDirectory(QString()); }

    void isNeeded_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("needed");
        QTest::newRow("wma") << "/m/Song.WMA" << true;
        QTest::newRow("ac3") << "/m/Song.ac3" << true;
        QTest::newRow("mp3") << "/m/Song.mp3" << false;
        QTest::newRow("flac") << "/m/Song.flac" << false;
    }
    void isNeeded()
    {
        QFETCH(QString, path);
        QTEST(PreviewCopy::isNeeded(path), "needed");
    }

    void makesAPlayableCopyOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("wma") << "Song.wma";
        QTest::newRow("ac3") << "Song.ac3";
    }
    void makesAPlayableCopyOnce()
    {
        QFETCH(QString, name);
        const QString source = m_dir.filePath(name);
        QVERIFY(MediaFactory::makeAudio(source, 2.0));
        const QString copy = makeAndWait(source);
        QCOMPARE(copy, PreviewCopy::copyPath(source));
        QCOMPARE(codecOf(copy), QString("mp3"));

        // A second request finds the copy: even a broken ffmpeg is not asked again.
        QTemporaryDir tools;
        QVERIFY(FakeTools::write(tools.path(), "ffmpeg", "exit 1\n"));
        platform::ToolLocator::setSearchDirectory(tools.path());
        QCOMPARE(makeAndWait(source), copy);
    }

    void sameNameElsewhereGetsItsOwnCopy()
    {
        QDir(m_dir.path()).mkpath("a");
        QDir(m_dir.path()).mkpath("b");
        const QString first = m_dir.filePath("a/Track.ac3");
        const QString second = m_dir.filePath("b/Track.ac3");
        QVERIFY(MediaFactory::makeAudio(first, 1.0, 44100));
        QVERIFY(MediaFactory::makeAudio(second, 3.0, 48000));
        const QString firstCopy = makeAndWait(first);
        const QString secondCopy = makeAndWait(second);
        QVERIFY(!firstCopy.isEmpty());
        QVERIFY(!secondCopy.isEmpty());
        QVERIFY(firstCopy != secondCopy);
        FFProbe probe;
        QVERIFY(probe.probe(secondCopy, 10000));
        QCOMPARE(int(probe.getMediaInfo().format.duration + 0.5), 3);
    }

    // A recording replaced under its name, even by one of the same size with the old
    // modification time put back, is played through a copy of its own: the copy of the one
    // before, kept in the cache folder, is not taken for it.
    void aReplacedFileGetsItsOwnCopy_data()
    {
        QTest::addColumn<bool>("moveOver");
        QTest::newRow("written over in place") << false;
        QTest::newRow("moved over") << true;
    }
    void aReplacedFileGetsItsOwnCopy()
    {
        QFETCH(bool, moveOver);
        const QString loud = tone(440, 1.0);
        const QString quiet = tone(880, 0.3);
        QVERIFY(!loud.isEmpty() && !quiet.isEmpty());
        QCOMPARE(QFileInfo(quiet).size(), QFileInfo(loud).size());
        const QByteArray quietCopy = bytesOf(makeAndWait(quiet));
        QVERIFY(!quietCopy.isEmpty());

        const QString source = m_dir.filePath(QString("%1.ac3").arg(QTest::currentDataTag()));
        QVERIFY(QFile::copy(loud, source));
        const QByteArray before = bytesOf(makeAndWait(source));
        QVERIFY(!before.isEmpty());
        QVERIFY(before != quietCopy);
        QVERIFY(testsupport::replaceKeepingTime(source, quiet, moveOver));
        QVERIFY(bytesOf(makeAndWait(source)) == quietCopy);
    }

    // A relative name that ffmpeg would read as its concat protocol is copied as the file itself:
    // the protocol would look for "a.ac3" and "b.ac3", which do not exist.
    void relativeNameThatLooksLikeAProtocol()
    {
        QVERIFY(QDir(m_dir.path()).mkpath("protocol"));
        QVERIFY(MediaFactory::makeAudio(m_dir.filePath("protocol/concat:a.ac3|b.ac3"), 3.0));
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.filePath("protocol")));
        const QString copy = makeAndWait("concat:a.ac3|b.ac3");
        QDir::setCurrent(previous);
        QVERIFY(!copy.isEmpty());
        FFProbe probe;
        QVERIFY(probe.probe(copy, 10000));
        QCOMPARE(int(probe.getMediaInfo().format.duration + 0.5), 3);
    }

    void failedCopyLeavesNothing_data()
    {
        QTest::addColumn<QString>("fakeFfmpeg");
        QTest::newRow("not audio") << QString();
        // Writes a part and then fails: the part is not taken for a copy.
        QTest::newRow("ffmpeg fails midway")
            << "for last in \"$@\"; do :; done\nhead -c 3000 /dev/zero > \"$last\"\nexit 1\n";
        QTest::newRow("ffmpeg cannot start") << "#!/no/such/interpreter\n";
    }
    void failedCopyLeavesNothing()
    {
        QFETCH(QString, fakeFfmpeg);
        QTemporaryDir tools;
        const QString source = m_dir.filePath(QString("broken%1.wma").arg(QTest::currentDataTag()));
        if (fakeFfmpeg.isEmpty()) {
            QVERIFY(MediaFactory::makeGarbage(source));
        } else {
            QVERIFY(MediaFactory::makeAudio(source, 1.0));
            QVERIFY(FakeTools::write(tools.path(), "ffmpeg", fakeFfmpeg));
            platform::ToolLocator::setSearchDirectory(tools.path());
        }
        QCOMPARE(makeAndWait(source), QString());
        QVERIFY(!QFile::exists(PreviewCopy::copyPath(source)));
        QTRY_VERIFY(partials().isEmpty());
    }

    void goneContextGetsNoAnswer()
    {
        const QString source = m_dir.filePath("slow.wma");
        QVERIFY(MediaFactory::makeAudio(source, 1.0));
        QTemporaryDir tools;
        QVERIFY(FakeTools::write(
            tools.path(), "ffmpeg", FakeTools::writeToLastArgument() + "exec sleep 30\n"));
        platform::ToolLocator::setSearchDirectory(tools.path());
        bool answered = false;
        auto *context = new QObject;
        PreviewCopy::make(source, context, [&answered](QString) { answered = true; });
        QTRY_VERIFY(!partials().isEmpty());
        delete context;
        QTRY_VERIFY(partials().isEmpty());
        // The copy ends with its context: an answer it still sent would be on its way already.
        QVERIFY(testsupport::postedEventsDelivered());
        QVERIFY(!answered);
        QVERIFY(!QFile::exists(PreviewCopy::copyPath(source)));
    }
};

QTEST_MAIN(tst_PreviewCopy)
#include "tst_PreviewCopy.moc"
