// The enhancer list: the whole-list operations over real rows (their enhancement dialogs are the
// stand-in over the real engine), scrolling, keys and drops.
#include "EnhancerStandIn.h"

#include "jobs/ActiveWork.h"
#include "jobs/FfmpegJob.h"
#include "jobs/JobManager.h"
#include "media/FFProbe.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeTools.h"
#include "tests/support/MediaFactory.h"
#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "tools/enhancer/AVEnhancerListWidget.h"
#include "widgets/ElidedButton.h"

#include <QLabel>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

using testsupport::MediaFactory;

class tst_AVEnhancerListWidget : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_tools;
    QString m_source;
    MediaInfo m_info;
    AVEnhancerListWidget *m_list = nullptr;

    static AVOutputFormat format(const QString &suffix)
    {
        AVOutputFormat f;
        f.mediaType = MediaKind::Audio;
        f.suffix = suffix;
        return f;
    }

    // pageMade: made as the page makes it, in the list's viewport, where its first show waits
    // until the list places it in view.
    AVEnhancerListItemWidget *addRow(bool pageMade = false)
    {
        auto *item = new AVEnhancerListWidgetItem(Database::Enhancer);
        item->setSizeHint(QSize(600, 116));
        item->setFilePath(m_source);
        item->setMediaInfo(m_info);
        m_list->addItem(item);
        auto *row = new AVEnhancerListItemWidget(pageMade ? m_list->viewport() : m_list);
        row->setListWidgetItem(item);
        row->updateStateView();
        m_list->setItemWidget(item, row);
        row->onOutputFormatChanged(format("MP3"));
        connect(row, &AVEnhancerListItemWidget::sRemoveItem, m_list,
            [this](ToolRowWidget *r) { m_list->removeItemByWidget(r); });
        return row;
    }

    // What a row's form shows: for each named part, whether it is shown within the row, whether
    // it is enabled, its text, style sheet and tool tip. The failure's reason names the job's own
    // files, so it stands as one word; the progress text can be left out while an export runs on.
    static QStringList lookOf(const AVEnhancerListItemWidget *row, bool withProgress)
    {
        QStringList look;
        for (const QWidget *part : row->findChildren<QWidget *>()) {
            const QString name = part->objectName();
            if (name.isEmpty() || name.startsWith("qt_")
                || (!withProgress && name == "progressText"))
                continue;
            QString text;
            // A shortened text shows what room its button has, which a twin never laid out in
            // the list does not share: the whole text is what the row says.
            if (const auto *elided = qobject_cast<const ElidedButton *>(part))
                text = elided->fullText();
            else if (const auto *label = qobject_cast<const QLabel *>(part))
                text = label->text();
            else if (const auto *button = qobject_cast<const QAbstractButton *>(part))
                text = button->text();
            QString tip = part->toolTip();
            if (!row->failureReason().isEmpty())
                tip.replace(row->failureReason(), "<reason>");
            look << QString("%1 shown=%2 enabled=%3 text=%4 style=%5 tip=%6")
                        .arg(name)
                        .arg(part->isVisibleTo(row))
                        .arg(part->isEnabled())
                        .arg(text, part->styleSheet(), tip);
        }
        look.sort();
        return look;
    }

    AVEnhancerListWidgetItem *model(int i) const
    {
        return static_cast<AVEnhancerListWidgetItem *>(m_list->item(i));
    }

    // The runs a row has started for its exports.
    static QList<AudioEnhancementRun *> runsOf(AVEnhancerListItemWidget *row)
    {
        return row->findChildren<AudioEnhancementRun *>(QString(), Qt::FindDirectChildrenOnly);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_source = m_dir.filePath("talk.wav");
        QVERIFY(MediaFactory::makeAudio(m_source, 2.0));
        FFProbe probe;
        QVERIFY(probe.probe(m_source, 10000));
        m_info = probe.getMediaInfo();
        Config::instance()->setEnhancerSetting(false, false);
    }

    void init()
    {
        EnhancerStandIn::install();
        m_list = new AVEnhancerListWidget;
        m_list->resize(700, 300);
        m_list->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_list));
    }

    void cleanup()
    {
        delete m_list;
        m_list = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(EnhancerStandIn::threadsGone(), 60000);
        EnhancerStandIn::uninstall();
        ActiveWork::stopAll();
    }

    void emptyList()
    {
        QVERIFY(!m_list->hasRunningItem());
        QVERIFY(m_list->isAllFinishedOrFailed());
        m_list->convertAll();
        m_list->cancelAll();
        m_list->setOutputFormatForAll(format("WAV"));
        m_list->updateAllSetting();
        m_list->removeAll();
        QCOMPARE(m_list->count(), 0);
        QCOMPARE(m_list->spacing(), 8);
        QCOMPARE(m_list->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(m_list->dragDropMode(), QAbstractItemView::DropOnly);
    }

    // A row counts as running from its start, before it has any job; a second start of the
    // whole list starts nothing twice; cancelling makes every row idle again.
    void convertAndCancelAll()
    {
        AVEnhancerListItemWidget *first = addRow();
        AVEnhancerListItemWidget *second = addRow();
        m_list->convertAll();
        QVERIFY(m_list->hasRunningItem());
        QVERIFY(first->isBusy() && second->isBusy());
        // No row has a job yet, so none stands in the way of "all finished or failed".
        QVERIFY(m_list->isAllFinishedOrFailed());
        m_list->convertAll();
        QCOMPARE(runsOf(first).size(), 1);
        QCOMPARE(runsOf(second).size(), 1);
        // The rows run their exports themselves: no dialog is made for them.
        QVERIFY(EnhancerStandIn::made().isEmpty());
        m_list->cancelAll();
        QVERIFY(!m_list->hasRunningItem());
        QCOMPARE(first->rowState(), int(AbstractJob::Idle));
    }

    void formatGoesToRowsWithoutAJobInTheWay_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("takes");
        QTest::newRow("no job") << "" << -1 << true;
        QTest::newRow("failed") << "exit 1" << int(AbstractJob::Failed) << true;
        QTest::newRow("waiting") << "sleep 30" << int(AbstractJob::Waiting) << false;
        QTest::newRow("running") << "sleep 30" << int(AbstractJob::Running) << false;
    }
    void formatGoesToRowsWithoutAJobInTheWay()
    {
        QFETCH(QString, tool);
        QFETCH(int, state);
        QFETCH(bool, takes);
        AVEnhancerListItemWidget *row = addRow();
        if (state >= 0) {
            // The final conversion runs a stand-in ffmpeg that fails at once or never ends.
            QVERIFY(testsupport::FakeTools::writeFfmpeg(m_tools.path(), tool));
            platform::ToolLocator::setSearchDirectory(m_tools.path());
            if (state == AbstractJob::Waiting) {
                // Every run slot is taken first, so a scheduling pass left over from an
                // earlier case cannot start the row's job before it is looked at.
                QList<AbstractJob *> blockers;
                for (int i = 0; i < JobManager::kMaxRunning; ++i) {
                    auto *blocker = new FfmpegJob;
                    blocker->setArguments({ "-i", m_source });
                    JobManager::instance()->addJob(blocker);
                    blocker->setWaiting();
                    blockers.append(blocker);
                }
                for (AbstractJob *blocker : blockers)
                    QTRY_COMPARE_WITH_TIMEOUT(
                        int(blocker->jobState()), int(AbstractJob::Running), 30000);
            }
            row->onCommitConverter(m_source);
            AbstractJob *job = JobManager::instance()->job(row->jobId());
            QVERIFY(job);
            if (state != AbstractJob::Waiting)
                QTRY_COMPARE_WITH_TIMEOUT(int(job->jobState()), state, 30000);
            else
                QCOMPARE(int(job->jobState()), state);
        }
        m_list->setOutputFormatForAll(format("WAV"));
        QCOMPARE(model(0)->outputFormat().suffix, takes ? QString("WAV") : QString("MP3"));
        // The row shows what it took: the list hands the format to it.
        if (state == -1) {
            QCOMPARE(row->findChild<QLabel *>("lblOutputFormat")->text(), QString("WAV"));
        }
        platform::ToolLocator::setSearchDirectory(QString());
    }

    // A row the list has not yet placed in view makes no widgets; told things meanwhile, it shows
    // them when it first comes into view exactly as a row made with its form would.
    void aRowOutOfViewIsDataUntilItShows_data()
    {
        QTest::addColumn<QString>("told");
        QTest::newRow("nothing") << "";
        QTest::newRow("format, trim and audio") << "format";
        QTest::newRow("exporting") << "export";
        QTest::newRow("failed") << "fail";
    }
    void aRowOutOfViewIsDataUntilItShows()
    {
        QFETCH(QString, told);
        for (int i = 0; i < 12; ++i)
            addRow(true);
        QCoreApplication::processEvents();
        AVEnhancerListItemWidget *far = m_list->rowAt(11);
        QVERIFY(m_list->rowAt(0)->isVisible());
        QVERIFY(!far->isVisible());
        QVERIFY(far->findChildren<QWidget *>().isEmpty());

        // The same row made with its form at once, never shown.
        QWidget holder;
        const auto twinItem = std::make_unique<AVEnhancerListWidgetItem>(Database::Enhancer);
        twinItem->setFilePath(m_source);
        twinItem->setMediaInfo(m_info);
        auto *twin = new AVEnhancerListItemWidget(&holder);
        twin->setListWidgetItem(twinItem.get());
        twin->updateStateView();
        twin->onOutputFormatChanged(format("MP3"));
        QVERIFY(!twin->findChildren<QWidget *>().isEmpty());

        const QList<AVEnhancerListItemWidget *> rows { far, twin };
        if (told == "format") {
            AVCutInfo cut;
            cut.audioEdit.audioCut = true;
            cut.audioEdit.trim = true;
            cut.audioEdit.start = 0.5;
            cut.audioEdit.end = 1.5;
            for (AVEnhancerListItemWidget *row : rows) {
                row->onOutputFormatChanged(format("WAV"));
                row->onVideoCutInfoChanged(cut);
                row->applyAudioCodec("PCM", "22050", "1", true);
            }
        } else if (told == "export") {
            for (AVEnhancerListItemWidget *row : rows)
                row->onBtnConvertClicked();
        } else if (told == "fail") {
            // The final conversion runs a stand-in ffmpeg that fails at once.
            QVERIFY(testsupport::FakeTools::writeFfmpeg(m_tools.path(), "exit 1"));
            platform::ToolLocator::setSearchDirectory(m_tools.path());
            for (AVEnhancerListItemWidget *row : rows)
                row->onCommitConverter(m_source);
            for (AVEnhancerListItemWidget *row : rows)
                QTRY_COMPARE_WITH_TIMEOUT(row->rowState(), int(AbstractJob::Failed), 30000);
            platform::ToolLocator::setSearchDirectory(QString());
        }
        QVERIFY(far->findChildren<QWidget *>().isEmpty());

        m_list->scrollToItem(m_list->item(11));
        QTRY_VERIFY(far->isVisible());
        const bool exporting = told == "export";
        QCOMPARE(lookOf(far, !exporting), lookOf(twin, !exporting));
    }

    void wheelScrollsItsOwnStep_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("moved");
        QTest::newRow("notch up") << 120 << -8;
        QTest::newRow("notch down") << -120 << 8;
        QTest::newRow("below one step") << 13 << 0;
    }
    void wheelScrollsItsOwnStep()
    {
        QFETCH(int, delta);
        QFETCH(int, moved);
        for (int i = 0; i < 6; ++i)
            addRow();
        QScrollBar *bar = m_list->verticalScrollBar();
        // The list lays its new rows out once control is back in the event loop.
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum() / 2);
        const int before = bar->value();
        QWheelEvent wheel(QPointF(50, 50), m_list->mapToGlobal(QPoint(50, 50)), QPoint(),
            QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_list->viewport(), &wheel);
        QCOMPARE(bar->value() - before, moved);
    }

    void dropsReachThePageOnly()
    {
        QMimeData plain;
        plain.setText("words");
        QDragEnterEvent refused(
            QPoint(10, 10), Qt::CopyAction, &plain, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_list->viewport(), &refused);
        QVERIFY(!refused.isAccepted());

        QMimeData files;
        files.setUrls({ QUrl::fromLocalFile("/nowhere/a.txt") });
        QDragEnterEvent accepted(
            QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_list->viewport(), &accepted);
        QVERIFY(accepted.isAccepted());

        QSignalSpy dropped(m_list, &AVEnhancerListWidget::sFileDropped);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_list->viewport(), &drop);
        QCOMPARE(dropped.size(), 1);
        QCOMPARE(m_list->count(), 0);
    }

    void deleteKeyRemovesTheSelectedRow()
    {
        addRow();
        addRow();
        m_list->clearSelection();
        QTest::keyClick(m_list, Qt::Key_Delete);
        QCOMPARE(m_list->count(), 2);
        QCOMPARE(m_list->window()->focusWidget(), static_cast<QWidget *>(m_list));
        m_list->setCurrentRow(1);
        QTest::keyClick(m_list, Qt::Key_Delete);
        QCOMPARE(m_list->count(), 1);
        QCOMPARE(m_list->window()->focusWidget(), static_cast<QWidget *>(m_list));
    }

    void jobLogOpensOnlyOverAnFfmpegJob()
    {
        AVEnhancerListItemWidget *row = addRow();
        m_list->setCurrentRow(0);
        const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
        auto logWindows = [] {
            int n = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                n += qobject_cast<QTextBrowser *>(w) && w->isVisible();
            return n;
        };
        QTest::keyClick(m_list, Qt::Key_O, all);
        QCOMPARE(logWindows(), 0);
        model(0)->setEnhancedFilePath(m_dir.filePath("missing.wav"));
        row->onCommitConverter(m_dir.filePath("missing.wav"));
        QVERIFY(qobject_cast<FfmpegJob *>(JobManager::instance()->job(row->jobId())));
        QTest::keyClick(m_list, Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(logWindows(), 0);
        QTest::keyClick(m_list, Qt::Key_O, all);
        QCOMPARE(logWindows(), 1);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QTextBrowser *>(w))
                w->close();
    }

    void removingARowMidRunLeavesNoThread()
    {
        AVEnhancerListItemWidget *row = addRow();
        row->onBtnConvertClicked();
        QPointer<QObject> thread = runsOf(row).value(0)->thread();
        QVERIFY(thread);
        m_list->removeItemByWidget(row);
        QCOMPARE(m_list->count(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 60000);
    }
};

QTEST_MAIN(tst_AVEnhancerListWidget)
#include "tst_AVEnhancerListWidget.moc"
