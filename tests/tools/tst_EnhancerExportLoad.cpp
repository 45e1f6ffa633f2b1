// Export All of a long list on the audio enhancer page with every run slot of the job queue
// busy, one source deleted while the run is under way: every row ends finished or failed with a
// reason, and the output folder holds whole files of the finished rows and nothing else. The
// rows' enhancement dialogs are the stand-in over the real engine.
#include "EnhancerStandIn.h"

#include "core/Database.h"
#include "core/StoragePath.h"
#include "core/ui/FileDialogs.h"
#include "jobs/ActiveWork.h"
#include "jobs/EnhancerMode.h"
#include "jobs/JobManager.h"
#include "media/FFProbe.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/RecordingMainWindow.h"
#include "tests/support/RunSlotHolder.h"
#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "tools/enhancer/AVEnhancerListWidget.h"
#include "tools/enhancer/AVEnhancerPage.h"
#include "widgets/StdIconDropdown.h"
#include "widgets/StdLabel.h"

#include <QDir>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using testsupport::MediaFactory;

class tst_EnhancerExportLoad : public QObject
{
    Q_OBJECT

private:
    static constexpr int Rows = 20;
    static constexpr double Seconds = 3.0;
    static constexpr int EndTimeoutMs = 480000;

    QTemporaryDir m_dir;
    QString m_out;
    QStringList m_sources;
    std::unique_ptr<testsupport::RecordingMainWindow> m_window;
    std::unique_ptr<AVEnhancerPage> m_page;

    AVEnhancerListWidget *list() const
    {
        return m_page->findChild<AVEnhancerListWidget *>("enhancerListWidget");
    }

    // The denoising threads of the rows' runs, waited for at the end.
    mutable QList<QPointer<QObject>> m_threads;

    // The extraction job of the row's latest enhancement, or null once the run has gone.
    const AbstractJob *extractionOf(AVEnhancerListItemWidget *row) const
    {
        const QList<AudioEnhancementRun *> runs
            = row->findChildren<AudioEnhancementRun *>(QString(), Qt::FindDirectChildrenOnly);
        if (runs.isEmpty() || !runs.last()->thread())
            return nullptr;
        m_threads << runs.last()->thread();
        return JobManager::instance()->job(runs.last()->thread()->driver()->jobId());
    }

    bool threadsGone() const
    {
        for (const QPointer<QObject> &thread : m_threads)
            if (thread)
                return false;
        return EnhancerStandIn::ownThreadsGone();
    }

    bool allExtractionsWaiting() const
    {
        for (int i = 0; i < list()->count(); ++i) {
            const AbstractJob *job = extractionOf(list()->rowAt(i));
            if (!job || job->jobState() != AbstractJob::Waiting)
                return false;
        }
        return true;
    }

    // Every row still listed has failed; the finished ones have left the list.
    bool everyRowEnded() const
    {
        for (int i = 0; i < list()->count(); ++i)
            if (list()->rowAt(i)->rowState() != AbstractJob::Failed)
                return false;
        return true;
    }

    static MediaInfo probed(const QString &path)
    {
        FFProbe probe;
        return probe.probe(path, 10000) ? probe.getMediaInfo() : MediaInfo();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QStringList suffixes { "wav", "mp3", "flac" };
        for (int i = 0; i < Rows; ++i) {
            m_sources << m_dir.filePath(
                QString("take%1.%2").arg(i + 1, 2, 10, QChar('0')).arg(suffixes.at(i % 3)));
            QVERIFY(MediaFactory::makeAudio(m_sources.last(), Seconds, 44100, 1 + i % 2));
        }
        m_out = m_dir.filePath("out");
        QVERIFY(QDir().mkpath(m_out));
        Config::instance()->setEnhancerSetting(false, false);
        StoragePath::setOutputDir(m_out);
        Database::instance()->clearConvertHistory(Database::Enhancer);
        EnhancerStandIn::install();
        m_window = std::make_unique<testsupport::RecordingMainWindow>();
        m_page = std::make_unique<AVEnhancerPage>();
        m_page->resize(1100, 640);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }

    void cleanupTestCase()
    {
        m_page.reset();
        QTRY_VERIFY_WITH_TIMEOUT(threadsGone(), 60000);
        EnhancerStandIn::uninstall();
        ActiveWork::stopAll();
        m_window.reset();
        FileDialogs::clearAnswers();
    }

