/*
 * Exercises the compressor's list widget on its own, with no page around it, from conversion and
 * removal to keys, wheel and drops. A shell script takes the place of ffmpeg and picks its outcome
 * from the file name, so a row called fail.mp4 ends as Failed while a row with a plain name keeps
 * running. Tests start a job through the row's button handler, find it in the JobManager singleton
 * by the row's id, and then check what the list's calls did to the rows. The script is set up
 * once, while the list is built anew for each test.
 */
#include "CompressorTestSupport.h"

#include "jobs/JobManager.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeTools.h"
#include "tools/compressor/AVCompressorListWidget.h"

#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using namespace compressortest;
using Setting = AVCompressorItemSettingsDialog::CompressSetting;

class tst_AVCompressorListWidget : public QObject
{
    Q_OBJECT

private:
    // Has to last for the whole run, because the script that replaces ffmpeg lies in it and is
    // started from there.
    QTemporaryDir m_dir;
    // Has no parent, so cleanup() must delete it; the pointer is valid only between init() and
    // cleanup().
    AVCompressorListWidget *m_list = nullptr;

    // Returns the rows in the order they were added, so rows.at(i) is expected at list row i;
    // removal() depends on that.
    QList<AVCompressorListItemWidget *> addRows(int count)
    {
        QList<AVCompressorListItemWidget *> rows;
        for (int i = 0; i < count; ++i)
            rows << addRow(*m_list, m_dir.filePath(QString("clip%1.mp4").arg(i)), videoMedia());
        return rows;
    }

    // Looks the job up afresh on each call, since the row only hands out an id. The result is null
    // when the manager has no job under that id, as after cancelAll().
    AbstractJob *jobOf(AVCompressorListItemWidget *row)
    {
        return JobManager::instance()->job(row->jobId());
    }

    // Starts the row's job and waits until the stand-in tool has brought it to state.
    bool runTo(AVCompressorListItemWidget *row, AbstractJob::JobState state)
    {
        // The job may still be Waiting right after the click, so its state is polled. The 30
        // second limit is shorter than the script's 60 second sleep, so a job cannot reach the end
        // of that sleep while this waits for Running.
        row->onBtnConvertClicked();
        return QTest::qWaitFor(
            [&] { return jobOf(row) && jobOf(row)->jobState() == state; }, 30000);
    }

    AVCompressorListItemWidget *addNamed(const QString &name)
    {
        return addRow(*m_list, m_dir.filePath(name), videoMedia());
    }

private slots:
    void initTestCase()
    {
        GAnalytics::instance()->setEnabled(false);
        // "$*" joins all arguments, so "fail" is found anywhere in the command line. With exec,
        // sleep replaces the shell, so ending the process ends the sleep too and leaves no child
        // behind.
        QVERIFY(testsupport::FakeTools::writeFfmpeg(
            m_dir.filePath("tools"), "case \"$*\" in *fail*) exit 1 ;; esac\nexec sleep 60"));
        platform::ToolLocator::setSearchDirectory(m_dir.filePath("tools"));
    }

    // Runs before each test function and before each data row, so no row of a table sees items
    // left by the one before.
    void init()
    {
        m_list = new AVCompressorListWidget;
        m_list->resize(1300, 300);
    }

    void cleanup()
    {
        // The JobManager instance outlives the list and is shared by all tests, so the rows are
        // taken out through the list before it is deleted.
        m_list->removeAll();
        delete m_list;
    }

