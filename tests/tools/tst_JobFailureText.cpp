/*
 * Checks how the log of an ffmpeg run is cut down to one telling line and to a cause code, and how
 * such a code becomes a sentence for the user. The table hands whole logs to an FfmpegJob, and
 * both lookups then read from that job. A cause is a plain int that holds either a system error
 * number such as ENOSPC or one of the program's own values such as SourceGone, with 0 for none.
 * The last test needs no job: it turns codes straight into text, with and without the German
 * translation.
 */
#include "jobs/FfmpegJob.h"
#include "jobs/JobFailureText.h"

#include <QTranslator>
#include <QtTest>

#include <cerrno>

class tst_JobFailureText : public QObject
{
    Q_OBJECT

private slots:
    void namesTheCause_data()
    {
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("text");
        // A cause the user can set right, as the system's error number; 0 for none.
        QTest::addColumn<int>("cause");
        QTest::newRow("missing input")
            << "ffmpeg -i /in/a.wav /t/x.mp3\n/in/a.wav: No such file or directory\n"
               "Failed with exit code 1\n"
            << "/in/a.wav: No such file or directory" << int(SourceGone);
        // Said of another file, the words are no word on the source.
        QTest::newRow("missing output folder")
            << "ffmpeg -i /in/a.wav /gone/x.mp3\n/gone/x.mp3: No such file or directory\n"
               "Failed with exit code 1\n"
            << "/gone/x.mp3: No such file or directory" << 0;
        // The demuxer's bracketed remark is passed over for the line that names the file. Because
        // that file is the source, the cause is SourceUnreadable.
        QTest::newRow("no media in the input")
            << "ffmpeg -i /in/a.wav /t/x.mp3\n[wav @ 0x5585] no 'data' tag found\n/in/a.wav: "
               "Invalid data found when processing input\nFailed with exit code 1\n"
            << "/in/a.wav: Invalid data found when processing input" << int(SourceUnreadable);
        // Two lines report the full disk, with a progress line between them. The later one, about
        // closing the file, is the expected text; the general "Conversion failed!" and the exit
        // code after it are skipped.
        QTest::newRow("full disk")
            << "ffmpeg -i /in/a.wav /t/x.mp3\nError writing trailer of /t/x.mp3: No space left on "
               "device\nsize=     200kB time=00:00:32.86\nError closing file /t/x.mp3: No space "
               "left on device\nConversion failed!\n\nFailed with exit code 1\n"
            << "Error closing file /t/x.mp3: No space left on device" << ENOSPC;
        QTest::newRow("output not writable") << "ffmpeg -i /in/a.wav /t/x.mp3\n/t/x.mp3: "
                                                "Permission denied\nFailed with exit code 1\n"
                                             << "/t/x.mp3: Permission denied" << EACCES;
        QTest::newRow("read-only drive")
            << "ffmpeg -i /in/a.wav /t/x.mp3\n/t/x.mp3: Read-only file system\n"
               "Failed with exit code 1\n"
            << "/t/x.mp3: Read-only file system" << EROFS;
        // An exit code of 0 does not rule out a failure: the move that follows the run can still
        // go wrong, and its line is then the text, without a cause.
        QTest::newRow("move after the run")
            << "ffmpeg -i a b\nCould not move a to b: the name was taken\nFailed with exit code 0\n"
            << "Could not move a to b: the name was taken" << 0;
        // The words alone, not said of anything, are not ffmpeg's report of a failure.
        QTest::newRow("words in a name")
            << "/in/No space left on device.wav\nFailed with exit code 1\n"
            << "/in/No space left on device.wav" << 0;
        // Neither the general line nor the exit code counts as an explanation, so the text stays
        // empty.
        QTest::newRow("nothing said") << "Conversion failed!\nFailed with exit code 1\n"
                                      << QString() << 0;
    }
    void namesTheCause()
    {
        QFETCH(QString, log);
        QFETCH(QString, text);
        QFETCH(int, cause);
        FfmpegJob job;
        // The same arguments serve all rows, even where the log shows another command, such as the
        // one writing to /gone/x.mp3.
        job.setArguments({ "-i", "/in/a.wav", "/t/x.mp3" });
        job.appendLog(log);
        QCOMPARE(jobFailureText(&job), text);
        // Both lookups must accept a missing job and answer as if nothing had been said: empty
        // text here, cause 0 below.
        QCOMPARE(jobFailureText(nullptr), QString());
        QCOMPARE(jobFailureCause(&job), cause);
        QCOMPARE(jobFailureCause(nullptr), 0);
    }

    // The causes are told in the user's language; no cause, no text.
    void causeInTheUsersLanguage()
    {
        QTranslator german;
        QVERIFY(german.load(":/ts/de.qm"));
        QCoreApplication::installTranslator(&german);
        QCOMPARE(failureCauseText(ENOSPC),
            QString("Auf dem Gerät ist kein Speicherplatz mehr verfügbar"));
        QCOMPARE(failureCauseText(EROFS), QString("Dateisystem ist nur lesbar"));
        QCOMPARE(failureCauseText(SourceGone), QString("Die Quelldatei existiert nicht mehr"));
        QCOMPARE(failureCauseText(SourceUnreadable),
            QString("Die Quelle ist beschädigt oder enthält weder Audio noch Video"));
        QCOMPARE(
            failureCauseText(SourceEmpty), QString("Aus der Quelle konnte nichts gelesen werden"));
        QCOMPARE(failureCauseText(0), QString());
        // EIO is a real error number but not one of the causes with a text, so it gives the same
        // empty string as 0.
        QCOMPARE(failureCauseText(EIO), QString());
        QCoreApplication::removeTranslator(&german);
        // With the translator removed the English wording is expected again.
        QCOMPARE(failureCauseText(EACCES), QString("Permission denied"));
    }
};

QTEST_MAIN(tst_JobFailureText)
#include "tst_JobFailureText.moc"
