#include "player/WaveformFeed.h"

#include "platform/ToolLocator.h"
#include "tests/support/FakeTools.h"
#include "tests/support/FileClock.h"
#include "tests/support/MediaFactory.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::FakeTools;
using testsupport::MediaFactory;

// The peaks the feed sends for a file, and the peaks it keeps for the next load of that file.
class tst_WaveformFeed : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Half a second of a sine tone as a 16-bit WAV, made once: two tones of the same length are
    // files of the same size.
    QString tone(int frequency, double volume)
    {
        const QString path = m_dir.filePath(QString("tone %1.wav").arg(frequency));
        if (!QFileInfo::exists(path)
            && !MediaFactory::runFfmpeg(
                { "-f", "lavfi", "-i", QString("sine=frequency=%1:duration=0.5").arg(frequency),
                    "-af", QString("volume=%1").arg(volume), "-c:a", "pcm_s16le", path }))
            return QString();
        return path;
    }

    // Loads path in a feed of its own and gives the peaks it sent, low and high interleaved;
    // empty when the feed found none.
    static QVector<int> peaksOf(const QString &path)
    {
        QVector<int> values;
        bool done = false;
        bool ok = false;
        WaveformFeed feed(
            [&](const QJsonObject &message) {
                if (message.value("type").toString() != "peaks")
                    return;
                values.resize(2 * message.value("first").toInt());
                for (const QJsonValue &value : message.value("values").toArray())
                    values.append(value.toInt());
                if (message.value("done").toBool()) {
                    done = true;
                    ok = message.value("ok").toBool();
                }
            },
            nullptr);
        feed.load(path);
        if (!QTest::qWaitFor([&done] { return done; }, 60000))
            qWarning() << "no peaks came for" << path;
        return ok ? values : QVector<int>();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void cleanup() { platform::ToolLocator::setSearchDirectory(QString()); }

    // Opened again, a file the feed has read is drawn from what it kept: not even a broken
    // ffmpeg is asked.
    void keepsThePeaksOfAFileItRead()
    {
        const QString path = tone(440, 1.0);
        QVERIFY(!path.isEmpty());
        const QVector<int> first = peaksOf(path);
        QVERIFY(!first.isEmpty());
        QTemporaryDir tools;
        QVERIFY(FakeTools::write(tools.path(), "ffmpeg", "exit 1\n"));
        platform::ToolLocator::setSearchDirectory(tools.path());
        QCOMPARE(peaksOf(path), first);
    }

    // A recording replaced under its name, even by one of the same size with the old
    // modification time put back, is drawn from its own samples, not from the peaks kept for
    // the one before.
    void aReplacedFileGetsItsOwnPeaks_data()
    {
        QTest::addColumn<bool>("moveOver");
        QTest::newRow("written over in place") << false;
        QTest::newRow("moved over") << true;
    }
    void aReplacedFileGetsItsOwnPeaks()
    {
        QFETCH(bool, moveOver);
        const QString loud = tone(440, 1.0);
        const QString quiet = tone(880, 0.3);
        QVERIFY(!loud.isEmpty() && !quiet.isEmpty());
        QCOMPARE(QFileInfo(quiet).size(), QFileInfo(loud).size());
        const QVector<int> quietPeaks = peaksOf(quiet);
        QVERIFY(!quietPeaks.isEmpty());

        const QString path = m_dir.filePath(QString("%1.wav").arg(QTest::currentDataTag()));
        QVERIFY(QFile::copy(loud, path));
        const QVector<int> before = peaksOf(path);
        QVERIFY(!before.isEmpty());
        QVERIFY(before != quietPeaks);
        QVERIFY(testsupport::replaceKeepingTime(path, quiet, moveOver));
        QCOMPARE(peaksOf(path), quietPeaks);
    }
};

QTEST_GUILESS_MAIN(tst_WaveformFeed)
#include "tst_WaveformFeed.moc"
