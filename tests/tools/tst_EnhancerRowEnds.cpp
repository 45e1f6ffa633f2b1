// How a row's export ends other than plainly: unique names, Auto Volume, a second start,
// failures with their reasons, cancelling and removing the row on the way.
#include "EnhancerRowFixture.h"

#include "core/Database.h"
#include "formats/ui/OutputFormatDialog.h"
#include "tests/support/FakeTools.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/RunSlotHolder.h"

#include <QTemporaryDir>

using testsupport::FakeTools;
using testsupport::MediaFactory;
using testsupport::RunSlotHolder;

class tst_EnhancerRowEnds : public EnhancerRowFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_source = m_dir.filePath("Talk.wav");
        QVERIFY(MediaFactory::makeAudio(m_source, 3.0, 48000, 1));
        m_sourceInfo = probed(m_source);
    }

    void init() { startFixture(); }
    void cleanup() { endFixture(); }

    void sameNameGetsAUniqueFile()
    {
        QStringList outputs;
        for (int i = 0; i < 2; ++i) {
            makeRow(m_source, m_sourceInfo, audioFormat("WAV"));
            m_item->setOutputFileName("Take: one?");
            QSignalSpy finished(m_row, &AVEnhancerListItemWidget::sItemFinished);
            startExport();
            QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, ExportTimeoutMs);
            outputs << m_item->outputFilePath();
        }
        QVERIFY(outputs.at(0) != outputs.at(1));
        for (const QString &output : outputs) {
            QVERIFY(QFile::exists(output));
            // Cleaned of the characters a file name must not hold.
            QVERIFY2(QFileInfo(output).fileName().startsWith("Take  one"), qPrintable(output));
        }
    }

    void autoVolumeHandsOverTheLevelledFile()
    {
        Config::instance()->setEnhancerSetting(true, true);
        makeRow(m_source, m_sourceInfo, audioFormat("WAV"));
        QSignalSpy enhanced(m_row, &AVEnhancerListItemWidget::sEnhancerFinish);
        QSignalSpy finished(m_row, &AVEnhancerListItemWidget::sItemFinished);
        startExport();
        // The row runs its export itself, in its settings: no dialog is made for it.
        QVERIFY(EnhancerStandIn::made().isEmpty());
        QVERIFY(exportRun(m_row));
        QCOMPARE(exportRun(m_row)->mode(), int(AudioEnhancementRun::Music));
        QVERIFY(exportRun(m_row)->autoVolume());
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, ExportTimeoutMs);
        QCOMPARE(enhanced.size(), 1);
        QCOMPARE(enhanced.at(0).at(0).toBool(), true);
        QVERIFY(m_item->enhancedFilePath().contains("/.music_"));
        QVERIFY(m_item->enhancedFilePath().endsWith("_loudnor.wav"));
    }

    void neverStartsTwice()
    {
        makeRow(m_source, m_sourceInfo, audioFormat("WAV"));
        startExport();
        AudioEnhancementRun *first = exportRun(m_row);
        startExport();
        QCOMPARE(m_row->findChildren<AudioEnhancementRun *>().size(), 1);
        QVERIFY(exportRun(m_row) == first);
        QVERIFY(m_row->isBusy());
        m_row->onBtnCancelConvertClicked();
        QVERIFY(!m_row->isBusy());
    }

    void failsWithReason_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not audio") << "garbage"
                                   << "Invalid data found";
        QTest::newRow("truncated") << "truncated"
                                   << "could not be read";
        QTest::newRow("vanished") << "vanished"
                                  << "no longer exists";
    }
    void failsWithReason()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QString path;
        MediaInfo info = m_sourceInfo;
        if (kind == "garbage") {
            path = m_dir.filePath("song.wav");
            QVERIFY(MediaFactory::makeGarbage(path));
        } else if (kind == "truncated") {
            // An m4a keeps its index at the end: cut short, nothing of it can be read.
            path = m_dir.filePath("cut.m4a");
            QVERIFY(MediaFactory::makeAudio(path, 10.0));
            FFProbe probe;
            QVERIFY(probe.probe(path, 10000));
            info = probe.getMediaInfo();
            QFile file(path);
            QVERIFY(file.resize(file.size() / 2));
        } else {
            path = m_dir.filePath("gone.wav");
            QVERIFY(QFile::copy(m_source, path));
        }
        makeRow(path, info, audioFormat("MP3"));
        if (kind == "vanished")
            QVERIFY(QFile::remove(path));
        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);

        startExport();
        QTRY_COMPARE_WITH_TIMEOUT(m_row->rowState(), int(AbstractJob::Failed), ExportTimeoutMs);
        QVERIFY2(m_row->failureReason().contains(reason), qPrintable(m_row->failureReason()));
        QVERIFY(m_row->failureReason().contains(path));
        QVERIFY(!m_row->isBusy());
        const QWidget *support = m_row->findChild<QWidget *>("contactSupportTeam");
        QVERIFY(support->isVisible());
        QCOMPARE(support->toolTip(), m_row->failureReason());
        QVERIFY(m_row->findChild<QWidget *>("btnOpen")->isHidden());
        QCOMPARE(added.size(), 0);
        QVERIFY(m_item->outputFilePath().isEmpty());
    }

    void cancelDuringEnhancementLeavesNothing()
    {
        makeRow(m_source, m_sourceInfo, audioFormat("MP3"));
        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
        // With every run slot held, no scheduling pass can start the extraction first.
        const QList<int> holders = RunSlotHolder::holdAllSlots();
        startExport();
        QPointer<AudioEnhancementRun> first = exportRun(m_row);
        QVERIFY(first);
        QSignalSpy states(JobManager::instance(), &JobManager::jobStateChanged);
        m_row->onBtnCancelConvertClicked();

        // An idle look and nothing arrives from the old run.
        QVERIFY(first.isNull());
        QCOMPARE(m_row->rowState(), 0);
        QVERIFY(m_row->findChild<QWidget *>("widget_convert")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(threadsGone(), 60000);
        // The extraction was stopped before it ever ran.
        QTest::qWait(1500);
        QVERIFY(!stateReported(states, AbstractJob::Running));
        QVERIFY(stateReported(states, AbstractJob::Stopped));
        QCOMPARE(m_row->jobId(), -1);
        QCOMPARE(added.size(), 0);
        QVERIFY2(pendingFiles().isEmpty(), qPrintable(pendingFiles().join('\n')));

        // And it can be exported after all.
        RunSlotHolder::release(holders);
        QSignalSpy finished(m_row, &AVEnhancerListItemWidget::sItemFinished);
        startExport();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, ExportTimeoutMs);
    }

    void finalJobIsCancelledOrRemoved_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::newRow("cancel") << false;
        QTest::newRow("remove the row") << true;
    }
    void finalJobIsCancelledOrRemoved()
    {
        QFETCH(bool, remove);
        // A stand-in ffmpeg that writes part of its output and then hangs.
        QTemporaryDir tools;
        QVERIFY(FakeTools::writeFfmpeg(tools.path(),
            "for last in \"$@\"; do :; done\nhead -c 5000 /dev/zero > \"$last\"\nexec sleep 60\n"));
        platform::ToolLocator::setSearchDirectory(tools.path());
        makeRow(m_source, m_sourceInfo, audioFormat("MP3"));
        QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
        m_row->onCommitConverter(m_source);
        QVERIFY(m_row->jobId() != -1);
        QTRY_COMPARE_WITH_TIMEOUT(m_row->rowState(), int(AbstractJob::Running), 10000);
        QTRY_VERIFY(!pendingFiles().isEmpty());
        QVERIFY(m_row->isBusy());

        // A format picked meanwhile does not change the export under way.
        emit OutputFormatDialog::instance()->outputFormatChanged(audioFormat("FLAC"));
        QCOMPARE(m_item->outputFormat().suffix, QString("MP3"));

        if (remove) {
            delete m_list->takeItem(0);
            m_row->deleteLater();
        } else {
            m_row->onBtnCancelConvertClicked();
            QCOMPARE(m_row->rowState(), 0);
            QCOMPARE(m_item->outputFormat().suffix, QString("MP3"));
        }
        QTRY_VERIFY2(pendingFiles().isEmpty(), qPrintable(pendingFiles().join('\n')));
        QTest::qWait(200);
        QCOMPARE(added.size(), 0);
    }

    void removingTheRowMidRunEndsItsThread()
    {
        makeRow(m_source, m_sourceInfo, audioFormat("MP3"));
        startExport();
        QPointer<QObject> thread = m_threads.value(0);
        QVERIFY(thread);
        QSignalSpy states(JobManager::instance(), &JobManager::jobStateChanged);
        // As the list removes a row: the model goes at once, the widget later.
        delete m_list->takeItem(0);
        m_row->deleteLater();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 60000);
        QTest::qWait(1500);
        QVERIFY(!stateReported(states, AbstractJob::Running));
        QVERIFY(pendingFiles().isEmpty());
    }
};

QTEST_MAIN(tst_EnhancerRowEnds)
#include "tst_EnhancerRowEnds.moc"
