/*
 * Runs LoudnorMmode on short generated WAV files and checks both its signals and the files it
 * writes. Each finish signal carries the input path and then a success flag, and a QSignalSpy
 * collects them while the test waits in the event loop. The cases share one temporary folder and
 * the inputs made in initTestCase, so their outputs have different names. On every object
 * setFilePath comes before start, and one object may do several runs in turn.
 */
#include "jobs/LoudnorMmode.h"

#include "tests/support/MediaFactory.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "jobs/HelperArguments.h"
#include "platform/ToolLocator.h"
#include "platform/ToolRun.h"

using testsupport::MediaFactory;

namespace {

// ffprobe prints the first audio stream's rate as a bare number. If it prints nothing usable the
// result is 0, which matches neither expected rate.
int sampleRateOf(const QString &path)
{
    QProcess probe;
    probe.start(platform::ToolLocator::ffprobe(),
        { "-v", "error", "-select_streams", "a:0", "-show_entries", "stream=sample_rate", "-of",
            "default=noprint_wrappers=1:nokey=1", path });
    probe.waitForFinished(30000);
    return probe.readAllStandardOutput().trimmed().toInt();
}

} // namespace

class tst_LoudnorMmode : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The two inputs differ in sample rate, so a run that kept the first one's rate would show
        // in the second output.
        QVERIFY(MediaFactory::makeAudio(path("a.wav"), 2.0, 44100, 2));
        QVERIFY(MediaFactory::makeAudio(path("b.wav"), 2.0, 22050, 1));
    }

    void runsReportTheirOwnInput()
    {
        LoudnorMmode loudness;
        QSignalSpy finished(&loudness, &LoudnorMmode::finish);

        loudness.setFilePath(path("a.wav"), path("a_loud.wav"));
        loudness.start();
        // A second start while the first run goes on starts nothing.
        loudness.start();
        QVERIFY(finished.wait(60000));

        loudness.setFilePath(path("b.wav"), path("b_loud.wav"));
        loudness.start();
        // Had the repeated start caused a run of its own, its signal could make up the count of 2,
        // but with a.wav where b.wav is expected below.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 60000);

        QCOMPARE(finished.at(0).at(0).toString(), path("a.wav"));
        QCOMPARE(finished.at(0).at(1).toBool(), true);
        QCOMPARE(finished.at(1).at(0).toString(), path("b.wav"));
        QCOMPARE(finished.at(1).at(1).toBool(), true);
        // The loudness pass keeps each input's sample rate.
        QCOMPARE(sampleRateOf(path("a_loud.wav")), 44100);
        QCOMPARE(sampleRateOf(path("b_loud.wav")), 22050);
    }

    // Handed over through a pipe, the file is levelled to the same bytes as when ffmpeg reads
    // it itself.
    void pipedPassWritesWhatAFileRunWrites()
    {
        LoudnorMmode loudness;
        QSignalSpy finished(&loudness, &LoudnorMmode::finish);
        QSignalSpy progress(&loudness, &LoudnorMmode::sProgress);
        loudness.setFilePath(path("a.wav"), path("a_piped.wav"));
        loudness.start();
        QVERIFY(finished.wait(60000));
        QVERIFY(finished.at(0).at(1).toBool());
        QCOMPARE(progress.last().at(0).toDouble(), 100.0);
        const platform::ToolResult direct = platform::ToolRun::run(platform::ToolLocator::ffmpeg(),
            loudnormArguments(path("a.wav"), path("a_direct.wav")), 60000);
        QVERIFY(direct.succeeded());
        QFile piped(path("a_piped.wav"));
        QFile file(path("a_direct.wav"));
        QVERIFY(piped.open(QIODevice::ReadOnly) && file.open(QIODevice::ReadOnly));
        // Two empty files would compare equal too, so the size is checked before the bytes.
        QVERIFY(piped.size() > 44);
        QVERIFY(piped.readAll() == file.readAll());
    }

    // A failed run must still emit finish, with false, and leave the same object able to do the
    // next one.
    void failureThenSuccess()
    {
        LoudnorMmode loudness;
        QSignalSpy finished(&loudness, &LoudnorMmode::finish);
        loudness.setFilePath(path("missing.wav"), path("missing_loud.wav"));
        loudness.start();
        QVERIFY(finished.wait(60000));
        loudness.setFilePath(path("a.wav"), path("a_again.wav"));
        loudness.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 60000);
        QCOMPARE(finished.at(0).at(0).toString(), path("missing.wav"));
        QCOMPARE(finished.at(0).at(1).toBool(), false);
        QCOMPARE(finished.at(1).at(0).toString(), path("a.wav"));
        QCOMPARE(finished.at(1).at(1).toBool(), true);
        QVERIFY(QFile::exists(path("a_again.wav")));
    }
};

QTEST_GUILESS_MAIN(tst_LoudnorMmode)
#include "tst_LoudnorMmode.moc"
