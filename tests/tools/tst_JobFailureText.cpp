#include "jobs/FfmpegJob.h"
#include "tools/enhancer/JobFailureText.h"

#include <QtTest>

class tst_JobFailureText : public QObject
{
    Q_OBJECT

private slots:
    void namesTheCause_data()
    {
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing input")
            << "ffmpeg -i /in/a.wav /t/x.mp3\n/in/a.wav: No such file or directory\n"
               "Failed with exit code 1\n"
            << "/in/a.wav: No such file or directory";
        QTest::newRow("full disk")
            << "ffmpeg -i /in/a.wav /t/x.mp3\nError writing trailer of /t/x.mp3: No space left on "
               "device\nsize=     200kB time=00:00:32.86\nError closing file /t/x.mp3: No space "
               "left on device\nConversion failed!\n\nFailed with exit code 1\n"
            << "Error closing file /t/x.mp3: No space left on device";
        QTest::newRow("move after the run")
            << "ffmpeg -i a b\nCould not move a to b: the name was taken\nFailed with exit code 0\n"
            << "Could not move a to b: the name was taken";
        QTest::newRow("nothing said") << "Conversion failed!\nFailed with exit code 1\n"
                                      << QString();
    }
    void namesTheCause()
    {
        QFETCH(QString, log);
        QFETCH(QString, text);
        FfmpegJob job;
        job.appendLog(log);
        QCOMPARE(jobFailureText(&job), text);
        QCOMPARE(jobFailureText(nullptr), QString());
    }
};

QTEST_MAIN(tst_JobFailureText)
#include "tst_JobFailureText.moc"
