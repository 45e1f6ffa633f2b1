// How long a row keeps its enhancement dialog once it is closed: only while the final job
// reading a file the dialog handed over is under way, whatever ends that job; and a closed
// dialog makes no preview.
#include "EnhancerRowFixture.h"

#include "tests/support/FakeTools.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/RunSlotHolder.h"

#include <QScopeGuard>
#include <QStandardPaths>

using testsupport::FakeTools;
using testsupport::MediaFactory;
using testsupport::RunSlotHolder;

class tst_EnhancerRowDialog : public EnhancerRowFixture
{
    Q_OBJECT

private:
    QTemporaryDir m_tools;

    // The test's word to the final encode that waits for it: "fail" or "go".
    QString wordPath() const { return m_tools.filePath("word"); }
    void tellEncoder(const QString &word)
    {
        QFile file(wordPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write(word.toUtf8()) > 0);
    }

    // Opens the row's dialog and has its Export hand over a copy of the source at result.
    void exportFromDialog(const QString &result, QPointer<EnhancerStandIn> *shown)
    {
        m_row->onBtnOutputFormatClicked();
        QTRY_VERIFY(m_row->openEnhancerSetting() && m_row->openEnhancerSetting()->isVisible());
        *shown = static_cast<EnhancerStandIn *>(m_row->openEnhancerSetting());
        QVERIFY(QFile::copy(m_source, result));
        (*shown)->exportReady(result);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_tools.isValid());
        m_source = m_dir.filePath("Talk.wav");
        QVERIFY(MediaFactory::makeAudio(m_source, 2.0, 48000, 1));
        m_sourceInfo = probed(m_source);
        // Every other ffmpeg run is the real one; a final encode, whose output is the pending
        // MP3, waits for the test's word, then encodes, or reads a little of its input and
        // fails as a limit on the file size would make it.
        const QString real = QStandardPaths::findExecutable("ffmpeg");
        QVERIFY(!real.isEmpty());
        QVERIFY(FakeTools::writeFfmpeg(m_tools.path(),
            QString("in=; prev=; for a in \"$@\"; do [ \"$prev\" = -i ] && in=$a; prev=$a; done\n"
                    "case \"$prev\" in *.pending_*.mp3)\n")
                + FakeTools::waitForFile(wordPath())
                + QString("  if grep -q fail '%1'; then\n"
                          "    head -c 65536 \"$in\" > /dev/null\n"
                          "    echo \"$prev: File too large\" >&2; exit 1\n"
                          "  fi;;\n"
                          "esac\n"
                          "exec '%2' \"$@\"")
                      .arg(wordPath(), real)));
    }

    void init()
    {
        startFixture();
        QFile::remove(wordPath());
        platform::ToolLocator::setSearchDirectory(m_tools.path());
    }
    void cleanup() { endFixture(); }

    // The dialog is opened with a preview under way in it, as showing it starts one, and
    // closed: by Cancel while the row's own export runs, which reads nothing of the dialog's,
    // or by the dialog's Export of a result it holds.
    void aClosedDialogStaysOnlyForTheJobReadingItsFile_data()
    {
        QTest::addColumn<bool>("handedOver");
        QTest::addColumn<QString>("end");
        QTest::newRow("row's export, done") << false << "done";
        QTest::newRow("row's export, failed mid-encode") << false << "failed";
        QTest::newRow("dialog's file, done") << true << "done";
        QTest::newRow("dialog's file, failed mid-encode") << true << "failed";
        QTest::newRow("dialog's file, cancelled") << true << "cancelled";
        QTest::newRow("dialog's file, row removed") << true << "removed";
    }
    void aClosedDialogStaysOnlyForTheJobReadingItsFile()
    {
        QFETCH(bool, handedOver);
        QFETCH(QString, end);
        makeRow(m_source, m_sourceInfo, audioFormat("MP3"));
        QSignalSpy finished(m_row, &AVEnhancerListItemWidget::sItemFinished);
        if (!handedOver) {
            startExport();
            // Its encoder reads the run's audio as it comes, once the test says so.
            QTRY_COMPARE_WITH_TIMEOUT(
                m_row->rowState(), int(AbstractJob::Running), ExportTimeoutMs);
        }
        // With every run slot held, the preview cannot end on its own, nor the dialog's final
        // job start.
        QList<int> holders = RunSlotHolder::holdAllSlots();
        const auto release = qScopeGuard([&holders] { RunSlotHolder::release(holders); });
        m_row->onBtnOutputFormatClicked();
        QTRY_VERIFY(m_row->openEnhancerSetting() && m_row->openEnhancerSetting()->isVisible());
        const QPointer<EnhancerStandIn> shown = dialog();
        shown->startEnhance(true, false);
        const QPointer<AudioEnhancementRun> preview = shown->runs.last();
        const QPointer<QObject> previewThread = preview->thread();
        QVERIFY(previewThread);

        const QString result = m_dir.filePath("Talk result.wav");
        if (handedOver) {
            QVERIFY(QFile::copy(m_source, result));
            shown->exportReady(result);
            QVERIFY(m_row->isBusy());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(shown);
            QVERIFY(QFile::exists(result));
            QVERIFY(preview.isNull());
        } else {
            shown->reject();
            QTRY_VERIFY(shown.isNull());
            QVERIFY(m_row->isBusy());
        }
        QTRY_VERIFY_WITH_TIMEOUT(previewThread.isNull(), 60000);

        if (end == "cancelled") {
            m_row->onBtnCancelConvertClicked();
        } else if (end == "removed") {
            delete m_list->takeItem(0);
            m_row->deleteLater();
        } else {
            tellEncoder(end == "done" ? "go" : "fail");
            RunSlotHolder::release(holders);
            holders.clear();
            if (end == "done")
                QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, ExportTimeoutMs);
            else
                QTRY_COMPARE_WITH_TIMEOUT(
                    m_row->rowState(), int(AbstractJob::Failed), ExportTimeoutMs);
            // The encoder that failed may end before the run feeding it has seen that.
            QTRY_VERIFY_WITH_TIMEOUT(!m_row->isBusy(), ExportTimeoutMs);
        }
        QTRY_VERIFY(shown.isNull());
        QVERIFY(!QFile::exists(result));
        if (end != "removed")
            QVERIFY(!m_row->openEnhancerSetting());
    }

    // After a final job of the dialog's file failed, the row exports a file handed over by its
    // next dialog: queueing that job ends the failed one, which lets nothing of the new dialog
    // go.
    void aDialogsFileOutlivesTheFailedJobBeforeIt()
    {
        makeRow(m_source, m_sourceInfo, audioFormat("MP3"));
        QSignalSpy finished(m_row, &AVEnhancerListItemWidget::sItemFinished);
        tellEncoder("fail");
        QPointer<EnhancerStandIn> shown;
        exportFromDialog(m_dir.filePath("first result.wav"), &shown);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(m_row->rowState(), int(AbstractJob::Failed), ExportTimeoutMs);
        QVERIFY(JobManager::instance()->job(m_row->jobId()));
        QTRY_VERIFY(shown.isNull());

        tellEncoder("go");
        const QString result = m_dir.filePath("second result.wav");
        exportFromDialog(result, &shown);
        if (QTest::currentTestFailed())
            return;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(shown);
        QVERIFY(QFile::exists(result));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, ExportTimeoutMs);
        QTRY_VERIFY(shown.isNull());
        QVERIFY(!QFile::exists(result));
    }
};

QTEST_MAIN(tst_EnhancerRowDialog)
#include "tst_EnhancerRowDialog.moc"