    void construction()
    {
        QCOMPARE(m_list->spacing(), 8);
        QCOMPARE(m_list->dragDropMode(), QAbstractItemView::DropOnly);
        QVERIFY(m_list->viewport()->acceptDrops());
        QCOMPARE(m_list->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
        QCOMPARE(m_list->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(m_list->focusPolicy(), Qt::StrongFocus);
    }

    void emptyList()
    {
        QVERIFY(!m_list->hasRunningItem());
        // An empty list counts as finished, and its media kind is 2, the same value as for a mixed
        // list. The bulk calls that follow must cope with having no rows.
        QVERIFY(m_list->isAllFinishedOrFailed());
        QCOMPARE(m_list->mediaKind(), 2);
        m_list->convertAll();
        m_list->cancelAll();
        m_list->setCompressSettingForAll(Setting());
        m_list->removeAll();
        QCOMPARE(m_list->count(), 0);
    }

    // The kinds are 0 for video only, 1 for audio only and 2 for a mixture; one video among two
    // songs is enough for 2.
    void mediaKinds_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("kind");
        QTest::newRow("only video") << QStringList({ "a.mp4", "b.mkv" }) << 0;
        QTest::newRow("only audio") << QStringList({ "a.mp3", "b.flac" }) << 1;
        QTest::newRow("two audio, one video") << QStringList({ "a.mp3", "b.mp4", "c.wav" }) << 2;
        QTest::newRow("picture in a sound suffix") << QStringList({ "a.m4a" }) << 1;
    }
    void mediaKinds()
    {
        QFETCH(QStringList, files);
        QFETCH(int, kind);
        for (const QString &file : files) {
            // m4a is left out on purpose of the test: a.m4a gets video media and is still expected
            // as kind 1, so the suffix outweighs the streams.
            const bool audioSuffix
                = file.endsWith("mp3") || file.endsWith("flac") || file.endsWith("wav");
            addRow(*m_list, m_dir.filePath(file), audioSuffix ? audioMedia() : videoMedia());
        }
        QCOMPARE(m_list->mediaKind(), kind);
    }

    void settingForAllByJobState()
    {
        const QList<AVCompressorListItemWidget *> rows { addNamed("idle.mp4"),
            addNamed("running.mp4"), addNamed("fail.mp4"), addNamed("cancelled.mp4") };
        // Each row is brought to its own state before the setting is applied. Running and Failed
        // rows must keep their 0.7, while the untouched row and the cancelled one take 0.33.
        QVERIFY(runTo(rows.at(1), AbstractJob::Running));
        QVERIFY(runTo(rows.at(2), AbstractJob::Failed));
        rows.at(3)->onBtnConvertClicked();
        rows.at(3)->onBtnCancelConvertClicked();
        QVERIFY(m_list->hasRunningItem());
        Setting setting;
        setting.sizeRatio = 0.33;
        m_list->setCompressSettingForAll(setting);
        QCOMPARE(rows.at(0)->compressSetting().sizeRatio, 0.33);
        QCOMPARE(rows.at(1)->compressSetting().sizeRatio, 0.7);
        QCOMPARE(rows.at(2)->compressSetting().sizeRatio, 0.7);
        QCOMPARE(rows.at(3)->compressSetting().sizeRatio, 0.33);
    }

    void doneTests()
    {
        const QList<AVCompressorListItemWidget *> rows { addNamed("fail.mp4"), addNamed("b.mp4") };
        QVERIFY(runTo(rows.at(0), AbstractJob::Failed));
        // b.mp4 has not been started, yet the list counts as finished: a row without a job does
        // not hold it back. Once started, it does so even while it is only Waiting.
        QVERIFY(m_list->isAllFinishedOrFailed());
        QVERIFY(!m_list->hasRunningItem());
        rows.at(1)->onBtnConvertClicked();
        // A scheduling pass left over from the failed row may start it at once.
        const AbstractJob::JobState started = jobOf(rows.at(1))->jobState();
        QVERIFY(started == AbstractJob::Waiting || started == AbstractJob::Running);
        QVERIFY(!m_list->isAllFinishedOrFailed());
        QVERIFY(m_list->hasRunningItem());
    }

    void convertAllSkipsEndedRows()
    {
        const QList<AVCompressorListItemWidget *> rows { addNamed("a.mp4"), addNamed("fail.mp4"),
            addNamed("c.mp4") };
        QVERIFY(runTo(rows.at(1), AbstractJob::Failed));
        // The id is kept to tell a skipped row from a restarted one, since a new job for the
        // failed row would show as a different id.
        const int failedJob = rows.at(1)->jobId();
        m_list->convertAll();
        QVERIFY(jobOf(rows.at(0)) && jobOf(rows.at(2)));
        QCOMPARE(rows.at(1)->jobId(), failedJob);
        m_list->cancelAll();
        QVERIFY(!jobOf(rows.at(0)) && !jobOf(rows.at(2)));
        QCOMPARE(rows.at(0)->state(), AbstractJob::Stopped);
    }

    void removal_data()
    {
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("left");
        QTest::newRow("middle") << 1 << 1 << 2;
        QTest::newRow("last") << 2 << -1 << 2;
        QTest::newRow("not in the list") << -1 << 0 << 3;
    }
    void removal()
    {
        QFETCH(int, removed);
        QFETCH(int, current);
        QFETCH(int, left);
        const QList<AVCompressorListItemWidget *> rows = addRows(3);
        // Starts without a current row, so the value checked below comes from the removal. Taking
        // out row 1 of three makes the row that moved up current, taking out the last leaves -1,
        // and a widget that is not in the list leaves three rows with row 0 current.
        m_list->setCurrentRow(-1);
        QWidget stranger;
        m_list->removeItemByWidget(removed >= 0 ? rows.at(removed) : &stranger);
        QCOMPARE(m_list->count(), left);
        QCOMPARE(m_list->currentRow(), current);
        if (current >= 0) {
            QWidget *shown = m_list->itemWidget(m_list->item(current));
            // The list is never shown here, so isVisible() would be false for any button;
            // isHidden() tells whether the button itself was hidden.
            QVERIFY(!shown->findChild<QPushButton *>("btnRemoveItem")->isHidden());
            QVERIFY(!shown->findChild<QPushButton *>("btnPlayVideo")->isHidden());
        }
        if (removed == 1)
            QCOMPARE(m_list->itemWidget(m_list->item(1)), rows.at(2));
    }

    void wheel_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("moved");
        // The figures fit a division by 15 that drops the remainder: 120 / 15 = 8 steps up, 13 /
        // 15 = 0, and -20 / 15 = -1, which is one step down.
        QTest::newRow("one notch up") << 120 << -8;
        QTest::newRow("small delta") << 13 << 0;
        QTest::newRow("down") << -20 << 1;
    }
    void wheel()
    {
        QFETCH(int, delta);
        QFETCH(int, moved);
        addRows(8);
        m_list->show();
        // The scroll range depends on the laid out rows, so the list must be on screen before the
        // bar is read. Starting at 50 with a maximum above 100 leaves room both ways, so no move
        // is cut off at an end.
        QVERIFY(QTest::qWaitForWindowExposed(m_list));
        QScrollBar *bar = m_list->verticalScrollBar();
        QVERIFY(bar->maximum() > 100);
        bar->setValue(50);
        QWheelEvent event(QPointF(10, 10), m_list->mapToGlobal(QPoint(10, 10)), QPoint(),
            QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_list->viewport(), &event);
        QVERIFY(event.isAccepted());
        QCOMPARE(bar->value(), 50 + moved);
    }

