#include "ConverterTestSupport.h"

#include "core/Config.h"
#include "core/StoragePath.h"
#include "jobs/FfmpegJob.h"
#include "jobs/JobManager.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeTools.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/Screenshot.h"
#include "tools/common/ToolRowWidget.h"
#include "tools/converter/AVConverterListWidget.h"

#include <QApplication>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using namespace convertertest;

// Stand-ins for the rows of the GIF and merger pages, which live in libraries built on the
// list's: the list drives a GIF row as it drives every tool row, and leaves any other widget
// alone.
class VideoToGifListItemWidget : public ToolRowWidget
{
    Q_OBJECT
public:
    // Slot names in call order, so a case can check what the list invoked as well as what it left
    // out.
    QStringList calls;
    // The list judges a tool row by the job behind this id, so attaching a StateJob is enough to
    // make the row count as waiting, running or failed.
    void setJob(int id) { m_jobId = id; }
    void updateStateView() override { }
    void setHoverButtonsVisible(bool) override { }
public slots:
    void onProgressUpdated(int, double) override { }
    void onJobStateChanged(int, AbstractJob::JobState) override { }
    // Records the click and starts nothing, so an attached job stays in the state the case gave
    // it.
    void onBtnConvertClicked() override { calls << "convert"; }
    void onBtnCancelConvertClicked() override { calls << "cancel"; }
    void onBtnRemoveItemClicked() override
    {
        calls << "remove";
        // Only announces the wish to leave. The row goes when a case has connected this signal to
        // removeItemByWidget().
        emit removeClicked(this);
    }
signals:
    void removeClicked(VideoToGifListItemWidget *row);
};

// Carries the same slot names as a tool row but not its base class, so calls would fill up if the
// list invoked rows by slot name instead of by type.
class AVMergerListItemWidget : public QWidget
{
    Q_OBJECT
public:
    QStringList calls;
public slots:
    void onBtnConvertClicked() { calls << "convert"; }
    void onBtnCancelConvertClicked() { calls << "cancel"; }
    void onBtnRemoveItemClicked()
    {
        calls << "remove";
        emit sRemoveItem(this);
    }
signals:
    void sRemoveItem(AVMergerListItemWidget *row);
};

// A job whose state a test sets, for GIF stand-ins; it never runs a process.
class StateJob : public AbstractJob
{
public:
    StateJob()
        : AbstractJob(QStringLiteral("statejob"))
    {
    }
    // Opens the base class's state setter to the cases, which can then put a job into Waiting,
    // Running or Failed with no process behind it.
    void force(JobState state) { setState(state); }
    void start() override { }
    // Stopped is reached within the call, since there is no process to wait for.
    void stop() override { setState(Stopped); }
};

namespace {

// Used for each case's list and again for the page around it in the screenshot case.
const char *const kListStyle = "QListWidget { border: none; }\n"
                               "QListWidget::item { background: #F7F9FC; border-radius: 10px;"
                               " margin-left: 16px; margin-right: 16px; }\n"
                               "QListWidget::item:hover { border: 1px solid #ddd3ee; }\n"
                               "QListWidget::item:selected { border: 2px solid #BD7DFF; }";

// ffmpeg stand-in: the source's name says what it does; otherwise it writes its output, a
// copy of a real clip (%1), since a finished job's output is probed.
const char *const kFakeFfmpeg = "for a; do last=\"$a\"; done\n"
                                "case \"$*\" in\n"
                                "  *hang*) exec sleep 60 ;;\n"
                                "  *fail*) exit 1 ;;\n"
                                "esac\n"
                                "cp '%1' \"$last\"\n";

template <typename Row> Row *addStandIn(AVConverterListWidget &list, const QString &path)
{
    auto *item = new AVConverterListWidgetItem(Database::ToGif);
    item->setFilePath(path);
    item->setSizeHint(QSize(600, 116));
    list.addItem(item);
    auto *row = new Row;
    // The item has to be in the list before this call, because the view finds the place for the
    // widget through the item's index.
    list.setItemWidget(item, row);
    return row;
}

// The unchecked cast holds because the cases fill the list with AVConverterListWidgetItem entries
// alone. Indexes follow the order of adding, and shift down when an earlier row leaves.
AVConverterListWidgetItem *entry(AVConverterListWidget &list, int index)
{
    return static_cast<AVConverterListWidgetItem *>(list.item(index));
}

// Log windows are recognised from outside, as visible top-level text browsers. A closed one drops
// out at once because it is hidden, even if its deletion is still pending.
QList<QTextBrowser *> logWindows()
{
    QList<QTextBrowser *> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *browser = qobject_cast<QTextBrowser *>(w))
            if (browser->isVisible())
                windows << browser;
    return windows;
}

} // namespace

