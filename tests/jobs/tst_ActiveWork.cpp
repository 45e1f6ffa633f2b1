#include "jobs/ActiveWork.h"
#include "jobs/EnhancerMode.h"
#include "jobs/FfmpegJob.h"
#include "jobs/IConvertRecord.h"
#include "jobs/JobManager.h"
#include "jobs/LoudnorMmode.h"
#include "jobs/RnnoiseMode.h"
#include "tests/support/FakeAVRecord.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/PostedEvents.h"
#include "tests/support/ProcessTable.h"

#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <memory>

using testsupport::FakeAVRecord;
using testsupport::MediaFactory;
using testsupport::ProcessTable;

namespace {

// The program's running children named ffmpeg.
int runningFfmpegs()
{
    int count = 0;
    for (qint64 pid : ProcessTable::ownChildren()) {
        if (ProcessTable::isRunning(pid) && ProcessTable::commandName(pid) == "ffmpeg")
            ++count;
    }
    return count;
}

} // namespace

// The one question "is anything at work?" and the one stop, over the job queue and the steps
// that run beside it.
class tst_ActiveWork : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_fifo;
    QString m_longVoice;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // An input nobody ever writes: ffmpeg waits on it for as long as it is let.
        m_fifo = path("never.wav");
        QCOMPARE(mkfifo(QFile::encodeName(m_fifo).constData(), 0600), 0);
        // Long enough that denoising it takes seconds after the extraction.
        m_longVoice = path("voice.wav");
        QVERIFY(MediaFactory::makeAudio(m_longVoice, 900.0, 48000, 1));
    }
    void init() { QVERIFY(!ActiveWork::any()); }

    void nothingAtWork()
    {
        LoudnorMmode idle;
        QVERIFY(!ActiveWork::any());
        ActiveWork::stopAll();
        QVERIFY(!ActiveWork::any());
    }

    void queuedJobIsWork()
    {
        auto *job = new FfmpegJob;
        job->setArguments({ "-i", m_fifo, "-f", "null", "-" });
        job->setWaiting();
        QPointer<FfmpegJob> watched(job);
        JobManager::instance()->addJob(job);
        QVERIFY(ActiveWork::any());
        ActiveWork::stopAll();
        QVERIFY(!ActiveWork::any());
        QVERIFY(watched.isNull());
    }

    void levellingPassIsWork()
    {
        LoudnorMmode loudness;
        QSignalSpy finished(&loudness, &LoudnorMmode::finish);
        // Long enough that the pass is still levelling when it is stopped.
        loudness.setFilePath(m_longVoice, path("voice_loud.wav"));
        loudness.start();
        QTRY_COMPARE(runningFfmpegs(), 1);
        QVERIFY(ActiveWork::any());
        QVERIFY(!JobManager::instance()->hasActiveJobs());
        ActiveWork::stopAll();
        QVERIFY(!ActiveWork::any());
        // Its ffmpeg has ended when the stop returns, and a stopped pass reports nothing.
        QCOMPARE(runningFfmpegs(), 0);
        QVERIFY(testsupport::postedEventsDelivered());
        QCOMPARE(finished.count(), 0);
        QVERIFY(!QFile::exists(path("voice_loud.wav")));
    }

    void denoisingIsWork()
    {
        FakeAVRecord item(m_longVoice, 900);
        const QString output = path("voice_out.wav");
        auto *thread = new RnnoiseMode(m_longVoice, output, &item);
        QSignalSpy results(thread, &DenoiseThread::sRunState);
        thread->start();
        // Past the extraction, nothing is left in the job queue while the thread denoises.
        QTRY_VERIFY_WITH_TIMEOUT(thread->driver()->jobState() == AbstractJob::Completed, 60000);
        QVERIFY(thread->isRunning());
        QVERIFY(!JobManager::instance()->hasActiveJobs());
        QVERIFY(ActiveWork::any());

        ActiveWork::stopAll();
        QVERIFY(thread->isFinished());
        QVERIFY(!ActiveWork::any());
        // The thread has ended: a result it sent would be on its way already.
        QVERIFY(testsupport::postedEventsDelivered());
        QCOMPARE(results.count(), 0);
        QVERIFY(!QFile::exists(output));
        delete thread;
    }
};

QTEST_GUILESS_MAIN(tst_ActiveWork)
#include "tst_ActiveWork.moc"