    void deleteKey()
    {
        const QList<AVCompressorListItemWidget *> rows = addRows(2);
        QSignalSpy removal(rows.at(1), &AVCompressorListItemWidget::sRemoveItem);
        m_list->clearSelection();
        QTest::keyClick(m_list, Qt::Key_Delete);
        QCOMPARE(removal.count(), 0);
        rows.at(1)->onBtnConvertClicked();
        // Read before the key press, because the check afterwards needs the id of the job that
        // Delete is to end.
        const int id = rows.at(1)->jobId();
        m_list->setCurrentRow(1);
        QTest::keyClick(m_list, Qt::Key_Delete);
        QCOMPARE(removal.count(), 1);
        QVERIFY(!JobManager::instance()->job(id));
    }

    void jobLog()
    {
        const QList<AVCompressorListItemWidget *> rows = addRows(2);
        const auto logs = [] {
            int count = 0;
            // Only visible browsers count, so one that is closed but not yet destroyed is left
            // out.
            for (QWidget *w : QApplication::topLevelWidgets())
                count += qobject_cast<QTextBrowser *>(w) && w->isVisible();
            return count;
        };
        const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
        m_list->setCurrentRow(0);
        // Without a job there is no log to show, so even the full shortcut opens nothing. Later
        // the same key without Shift must not open one either.
        QTest::keyClick(m_list, Qt::Key_O, all);
        QCOMPARE(logs(), 0);
        rows.at(0)->onBtnConvertClicked();
        jobOf(rows.at(0))->appendLog("frame=1\n");
        QTest::keyClick(m_list, Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(logs(), 0);
        QTest::keyClick(m_list, Qt::Key_O, all);
        QCOMPARE(logs(), 1);
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *log = qobject_cast<QTextBrowser *>(w)) {
                QVERIFY(log->toPlainText().contains("frame=1"));
                QVERIFY(log->testAttribute(Qt::WA_DeleteOnClose));
                // With WA_DeleteOnClose, close() only schedules the deletion, so the loop can go
                // on over its copied list of widgets.
                log->close();
            }
        }
    }

    void dropsAreHandedOn()
    {
        QSignalSpy dropped(m_list, &AVCompressorListWidget::sFileDropped);
        QMimeData files;
        files.setUrls({ QUrl::fromLocalFile("/x/a.mp4") });
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_list->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QMimeData text;
        text.setText("words");
        QDragEnterEvent plain(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        // Clears the flag first, so that an accepted event could only be the doing of the list.
        plain.ignore();
        QApplication::sendEvent(m_list->viewport(), &plain);
        QVERIFY(!plain.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_list->viewport(), &drop);
        // The list announces the drop through its signal and adds no row itself; that is left to
        // whoever listens.
        QCOMPARE(dropped.count(), 1);
        QCOMPARE(m_list->count(), 0);
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output has to be included below
// it, or the meta object would be missing at link time.
QTEST_MAIN(tst_AVCompressorListWidget)
#include "tst_AVCompressorListWidget.moc"