class tst_AVConverterListWidget : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Reads as null once the list is deleted by someone else. That happens when
    // screenshotOfTheStates() returns early: its local page takes the list down with it.
    QPointer<AVConverterListWidget> m_list;

    // Adds a real row for a 320x240 source. The connection is what turns the row's request to be
    // removed into its leaving the list, as the Delete key case needs.
    AVConverterListItemWidget *addConverter(const QString &name)
    {
        AVConverterListItemWidget *row = addRow(*m_list, m_dir.filePath(name), mediaOf(320, 240));
        connect(row, &AVConverterListItemWidget::sRemoveItem, m_list,
            &AVConverterListWidget::removeItemByWidget);
        return row;
    }

    // Looks the job up afresh on each call, so polling copes with a job that has left the manager.
    // Idle covers both a row never started and one whose job is gone; cases that must tell these
    // apart ask the manager directly.
    AbstractJob::JobState stateOf(AVConverterListItemWidget *row)
    {
        AbstractJob *job = JobManager::instance()->job(row->jobId());
        return job ? job->jobState() : AbstractJob::Idle;
    }

private slots:
    void initTestCase()
    {
        GAnalytics::instance()->setEnabled(false);
        // Config is shared by the whole process, so both options are pinned to keep the cases
        // independent of what it held before.
        Config::instance()->setUltrafastConversion(false);
        Config::instance()->setHardwareAcceleration(false);
        const QString result = m_dir.filePath("result.mp4");
        // The script hands this clip out as the result of each successful conversion; its path
        // replaces %1 in the cp command.
        QVERIFY(testsupport::MediaFactory::makeVideo(result, 1.0, 160, 120));
        // The loop in the script leaves the last argument, the output path, in $last. With
        // fail.mkv the command line matches *fail* and the exit code is 1; ok.mkv matches no
        // pattern and gets the clip. The exec makes sleep replace the shell, so killing the job's
        // process ends the sleep too.
        QVERIFY(testsupport::FakeTools::write(
            m_dir.filePath("tools"), "ffmpeg", QString::fromLatin1(kFakeFfmpeg).arg(result)));
        platform::ToolLocator::setSearchDirectory(m_dir.filePath("tools"));
        StoragePath::setOutputDir(m_dir.filePath("out"));
    }

    void init()
    {
        // Created without a parent, so cleanup() has to delete it.
        m_list = new AVConverterListWidget;
        m_list->setStyleSheet(kListStyle);
        m_list->resize(1100, 700);
    }

    void cleanup()
    {
        // Emptying the list first stops the jobs of rows still in it. A hanging one would
        // otherwise sleep on for up to a minute and hold a slot that later cases need.
        if (m_list)
            m_list->removeAll();
        delete m_list;
    }

    void settingsOfTheList()
    {
        QCOMPARE(m_list->spacing(), 8);
        QCOMPARE(m_list->dragDropMode(), QAbstractItemView::DropOnly);
        // Asked of the viewport because a scroll area receives its drag and drop events there, not
        // on the outer widget.
        QVERIFY(m_list->viewport()->acceptDrops());
        // wheelSteps() counts in pixels, which works only while the scroll bar does not count
        // whole items.
        QCOMPARE(m_list->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
        QCOMPARE(m_list->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(m_list->focusPolicy(), Qt::StrongFocus);
    }

    // With no rows the whole-list actions must do nothing, and "all finished or failed" holds
    // because no row contradicts it.
    void emptyList()
    {
        m_list->convertAll();
        m_list->cancelAll();
        m_list->removeAll();
        QVERIFY(!m_list->hasRunningItem());
        QVERIFY(m_list->isAllFinishedOrFailed());
    }

    // Rows without a job do not count as unfinished, so isAllFinishedOrFailed() means that nothing
    // is pending, not that results exist.
    void rowsNeverStarted()
    {
        addConverter("a.mkv");
        addStandIn<VideoToGifListItemWidget>(*m_list, "b.mkv");
        QVERIFY(!m_list->hasRunningItem());
        QVERIFY(m_list->isAllFinishedOrFailed());
    }

    // The list-wide format keeps each row's audio choice where the format can carry it.
    void listWideFormatKeepsNoAudio()
    {
        AVConverterListItemWidget *row = addConverter("a.mkv");
        m_list->show();
        QVERIFY(chooseAudioEntry(row, "No Audio"));
        // Only the suffix is filled in, so the missing audio checked below comes from the row's
        // earlier choice.
        AVOutputFormat mkv;
        mkv.suffix = "MKV";
        m_list->setOutputFormatForAll(mkv);
        // Both the stored format and the row's two controls are compared, since updating the item
        // alone would leave the row showing the old choice.
        QCOMPARE(row->listWidgetItem()->outputFormat().suffix, QString("MKV"));
        QVERIFY(row->listWidgetItem()->outputFormat().noAudio);
        QCOMPARE(row->findChild<QLabel *>("lblOutputFormat")->text(), QString("MKV"));
        QCOMPARE(row->findChild<QPushButton *>("btnAudio")->text(), QString("No Audio"));
    }

    void convertersInEveryJobState()
    {
        AVConverterListItemWidget *done = addConverter("ok.mkv");
        AVConverterListItemWidget *failed = addConverter("fail.mkv");
        AVConverterListItemWidget *running = addConverter("hang-1.mkv");
        // Attached before the start so that an early finish is counted as well.
        QSignalSpy finished(done, &AVConverterListItemWidget::sItemFinished);
        m_list->convertAll();
        // Checked straight after the start, when jobs may still be queued: waiting rows count as
        // running too.
        QVERIFY(m_list->hasRunningItem());
        QVERIFY(!m_list->isAllFinishedOrFailed());
        // Real shell processes are at work, so each state is polled for up to 20 seconds; the wait
        // ends as soon as the state is reached.
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(done), AbstractJob::Completed, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(failed), AbstractJob::Failed, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(running), AbstractJob::Running, 20000);
        QCOMPARE(finished.count(), 1);
        // One running row among a completed and a failed one is enough to decide both answers.
        QVERIFY(m_list->hasRunningItem());
        QVERIFY(!m_list->isAllFinishedOrFailed());

        // The page-wide format skips only the completed and the running row; the failed row,
        // which takes no more formats itself, has its entry set.
        AVOutputFormat avi;
        avi.suffix = "AVI";
        m_list->setOutputFormatForAll(avi);
        QCOMPARE(entry(*m_list, 0)->outputFormat().suffix, QString("MP4"));
        QCOMPARE(entry(*m_list, 1)->outputFormat().suffix, QString("AVI"));
        QCOMPARE(entry(*m_list, 2)->outputFormat().suffix, QString("MP4"));

        // The checks that follow do not wait, so cancelling has to take full effect before the
        // call returns.
        m_list->cancelAll();
        QVERIFY(!m_list->hasRunningItem());
        QVERIFY(m_list->isAllFinishedOrFailed());
        // Cancel all turned the running row into a stopped one, whose job is gone.
        QVERIFY(!JobManager::instance()->job(running->jobId()));
        // The same row that was skipped while running now accepts the format, because it no longer
        // has an active job.
        m_list->setOutputFormatForAll(avi);
        QCOMPARE(entry(*m_list, 2)->outputFormat().suffix, QString("AVI"));
    }

    void aRowLeavingDuringConvertAllSkipsNoOther()
    {
        AVConverterListItemWidget *a = addConverter("hang-a.mkv");
        AVConverterListItemWidget *b = addConverter("hang-b.mkv");
        AVConverterListItemWidget *c = addConverter("hang-c.mkv");
        // As a quick row that finishes while the walk goes on: it leaves the list at once.
        int leftJob = -1;
        // Runs inside convertAll(), as soon as the first row's job is queued. A walk by plain
        // index would fail here: once row 0 leaves, b slides to index 0 and the walk goes on at
        // index 1, which is now c, so b never starts.
        auto leave = connect(JobManager::instance(), &JobManager::jobStateChanged, this,
            [&](int id, AbstractJob::JobState state) {
                if (id == a->jobId() && state == AbstractJob::Waiting) {
                    leftJob = id;
                    m_list->removeItemByWidget(a);
                }
            });
        m_list->convertAll();
        // The lambda holds references to locals of this case, so it must be gone before the case
        // returns.
        disconnect(leave);
        // Cancelled by id because the list no longer holds the row, so removeAll() in cleanup()
        // would not reach this job.
        JobManager::instance()->cancelJob(leftJob);
        QCOMPARE(m_list->count(), 2);
        QVERIFY(b->jobId() != -1);
        QVERIFY(c->jobId() != -1);
        // The widget can still be read because the view defers its deletion to the event loop;
        // only its tie to the item is cut.
        QVERIFY(a->listWidgetItem() == nullptr);
    }

    void waitingRowsCountAsRunning()
    {
        // Every slot is taken, so a scheduling pass still pending from an earlier case cannot
        // start the row while the click processes events.
        QList<int> busy;
        for (int i = 0; i < JobManager::kMaxRunning; ++i) {
            auto *job = new StateJob;
            JobManager::instance()->addJob(job);
            job->force(AbstractJob::Running);
            busy << job->getJobId();
        }
        AVConverterListItemWidget *row = addConverter("a.mkv");
        // With no free slot the new job stays queued, which makes Waiting a stable state to check.
        row->onBtnConvertClicked();
        QCOMPARE(stateOf(row), AbstractJob::Waiting);
        QVERIFY(m_list->hasRunningItem());
        AVOutputFormat avi;
        avi.suffix = "AVI";
        // A waiting row is protected from the page-wide format just like a running one, so its
        // entry keeps MP4.
        m_list->setOutputFormatForAll(avi);
        QCOMPARE(entry(*m_list, 0)->outputFormat().suffix, QString("MP4"));
        // These jobs never end by themselves; left in place they would keep all slots taken and no
        // later conversion could start.
        for (int id : qAsConst(busy))
            JobManager::instance()->cancelJob(id);
    }

    void removeAllStopsJobsWithoutTheirRemoveSlots()
    {
        AVConverterListItemWidget *a = addConverter("hang-a.mkv");
        AVConverterListItemWidget *b = addConverter("hang-b.mkv");
        auto *gif = addStandIn<VideoToGifListItemWidget>(*m_list, "c.mkv");
        auto *gifJob = new StateJob;
        JobManager::instance()->addJob(gifJob);
        gifJob->force(AbstractJob::Running);
        gif->setJob(gifJob->getJobId());
        // Counts requests from the row itself, to show that removeAll() does not go through the
        // rows' remove slots.
        QSignalSpy removed(a, &AVConverterListItemWidget::sRemoveItem);
        m_list->convertAll();
        // Waits for a live process, so that removeAll() has to stop a running job and not merely
        // drop a queued one.
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(b), AbstractJob::Running, 20000);
        // The ids are copied while the rows are still in the list; afterwards they are the means
        // of asking the manager about the jobs.
        const int idA = a->jobId();
        const int idB = b->jobId();
        const QPointer<QWidget> rowA = a;
        m_list->removeAll();
        QCOMPARE(m_list->count(), 0);
        QCOMPARE(removed.count(), 0);
        // The only entry comes from convertAll(): the job was ended through the manager, with
        // neither the cancel nor the remove slot of the row called.
        QCOMPARE(gif->calls, QStringList("convert"));
        QVERIFY(!JobManager::instance()->job(idA));
        QVERIFY(!JobManager::instance()->job(idB));
        QVERIFY(!JobManager::instance()->job(gif->jobId()));
        // Released by the view once the event loop runs.
        QTRY_VERIFY(rowA.isNull());
        // The script writes nothing for a hanging source, so a match here would be a file left
        // behind by the converter's own preparation.
        QVERIFY(QDir(m_dir.filePath("out")).entryList(QStringList("hang*")).isEmpty());
    }

    void gifAndMergerRows()
    {
        auto *gif = addStandIn<VideoToGifListItemWidget>(*m_list, "g.mkv");
        auto *merger = addStandIn<AVMergerListItemWidget>(*m_list, "m.mkv");
        auto *job = new StateJob;
        JobManager::instance()->addJob(job);
        gif->setJob(job->getJobId());

        m_list->convertAll();
        m_list->cancelAll();
        // The tool row gets one call for each action, although its job was not running when
        // cancelAll() came.
        QCOMPARE(gif->calls, QStringList({ "convert", "cancel" }));
        QCOMPARE(merger->calls, QStringList());

        job->force(AbstractJob::Waiting);
        QVERIFY(m_list->hasRunningItem());
        QVERIFY(!m_list->isAllFinishedOrFailed());
        job->force(AbstractJob::Failed);
        QVERIFY(!m_list->hasRunningItem());
        QVERIFY(m_list->isAllFinishedOrFailed());

        // Every stand-in item takes the page-wide format, whatever its job does.
        job->force(AbstractJob::Running);
        AVOutputFormat gifFormat;
        gifFormat.suffix = "GIF";
        m_list->setOutputFormatForAll(gifFormat);
        QCOMPARE(entry(*m_list, 0)->outputFormat().suffix, QString("GIF"));
        QCOMPARE(entry(*m_list, 1)->outputFormat().suffix, QString("GIF"));
        JobManager::instance()->cancelJob(gif->jobId());
    }

    // The merger's own list passes the Delete key on to its rows (tst_AVMergerListItemWidget).
    void otherRowsAreLeftAlone()
    {
        auto *first = addStandIn<AVMergerListItemWidget>(*m_list, "1.mkv");
        auto *second = addStandIn<AVMergerListItemWidget>(*m_list, "2.mkv");
        QVERIFY(!m_list->hasRunningItem());
        QVERIFY(m_list->isAllFinishedOrFailed());
        m_list->convertAll();
        m_list->cancelAll();
        // Gives the Delete key a definite target, so that an untouched list shows the row type was
        // refused and not that nothing was selected.
        m_list->setCurrentRow(1);
        QTest::keyClick(m_list, Qt::Key_Delete);
        QVERIFY(first->calls.isEmpty() && second->calls.isEmpty());
        QCOMPARE(m_list->count(), 2);
    }

    void deleteKeyRemovesTheSelectedRow()
    {
        addConverter("a.mkv");
        AVConverterListItemWidget *b = addConverter("b.mkv");
        auto *gif = addStandIn<VideoToGifListItemWidget>(*m_list, "c.mkv");
        connect(gif, &VideoToGifListItemWidget::removeClicked, m_list,
            &AVConverterListWidget::removeItemByWidget);
        m_list->show();
        // Keyboard focus exists only in the active window, and the focus checks below depend on
        // it.
        m_list->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_list));
        const QPointer<QWidget> rowB = b;
        m_list->setCurrentRow(1);
        QTest::keyClick(m_list, Qt::Key_Delete);
        QCOMPARE(m_list->count(), 2);
        // The focus has to come back to the list after a removal, so that further key presses
        // still arrive; it may take a turn of the event loop.
        QTRY_VERIFY(m_list->hasFocus());
        QTRY_VERIFY(rowB.isNull());

        // The GIF row moved from index 2 to 1 when b left.
        m_list->setCurrentRow(1);
        QTest::keyClick(m_list, Qt::Key_Delete);
        QCOMPARE(gif->calls, QStringList("remove"));
        QCOMPARE(m_list->count(), 1);

        // Clearing the selection leaves the current row as it is, so an unchanged count shows that
        // Delete goes by the selection. The key still brings the focus back to the list.
        m_list->clearSelection();
        m_list->clearFocus();
        QTest::keyClick(m_list, Qt::Key_Delete);
        QCOMPARE(m_list->count(), 1);
        QTRY_VERIFY(m_list->hasFocus());
    }

    void standardKeysStillMoveTheCurrentRow()
    {
        addConverter("a.mkv");
        addConverter("b.mkv");
        m_list->show();
        m_list->setCurrentRow(0);
        // Keys the list does not use itself must reach QListWidget, or arrow navigation would stop
        // working.
        QTest::keyClick(m_list, Qt::Key_Down);
        QCOMPARE(m_list->currentRow(), 1);
    }

    // The figures fit the vertical delta divided by 14, cut toward zero, with the sign turned. 120
    // / 14 = 8.57 gives -8; 240 / 14 = 17.1 gives -17, not twice 8; 13 gives 0. For -20 the
    // quotient -1.43 becomes 1, where rounding down would give 2.
    void wheelSteps_data()
    {
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<int>("moved");
        QTest::newRow("one notch up") << QPoint(0, 120) << -8;
        QTest::newRow("one notch down") << QPoint(0, -120) << 8;
        QTest::newRow("two notches") << QPoint(0, 240) << -17;
        QTest::newRow("below one step") << QPoint(0, 13) << 0;
        QTest::newRow("negative, truncated toward zero") << QPoint(0, -20) << 1;
        QTest::newRow("horizontal only") << QPoint(120, 0) << 0;
    }
    void wheelSteps()
    {
        QFETCH(QPoint, delta);
        for (int i = 0; i < 12; ++i)
            addStandIn<AVMergerListItemWidget>(*m_list, QString("%1.mkv").arg(i));
        m_list->resize(600, 300);
        m_list->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_list));
        QScrollBar *bar = m_list->verticalScrollBar();
        // Starting at 50 in a range beyond 100 leaves room for 17 pixels up and 8 down, so no
        // expected value is clamped at an end.
        QVERIFY(bar->maximum() > 100);
        bar->setValue(50);
        QSignalSpy horizontal(m_list->horizontalScrollBar(), &QScrollBar::valueChanged);
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), delta, Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        // Events start out accepted, so without this the check after sending would pass even if
        // nobody handled the event.
        event.ignore();
        QApplication::sendEvent(m_list->viewport(), &event);
        QVERIFY(event.isAccepted());
        QFETCH(int, moved);
        QCOMPARE(bar->value(), 50 + moved);
        QCOMPARE(horizontal.count(), 0);
    }

    void dragsNeedUrls()
    {
        QSignalSpy dropped(m_list, &AVConverterListWidget::sFileDropped);
        QMimeData text;
        text.setText("just text");
        // A drag event starts out ignored, so being accepted is always the list's own decision;
        // plain text must leave it refused.
        QDragEnterEvent refused(
            QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_list->viewport(), &refused);
        QVERIFY(!refused.isAccepted());

        QMimeData files;
        files.setUrls({ QUrl::fromLocalFile("/tmp/a.mp4"), QUrl::fromLocalFile("/tmp/b.mp4") });
        QDragEnterEvent accepted(
            QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_list->viewport(), &accepted);
        QVERIFY(accepted.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_list->viewport(), &drop);
        // Two files arrive as one signal, and the list adds no rows by itself: that is left to
        // whoever receives the signal.
        QCOMPARE(dropped.count(), 1);
        QCOMPARE(m_list->count(), 0);
    }

    void jobLogWindow()
    {
        // The window opens only with all four modifiers held along with O; fewer must do nothing,
        // as a press with two of them shows below.
        const auto pressLogKeys = [this] {
            QTest::keyClick(m_list, Qt::Key_O,
                Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
        };
        // Taken as a baseline, so browsers left by other code do not disturb the counts. The first
        // press meets an empty list and must open nothing.
        const int before = logWindows().size();
        pressLogKeys();
        QCOMPARE(logWindows().size(), before);

        AVConverterListItemWidget *row = addConverter("hang-log.mkv");
        auto *gif = addStandIn<VideoToGifListItemWidget>(*m_list, "g.mkv");
        auto *gifJob = new StateJob;
        JobManager::instance()->addJob(gifJob);
        gif->setJob(gifJob->getJobId());
        m_list->show();
        m_list->setCurrentRow(0);
        // The row exists but has no job yet, so there is no log to show.
        pressLogKeys();
        QCOMPARE(logWindows().size(), before);

        row->onBtnConvertClicked();
        QTest::keyClick(m_list, Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(logWindows().size(), before);
        pressLogKeys();
        // Each press opens a window of its own, even for the same job.
        pressLogKeys();
        QList<QTextBrowser *> windows = logWindows().mid(before);
        QCOMPARE(windows.size(), 2);
        // Closing the window is what frees it.
        QVERIFY(windows.first()->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(windows.first()->geometry().size(), m_list->geometry().size());
        QVERIFY(windows.first()->toPlainText().contains("duration set to: 65000 ms"));

        m_list->setCurrentRow(1);
        // The GIF row does have a job, but a StateJob is no FfmpegJob, so the count stays at 2.
        pressLogKeys();
        QCOMPARE(logWindows().mid(before).size(), 2);
        for (QTextBrowser *w : windows)
            w->close();
        JobManager::instance()->cancelJob(gif->jobId());
    }

    void screenshotOfTheStates()
    {
        QWidget page;
        page.setStyleSheet(kListStyle);
        // The page becomes the list's parent and would delete it on destruction, which is why the
        // case takes the list back at its end.
        m_list->setParent(&page);
        page.resize(1100, 700);
        m_list->resize(1100, 700);
        testsupport::applyGlobalStyleSheet();
        addConverter("idle.mkv");
        AVConverterListItemWidget *waiting = addConverter("waiting.mkv");
        AVConverterListItemWidget *running = addConverter("running.mkv");
        AVConverterListItemWidget *done = addConverter("finished.mkv");
        AVConverterListItemWidget *failed = addConverter("failed.mkv");
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // States are reported by hand so the picture does not depend on timing.
        for (AVConverterListItemWidget *row : { waiting, running, done, failed })
            row->onBtnConvertClicked();
        // The waiting row is left out and keeps the look its click gave it. Running comes first
        // for the others, so that they reach their last state by the usual path.
        for (AVConverterListItemWidget *row : { running, done, failed })
            emit JobManager::instance()->jobStateChanged(row->jobId(), AbstractJob::Running);
        emit JobManager::instance()->jobProgressUpdated(running->jobId(), 42.5);
        emit JobManager::instance()->jobStateChanged(done->jobId(), AbstractJob::Completed);
        emit JobManager::instance()->jobStateChanged(failed->jobId(), AbstractJob::Failed);
        m_list->setCurrentRow(1);
        if (testsupport::screenshotsWanted())
            QVERIFY(!testsupport::saveScreenshot(&page, "AVConverterListWidget-states").isEmpty());
        // Done while the list is still on the page, to end the jobs the clicks started.
        m_list->removeAll();
        m_list->setParent(nullptr);
    }
};

// Q_OBJECT classes defined in a source file need their moc output included in it, hence the line
// that follows.
QTEST_MAIN(tst_AVConverterListWidget)
#include "tst_AVConverterListWidget.moc"