    void everyRowEndsWholeWithASourceDeletedMidRun()
    {
        FileDialogs::setNextOpenFiles(m_sources);
        m_page->findChild<QPushButton *>("btnAddFiles")->click();
        QTRY_COMPARE_WITH_TIMEOUT(list()->count(), Rows, 120000);
        m_page->findChild<StdIconDropdown *>("outputformat_cBox")->setCurrentText("MP3");

        // The run slots are held until every row's extraction waits in the queue, so the
        // queue then runs three at once. As soon as it starts the first one, the source of a row
        // whose extraction is still ahead goes away: jobs start only on this thread.
        const QList<int> holders = testsupport::RunSlotHolder::holdAllSlots();
        QString deleted;
        QSet<int> running;
        int mostRunning = 0;
        const QMetaObject::Connection watch = connect(JobManager::instance(),
            &JobManager::jobStateChanged, this, [&](int id, AbstractJob::JobState state) {
                if (holders.contains(id))
                    return;
                if (state == AbstractJob::Running)
                    running << id;
                else
                    running.remove(id);
                mostRunning = qMax(mostRunning, running.size());
                if (state != AbstractJob::Running || !deleted.isEmpty())
                    return;
                for (int i = list()->count() - 1; i >= 0; --i) {
                    const AbstractJob *job = extractionOf(list()->rowAt(i));
                    if (job && job->jobState() == AbstractJob::Waiting) {
                        deleted = list()->rowAt(i)->listWidgetItem()->filePath();
                        QVERIFY(QFile::remove(deleted));
                        return;
                    }
                }
            });
        auto *exportAll = m_page->findChild<QPushButton *>("btnConvertAll");
        exportAll->click();
        QCOMPARE(exportAll->text(), QString("Cancel All"));
        QTRY_VERIFY_WITH_TIMEOUT(allExtractionsWaiting(), 120000);
        testsupport::RunSlotHolder::release(holders);
        QTRY_VERIFY_WITH_TIMEOUT(everyRowEnded(), EndTimeoutMs);
        disconnect(watch);
        QVERIFY(!deleted.isEmpty());
        QCOMPARE(mostRunning, JobManager::kMaxRunning);
        QCOMPARE(exportAll->text(), QString("Export All"));

        // The deleted source's row failed and says why; no other row failed.
        QCOMPARE(list()->count(), 1);
        AVEnhancerListItemWidget *failed = list()->rowAt(0);
        QCOMPARE(failed->listWidgetItem()->filePath(), deleted);
        QVERIFY(!failed->failureReason().isEmpty());
        auto *reason = failed->findChild<StdLabel *>("contactSupportTeam");
        QVERIFY(reason->isVisible());
        QCOMPARE(reason->toolTip(), failed->failureReason());

        // One whole MP3 per finished row, under the source's name, and nothing else.
        QStringList expected;
        for (const QString &source : m_sources)
            if (source != deleted)
                expected << QFileInfo(source).completeBaseName() + ".mp3";
        QCOMPARE(QDir(m_out).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
        for (const QString &name : expected) {
            const MediaInfo info = probed(QDir(m_out).filePath(name));
            QCOMPARE(info.audio.codecName, QString("mp3"));
            QVERIFY2(qAbs(info.format.duration - Seconds) < 0.5, qPrintable(name));
        }
        QDir temp(StoragePath::tempDir());
        QCOMPARE(temp.entryList({ "*.pending_*", ".pending_*" }, QDir::Files | QDir::Hidden),
            QStringList());

        // The history holds the finished rows, each once, with the file it names.
        QSet<QString> recorded;
        QSet<QString> recordedSources;
        for (const Database::ConvertHistoryItem &item :
            Database::instance()->convertHistory(Database::Enhancer)) {
            recorded << QFileInfo(item.dest_path).fileName();
            recordedSources << item.src_path;
            QCOMPARE(QFileInfo(item.dest_path).absolutePath(), QDir(m_out).absolutePath());
        }
        QCOMPARE(Database::instance()->convertHistory(Database::Enhancer).size(), Rows - 1);
        QCOMPARE(recorded, QSet<QString>(expected.begin(), expected.end()));
        QVERIFY(!recordedSources.contains(deleted));
    }
};

QTEST_MAIN(tst_EnhancerExportLoad)
#include "tst_EnhancerExportLoad.moc"
