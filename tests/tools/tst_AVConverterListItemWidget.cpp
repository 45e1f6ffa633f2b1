/*
 * Drives the row widget of the conversion list and checks what its labels, buttons, panels and
 * list item hold afterwards. A case puts rows into a fresh list with addRow, then calls their
 * slots directly or plays job reports through the shared JobManager; dialogs get their answer
 * before they are opened. The manager, the event queue, the learnt encoder capabilities and the
 * dialog factories outlast a case, so cases cancel the jobs they start, compare only the events
 * added since a noted count and restore what they replace. Whatever depends on an answer from
 * ffmpeg arrives through the event loop and is waited for, while the other checks read the widgets
 * at once.
 */
#include "ConverterTestSupport.h"

#include "core/Config.h"
#include "formats/PresetCatalogues.h"
#include "formats/ui/AudioSettingDlg.h"
#include "formats/ui/OutputFormatDialog.h"
#include "jobs/FfmpegJob.h"
#include "jobs/JobManager.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeOpener.h"
#include "tests/support/FakeTools.h"
#include "tests/support/FakeTranslator.h"
#include "tests/support/JobPasses.h"
#include "tests/support/MediaFactory.h"
#include "widgets/MessageDialog.h"

#include "formats/EncoderCapabilities.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <QtTest>

using namespace convertertest;

namespace {

// Searches the whole tree below the row, not just its direct children. The result is null when the
// name or the type does not match, and most callers use it unchecked, so renaming a widget in the
// form means renaming it here too.
template <typename T> T *child(QWidget *row, const char *name)
{
    return row->findChild<T *>(QString::fromLatin1(name));
}

QLabel *label(QWidget *row, const char *name)
{
    return child<QLabel>(row, name);
}

QPushButton *button(QWidget *row, const char *name)
{
    return child<QPushButton>(row, name);
}

// Emits the manager's own signal, so no job with this id has to exist. Every connected row hears
// it and has to pick its own id out. The cases look at the widgets straight afterwards, which
// relies on the rows handling the signal synchronously.
void reportState(int jobId, AbstractJob::JobState state)
{
    emit JobManager::instance()->jobStateChanged(jobId, state);
}

// Sets the suffix and the media type and leaves the other fields at their defaults. The cases pass
// 1 with video formats such as MP4 and AVI, 0 with MP3, and once 7 as a kind that is neither.
AVOutputFormat formatOf(const QString &suffix, int mediaType = 1)
{
    AVOutputFormat format;
    format.suffix = suffix;
    format.mediaType = MediaKind(mediaType);
    return format;
}

// Pops the row's audio-track menu and returns it; the caller triggers or closes it.
QMenu *openAudioMenu(AVConverterListItemWidget *row)
{
    // The slot has to return with the menu still open, because the active popup is read right
    // after it. If no menu popped up the cast yields null.
    row->onBtnAudioClicked();
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// A separator would add an empty text, so comparing the result with a list of names also pins down
// that there is none between them.
QStringList actionTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text();
    return texts;
}

} // namespace

class tst_AVConverterListItemWidget : public QObject
{
    Q_OBJECT

private:
    // Removes the folder and the media in it when the test object goes, so the files made once in
    // initTestCase serve all cases.
    QTemporaryDir m_dir;
    QString m_video; // 2 s, 320x240, with sound
    QString m_song; // 2 s MP3
    QListWidget *m_list = nullptr;
    // Set by the factory whenever a row asks for a video cut dialog and not reset between cases.
    // It stays null until the first video trim, for instance when an audio case is run on its own.
    FakeVideoCutDialog *m_cutDialog = nullptr;
    // Pages made since init, in order of creation. The row is a page's parent and deletes it, so
    // the pointers are stale once the list is gone and the list of them is emptied before each
    // case.
    QList<FakeAudioTrimmerPage *> m_audioPages;

private slots:
    void initTestCase()
    {
        GAnalytics::instance()->setEnabled(false);
        // Both settings are fixed before the first row is built, so all cases run under the same
        // ones.
        Config::instance()->setUltrafastConversion(false);
        Config::instance()->setHardwareAcceleration(false);
        m_video = m_dir.filePath("clip.mkv");
        m_song = m_dir.filePath("song.mp3");
        QVERIFY(testsupport::MediaFactory::makeVideo(m_video));
        QVERIFY(testsupport::MediaFactory::makeAudio(m_song));
        // Registered once for the whole run. The lambda keeps the newest dialog in m_cutDialog,
        // which lets a case read the recorded calls and save a cut without a real dialog.
        IVideoCutDialog::setFactory([this] {
            m_cutDialog = new FakeVideoCutDialog;
            return m_cutDialog;
        });
        IAudioTrimmerPage::setFactory([this](const QString &path, QWidget *parent) {
            auto *page = new FakeAudioTrimmerPage(path, parent);
            m_audioPages << page;
            return page;
        });
    }

    void init()
    {
        // Prepared answers are static and would survive a case that stopped early; a leftover one
        // would then answer a dialog of the next case.
        MessageDialog::clearAnswers();
        AudioSettingDlg::clearAnswers();
        m_audioPages.clear();
        m_list = new QListWidget;
        m_list->resize(1100, 600);
    }

    void cleanup()
    {
        // Takes the rows with it. This matters beyond memory: a row left alive would still have
        // the job id -1 and react to the reports the next case sends for -1.
        delete m_list;
        m_list = nullptr;
    }

    // The state numbers are cast to JobState, and the row names say which state each one is. Apart
    // from the progress text and audioEnabled, the columns say whether a widget is shown.
    void stateView_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("overlay");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<bool>("rename");
        QTest::addColumn<bool>("audioEnabled");
        QTest::addColumn<bool>("convertPanel");
        QTest::addColumn<bool>("convertingPanel");
        QTest::addColumn<bool>("finishedPanel");
        QTest::addColumn<bool>("finishedMark");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("support");
        QTest::newRow("idle") << 0 << false << "0%" << true << true << true << false << false
                              << false << true << false;
        QTest::newRow("waiting") << 1 << false << "Waiting" << false << false << false << true
                                 << false << false << true << false;
        // The running report does not touch the progress text, so "Waiting" from the report before
        // it stays until the first progress value arrives.
        QTest::newRow("running") << 2 << true << "Waiting" << false << false << false << true
                                 << false << false << true << false;
        // Completed and failed rows share the finished panel. The mark and the open button appear
        // only for completed, the support link only for failed.
        QTest::newRow("completed") << 3 << false << "0%" << false << false << false << false << true
                                   << true << true << false;
        QTest::newRow("failed") << 4 << false << "0%" << false << false << false << false << true
                                << false << false << true;
        // A stopped row looks idle.
        QTest::newRow("stopped") << 5 << false << "0%" << true << true << true << false << false
                                 << false << true << false;
    }
    void stateView()
    {
        QFETCH(int, state);
        AVConverterListItemWidget *row = addRow(*m_list, m_video, mediaOf(320, 240));
        m_list->show();
        // The support check at the end uses isVisible, which is true only when the window and all
        // parents are shown.
        QVERIFY(QTest::qWaitForWindowExposed(m_list));
        // A row that never converted has the job id -1 and so follows reports for -1.
        if (state == AbstractJob::Running)
            reportState(-1, AbstractJob::Waiting);
        reportState(-1, AbstractJob::JobState(state));

        // The overlay is recognised by its style sheet among the row's direct children. Changing
        // that colour in the widget makes the search come back empty here and in
        // progressMovesOnlyItsRow.
        QWidget *overlay = nullptr;
        for (QWidget *w : row->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (w->styleSheet() == "background-color: #F2E5FF")
                overlay = w;
        QVERIFY(overlay);
        // isHidden looks at the widget's own flag and ignores its parents. A button inside a
        // hidden panel can therefore still count as not hidden, which is why the panels have
        // columns of their own.
        QTEST(!overlay->isHidden(), "overlay");
        // Without a progress value the overlay is shown but has no area yet.
        if (state == AbstractJob::Running)
            QCOMPARE(overlay->geometry(), QRect(0, 0, 0, 0));
        QTEST(label(row, "progressText")->text(), "progress");
        QTEST(!button(row, "btnRename")->isHidden(), "rename");
        QTEST(button(row, "btnAudio")->isEnabled(), "audioEnabled");
        QTEST(!child<QWidget>(row, "widget_convert")->isHidden(), "convertPanel");
        QTEST(!child<QWidget>(row, "widget_converting")->isHidden(), "convertingPanel");
        QTEST(!child<QWidget>(row, "widget_finished")->isHidden(), "finishedPanel");
        QTEST(!label(row, "iconFinished")->isHidden(), "finishedMark");
        QTEST(!button(row, "btnOpen")->isHidden(), "open");
        QTEST(!label(row, "contactSupportTeam")->isHidden(), "support");
        QVERIFY(!label(row, "contactSupportTeam")->isVisible() || state == AbstractJob::Failed);
    }

    // Two rows with jobs of their own get one progress report between them; the row whose id does
    // not match must keep its text.
    void progressMovesOnlyItsRow()
    {
        AVConverterListItemWidget *a = addRow(*m_list, m_video, mediaOf(320, 240));
        AVConverterListItemWidget *b = addRow(*m_list, m_song, mediaOf(0, 0));
        m_list->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_list));
        a->onBtnConvertClicked();
        b->onBtnConvertClicked();
        // Before the click both rows have the id -1, so a report could not tell them apart.
        QVERIFY(a->jobId() != b->jobId());
        // The scheduler would start them a second later; the reports are played here instead.
        reportState(a->jobId(), AbstractJob::Running);
        emit JobManager::instance()->jobProgressUpdated(a->jobId(), 37.5);
        // The value is shown with two decimals, 37.5 as "37.50%".
        QCOMPARE(label(a, "progressText")->text(), QString("37.50%"));
        QCOMPARE(label(b, "progressText")->text(), QString("Waiting"));
        QWidget *band = nullptr;
        for (QWidget *w : a->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (w->styleSheet() == "background-color: #F2E5FF")
                band = w;
        const QRect thumbnail = label(a, "thumbnail")->geometry();
        // topRight().x() is the thumbnail's last pixel column, so adding 2 leaves one column free
        // before the band. Its full width is the row's width less 162: a row 1000 wide gives 838 *
        // 0.375 = 314.25, cut to 314. Starting at 14 and taking 28 off the height leaves 14 above
        // and below.
        QCOMPARE(band->geometry(),
            QRect(thumbnail.topRight().x() + 2, 14, int((a->width() - 32 - 130) * 0.375),
                a->height() - 28));
        // Both jobs are still queued in the shared manager and would otherwise be started by the
        // scheduler during a later case.
        JobManager::instance()->cancelJob(a->jobId());
        JobManager::instance()->cancelJob(b->jobId());
    }

    // A report equal to the state the row already has must not signal or count a second time, and
    // a report for an id no row has must reach nobody.
    void repeatedStatesChangeNothing()
    {
        AVConverterListItemWidget *row = addRow(*m_list, m_video, mediaOf(320, 240));
        QSignalSpy finished(row, &AVConverterListItemWidget::sItemFinished);
        // The event queue is shared by all cases, so only the names added after this count are
        // compared.
        const int before = queuedEventNames().size();
        reportState(-1, AbstractJob::Completed);
        reportState(-1, AbstractJob::Completed);
        reportState(7777, AbstractJob::Failed);
        QCOMPARE(finished.count(), 1);
        const QStringList events = queuedEventNames().mid(before);
        // No job known to the manager: no run-time bucket, only the size one.
        QCOMPARE(events, QStringList({ "Converter_success", "converter_file_duration_1_60" }));
    }

    // Cancelling is ignored once a row has completed, while an idle row goes to the stopped state
    // and keeps its convert panel.
    void cancelRules()
    {
        AVConverterListItemWidget *done = addRow(*m_list, m_video, mediaOf(320, 240));
        reportState(-1, AbstractJob::Completed);
        done->onBtnCancelConvertClicked();
        QVERIFY(!child<QWidget>(done, "widget_finished")->isHidden());
        // Removes the completed row, so the second half works with a single row in the list.
        m_list->clear();

        AVConverterListItemWidget *idle = addRow(*m_list, m_video, mediaOf(320, 240));
        idle->onBtnCancelConvertClicked();
        QVERIFY(!child<QWidget>(idle, "widget_convert")->isHidden());
        QVERIFY(child<QWidget>(idle, "widget_finished")->isHidden());
        // Now stopped: a report of "stopped" is a repeat and changes nothing, a new format is
        // taken, and convert is possible again.
        idle->onBtnConvertClicked();
        // The manager finds a job under the row's id, which shows that the click after the cancel
        // really queued one.
        QVERIFY(JobManager::instance()->job(idle->jobId()));
        QCOMPARE(label(idle, "progressText")->text(), QString("Waiting"));
        JobManager::instance()->cancelJob(idle->jobId());
    }

    void convertRefusesEndedRows_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("completed") << 3;
        QTest::newRow("failed") << 4;
    }
    // An ended row keeps the id -1 when convert is clicked, which means no job was made for it.
    void convertRefusesEndedRows()
    {
        QFETCH(int, state);
        AVConverterListItemWidget *row = addRow(*m_list, m_video, mediaOf(320, 240));
        reportState(-1, AbstractJob::JobState(state));
        const int before = queuedEventNames().size();
        row->onBtnConvertClicked();
        QCOMPARE(row->jobId(), -1);
        // The name has to be spelled exactly as the row sends it. This check is a negative one and
        // would pass unnoticed with any other spelling; convertingAgainReplacesTheJob checks that
        // the same string does occur.
        QVERIFY(!queuedEventNames().mid(before).contains("Converterting"));
    }

    // Converts, cancels and converts again. The second start must get a new job id and a new
    // pending name instead of picking up the first job.
    void convertingAgainReplacesTheJob()
    {
        AVConverterListItemWidget *row = addRow(*m_list, m_video, mediaOf(320, 240));
        // What the encoder takes is learnt once the row shows; the start then runs no tool. A
        // pass of the job queue armed by an earlier case runs out before the click.
        EncoderCapabilities::instance()->waitForLearning();
        QVERIFY(testsupport::armedJobPassesHaveRun());
        row->onBtnConvertClicked();
        const int first = row->jobId();
        auto *firstJob = qobject_cast<FfmpegJob *>(JobManager::instance()->job(first));
        QVERIFY(firstJob);
        // Kept as a string because the cancel below takes the job out of the manager, after which
        // firstJob is no longer used.
        const QString firstToken = firstJob->getPendingName();
        QCOMPARE(firstJob->jobState(), AbstractJob::Waiting);
        // The pending name is also the base of the output's file name, so two jobs with different
        // tokens do not write to the same file.
        QVERIFY(firstJob->objectName().endsWith(firstToken + ".mp4"));
        row->onBtnCancelConvertClicked();
        QVERIFY(!JobManager::instance()->job(first));
        const int before = queuedEventNames().size();
        row->onBtnConvertClicked();
        QVERIFY(row->jobId() != first);
        auto *second = qobject_cast<FfmpegJob *>(JobManager::instance()->job(row->jobId()));
        QVERIFY(second->getPendingName() != firstToken);
        QVERIFY(queuedEventNames().mid(before).contains("Converterting"));
        JobManager::instance()->cancelJob(row->jobId());
    }

    // A conversion whose audio fit is not learnt yet starts once ffmpeg has answered, and the
    // window goes on meanwhile: the stand-in answers only after a timer of the window's has run,
    // and is asked once although the row and the start both need its answer.
    void startWaitsForTheFitWithoutHoldingTheWindow()
    {
        QTemporaryDir tools;
        const QString real = QStandardPaths::findExecutable("ffmpeg");
        QVERIFY(!real.isEmpty());
        QVERIFY(testsupport::FakeTools::write(tools.path(), "ffmpeg",
            QString("case \"$*\" in *-layouts*)\n"
                    "  echo asked >> '%1/layouts'\n"
                    "  while [ ! -e '%1/answer' ]; do sleep 0.05; done;;\n"
                    "esac\n"
                    "exec '%2' \"$@\"\n")
                .arg(tools.path(), real)));
        platform::ToolLocator::setSearchDirectory(tools.path());
        EncoderCapabilities::instance()->forget();
        AVOutputFormat threeGp = formatOf("3GP");
        threeGp.videoPreset = PresetCatalogues::videoPresets().value("3GP").first();
        AVConverterListItemWidget *row = addRow(*m_list, m_video, mediaOf(320, 240), threeGp);
        QTimer::singleShot(100, [&tools] {
            QFile answer(tools.filePath("answer"));
            answer.open(QIODevice::WriteOnly);
        });
        row->onBtnConvertClicked();
        QCOMPARE(label(row, "progressText")->text(), QString("Waiting"));
        auto *job = qobject_cast<FfmpegJob *>(JobManager::instance()->job(row->jobId()));
        QVERIFY(job);
        // The job exists at once, but its argument list stays empty until the fit is known. The
        // wait runs the event loop, which lets the timer above fire.
        QTRY_VERIFY_WITH_TIMEOUT(!job->arguments().isEmpty(), 60000);
        const QStringList arguments = job->arguments();
        JobManager::instance()->cancelJob(row->jobId());
        QFile asked(tools.filePath("layouts"));
        QVERIFY(asked.open(QIODevice::ReadOnly));
        const QByteArray questions = asked.readAll();
        EncoderCapabilities::instance()->waitForLearning();
        platform::ToolLocator::setSearchDirectory(QString());
        EncoderCapabilities::instance()->forget();
        // This ffmpeg has no AMR encoder: the fitted list writes the container's AAC.
        QVERIFY2(arguments.indexOf("-c:a") >= 0, qPrintable(arguments.join(' ')));
        // The last "-c:a" is the one to look at, because ffmpeg lets a later option override an
        // earlier one for the same stream.
        QCOMPARE(arguments.at(arguments.lastIndexOf("-c:a") + 1), QString("aac"));
        // One line in the file means one question, although both the row and the start needed the
        // answer.
        QCOMPARE(questions, QByteArray("asked\n"));
    }

    // While a job is queued the row ignores a new output format and keeps MP4. After the cancel
    // the same call is accepted.
    void formatWaitsForTheJob()
    {
        AVConverterListItemWidget *row = addRow(*m_list, m_video, mediaOf(3840, 2160));
        AVConverterListWidgetItem *item = row->listWidgetItem();
        row->onBtnConvertClicked();
        row->onOutputFormatChanged(formatOf("AVI"));
        QCOMPARE(item->outputFormat().suffix, QString("MP4"));

        row->onBtnCancelConvertClicked();
        row->onOutputFormatChanged(formatOf("AVI"));
        QCOMPARE(item->outputFormat().suffix, QString("AVI"));
        // The 3840x2160 source is brought down to 1920x1080 for AVI, half of each side, so the
        // proportions stay the same.
        QCOMPARE(item->outputFormat().videoPreset.width, 1920);
        QCOMPARE(item->outputFormat().videoPreset.height, 1080);
        QCOMPARE(label(row, "lblOutputFormat")->text(), QString("AVI"));
        QCOMPARE(label(row, "lblOutputResolution")->text(), QString("1920*1080"));
        // This colour marks a value that was changed from the default; trimmed durations get it
        // too.
        QCOMPARE(label(row, "lblOutputFormat")->styleSheet(), QString("color: #7419E3;"));
    }

    // A working row's cancel button is its one "x", also under a resting pointer.
    void workingRowShowsOneCross_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("removeShown");
        QTest::newRow("idle") << 0 << true;
        QTest::newRow("waiting") << 1 << false;
        QTest::newRow("running") << 2 << false;
        QTest::newRow("completed") << 3 << true;
    }
    void workingRowShowsOneCross()
    {
        QFETCH(int, state);
        AVConverterListItemWidget *row = addRow(*m_list, m_video, mediaOf(320, 240));
        m_list->show();
        // No real pointer is involved, and sending an Enter event alone does not make underMouse()
        // true, so the attribute is set by hand before the event.
        row->setAttribute(Qt::WA_UnderMouse, true);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(row, &enter);
        // The idle case sends no report and checks the row as it was built.
        if (state)
            reportState(-1, AbstractJob::JobState(state));
        // isVisible also takes the parents into account, so a button in a hidden panel counts as
        // gone. That is what a user sees, and it needs the list to be shown first.
        QTEST(row->findChild<QWidget *>("btnRemoveItem")->isVisible(), "removeShown");
        QCOMPARE(
            row->findChild<QWidget *>("btnCancelConvert")->isVisible(), state == 1 || state == 2);
        QVERIFY(row->findChild<QWidget *>("btnPlayVideo")->isVisible());
    }

    // An audio format shows "None" in place of a picture size, whatever the size of the source.
    void audioOutputHasNoPictureSize()
    {
        AVConverterListItemWidget *row = addRow(*m_list, m_video, mediaOf(320, 240));
        row->onOutputFormatChanged(formatOf("MP3", 0));
        QCOMPARE(label(row, "lblOutputResolution")->text(), QString("None"));
        AVOutputFormat odd = formatOf("XYZ", 7);
        row->onOutputFormatChanged(odd);
        // No quality text: the source's resolution stands in.
        QCOMPARE(label(row, "lblOutputResolution")->text(), QString("320*240"));
    }

    // Two rows on the same file are told apart by their list items: the cut saved for the first
    // must not show up in the second.
    void videoTrimReachesOnlyItsRow()
    {
        AVConverterListItemWidget *a = addRow(*m_list, m_video, mediaOf(320, 240));
        AVConverterListItemWidget *b = addRow(*m_list, m_video, mediaOf(320, 240));
        a->onBtnCutClicked();
        QVERIFY(m_cutDialog);
        // The order of the calls is checked as well: file and list item are set before the cut,
        // and the dialog is shown last, when it is completely filled.
        QCOMPARE(m_cutDialog->calls,
            QStringList({ "resetCropValues", "setModal 1", "setVideoFile " + m_video, "setListItem",
                "setCutInfo ", "show" }));
        AVCutInfo cut = a->listWidgetItem()->cutInfo();
        cut.startTime = "00:00:05.000";
        cut.endTime = "00:00:15.000";
        m_cutDialog->save(cut);
        // 15 s less 5 s gives 00:00:10, while the other row keeps the full 65 s as 00:01:05.
        QCOMPARE(label(a, "outputDuration")->text(), QString("00:00:10"));
        QCOMPARE(label(a, "outputDuration")->styleSheet(), QString("color: #7419E3;"));
        QCOMPARE(label(b, "outputDuration")->text(), QString("00:01:05"));
        QVERIFY(b->listWidgetItem()->cutInfo().endTime.isEmpty());
        // The recorded calls are emptied because m_cutDialog outlasts the case and
        // audioTrimHasADialogPerRow expects to find none.
        m_cutDialog->calls.clear();
    }

    // A cut from 0 to 00:01:05 covers the whole source, so the duration keeps its plain style and
    // does not count as changed.
    void unchangedTrimKeepsTheLabel()
    {
        AVConverterListItemWidget *row = addRow(*m_list, m_video, mediaOf(320, 240));
        // Hidden on purpose beforehand; the last check then shows that saving a cut brings the
        // button back.
        button(row, "btnConvert")->hide();
        row->onBtnCutClicked();
        AVCutInfo cut = row->listWidgetItem()->cutInfo();
        cut.startTime = "00:00:00.000";
        cut.endTime = "00:01:05.000";
        m_cutDialog->save(cut);
        QCOMPARE(label(row, "outputDuration")->text(), QString("00:01:05"));
        QCOMPARE(label(row, "outputDuration")->styleSheet(), QString());
        QVERIFY(!button(row, "btnConvert")->isHidden());
        m_cutDialog->calls.clear();
    }

    // The second click must run the same page again: one page in the list, but an execCount of 2.
    void audioTrimHasADialogPerRow()
    {
        AVConverterListItemWidget *row = addRow(*m_list, m_song, mediaOf(0, 0));
        row->onBtnCutClicked();
        row->onBtnCutClicked();
        QCOMPARE(m_audioPages.size(), 1);
        FakeAudioTrimmerPage *page = m_audioPages.first();
        QCOMPARE(page->sourcePath, m_song);
        QCOMPARE(page->parent(), row);
        QCOMPARE(page->listItem, row->listWidgetItem());
        QCOMPARE(page->execCount, 2);
        // Either no video dialog was ever made or the earlier cases have emptied its calls, so any
        // entry here would come from this row.
        QVERIFY(m_cutDialog == nullptr || m_cutDialog->calls.isEmpty());

        AVCutInfo cut = row->listWidgetItem()->cutInfo();
        // An audio cut is marked in audioEdit and not by videoCut. Its limits are seconds as
        // numbers, so 17 - 5 gives 00:00:12.
        cut.videoCut = false;
        cut.audioEdit.audioCut = true;
        cut.audioEdit.trim = true;
        cut.audioEdit.start = 5;
        cut.audioEdit.end = 17;
        page->save(cut);
        QCOMPARE(label(row, "outputDuration")->text(), QString("00:00:12"));
        QCOMPARE(row->listWidgetItem()->cutInfo().audioEdit.end, 17.0);
    }

    // A name made only of blanks counts as no name, but blanks around other text are kept as
    // typed.
    void rename_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("new name") << "holiday"
                                  << "holiday";
        QTest::newRow("blanks kept around a name") << " holiday "
                                                   << " holiday ";
        QTest::newRow("three blanks keep the old name") << "   "
                                                        << "clip";
        QTest::newRow("empty keeps the old name") << ""
                                                  << "clip";
    }
    void rename()
    {
        QFETCH(QString, typed);
        AVConverterListItemWidget *row = addRow(*m_list, m_video, mediaOf(320, 240));
        QCOMPARE(row->outputNameText(), QString("clip"));
        row->onBtnRenameClicked();
        auto *edit = child<QLineEdit>(row, "lineEditRename");
        QVERIFY(!edit->isHidden());
        QCOMPARE(edit->text(), QString("clip"));
        edit->setText(typed);
        row->onRenameOutputFile();
        QTEST(row->outputNameText(), "kept");
        QTEST(label(row, "fileName")->toolTip(), "kept");
        QVERIFY(edit->isHidden());
        QVERIFY(!label(row, "fileName")->isHidden());
        QFETCH(QString, kept);
        // The item stores a file name only when the row was really renamed; with the old name kept
        // it stays empty.
        QCOMPARE(row->listWidgetItem()->outputFileName(), kept == "clip" ? QString() : kept);
    }

    // A press anywhere else in the window ends the name's edit and keeps the name, as Return
    // does, also where the press takes no focus from the edit.
    void renameEndsOnAPressElsewhere()
    {
        // The case needs something outside the list to press on, so it builds its own window and
        // leaves m_list empty. The window owns the heading, the list and the row and deletes them
        // at the end.
        QWidget window;
        window.resize(1100, 300);
        auto *layout = new QVBoxLayout(&window);
        auto *heading = new QLabel(QStringLiteral("Processing"), &window);
        layout->addWidget(heading);
        auto *list = new QListWidget(&window);
        layout->addWidget(list);
        AVConverterListItemWidget *row = addRow(*list, m_video, mediaOf(320, 240));
        window.show();
        window.activateWindow();
        // A line edit receives the keyboard focus only in the active window, so the focus check
        // below would fail without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QTest::mouseClick(button(row, "btnRename"), Qt::LeftButton);
        auto *edit = child<QLineEdit>(row, "lineEditRename");
        QTRY_VERIFY(edit->hasFocus());
        edit->setText(QStringLiteral("holiday"));
        // The click goes to the native window, so Qt finds the target widget itself as for a real
        // press. The heading is a direct child of the window, which makes its geometry valid as
        // window coordinates. A plain label does not accept focus by clicking, so losing focus
        // cannot be what ends the edit.
        QTest::mouseClick(
            window.windowHandle(), Qt::LeftButton, Qt::NoModifier, heading->geometry().center());
        QTRY_VERIFY(edit->isHidden());
        QCOMPARE(row->outputNameText(), QString("holiday"));
        QVERIFY(!label(row, "fileName")->isHidden());
    }

    void languageChangeRestoresFormTexts()
    {
        AVConverterListItemWidget *row = addRow(*m_list, m_video, mediaOf(320, 240));
        // Set to a text that differs from the form's, so that finding "Trim Video" after the
        // language change shows the form's text was put back.
        row->setCutButtonToolTip("Trim Audio");
        // Likewise turns the progress text into "0%", so that the "Waiting" below can only come
        // from the form being translated again.
        reportState(-1, AbstractJob::Stopped);
        QCOMPARE(label(row, "progressText")->text(), QString("0%"));
        testsupport::FakeTranslator translator;
        translator.add("AVConverterListWidgetItem", "None", "Keine");
        translator.add("QObject", "Auto", "Automatisch");
        qApp->installTranslator(&translator);
        // The language change reaches widgets through the event loop.
        QTRY_COMPARE(label(row, "progressText")->text(), QString("Waiting"));
        QCOMPARE(button(row, "btnVideoCut")->toolTip(), QString("Trim Video"));
        // The source's size and format are filled in again after the form's texts, so they must
        // not fall back to placeholders.
        QCOMPARE(label(row, "lblResolution")->text(), QString("320*240"));
        QCOMPARE(label(row, "lblOutputResolution")->text(), QString("Automatisch"));
        QCOMPARE(label(row, "lblFormat")->text(), QString("MKV"));
        QVERIFY(!label(row, "mid")->pixmap(Qt::ReturnByValue).isNull());
        qApp->removeTranslator(&translator);
    }

    // "No Audio" is offered only when both the source and the output have a picture; otherwise
    // nothing would be left to write.
    void audioMenuEntries_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<bool>("noAudioEntry");
        QTest::newRow("video to video") << "clip.mkv" << 320 << "MP4" << 1 << true;
        QTest::newRow("video to MP3") << "clip.mkv" << 320 << "MP3" << 0 << false;
        QTest::newRow("sound only to MP4") << "song.mp3" << 0 << "MP4" << 1 << false;
    }
    void audioMenuEntries()
    {
        QFETCH(QString, path);
        QFETCH(int, width);
        QFETCH(QString, suffix);
        QFETCH(int, mediaType);
        QFETCH(bool, noAudioEntry);
        // A width of 0 also gives a height of 0, which is how a source with sound only is
        // described.
        AVConverterListItemWidget *row = addRow(*m_list, m_dir.filePath(path),
            mediaOf(width, width ? 240 : 0), formatOf(suffix, mediaType));
        m_list->show();
        QMenu *menu = openAudioMenu(row);
        QVERIFY(menu);
        // The entry is built from the media information handed to the row and not from the file:
        // even the MP3 source is listed as aac here.
        QStringList expected { "aac 192kbps 44100Hz" };
        if (noAudioEntry)
            expected << "No Audio";
        expected << "Audio Setting";
        QCOMPARE(actionTexts(menu), expected);
        // The menu deletes itself after closing, so it must not be touched after the next line.
        QVERIFY(menu->testAttribute(Qt::WA_DeleteOnClose));
        menu->close();
    }

    // Goes by the order of the menu's entries checked in audioMenuEntries: 0 is the source's
    // track, 1 is "No Audio".
    void noAudioThenKeepTheTrack()
    {
        AVConverterListItemWidget *row = addRow(*m_list, m_video, mediaOf(320, 240));
        m_list->show();
        AVConverterListWidgetItem *item = row->listWidgetItem();
        QMenu *menu = openAudioMenu(row);
        menu->actions().at(1)->trigger();
        menu->close();
        QVERIFY(item->outputFormat().noAudio);
        QCOMPARE(button(row, "btnAudio")->text(), QString("No Audio"));
        QCOMPARE(button(row, "btnAudio")->toolTip(), QString());

        // A new menu has to be opened, because the first one is deleted once it has closed.
        menu = openAudioMenu(row);
        menu->actions().at(0)->trigger();
        menu->close();
        QVERIFY(!item->outputFormat().noAudio);
        // The output's encoder at the source's rate; the source's bit rate is not the output's.
        QTRY_COMPARE_WITH_TIMEOUT(button(row, "btnAudio")->toolTip(), QString("aac 44100Hz 2ch"),
            testsupport::kFfmpegAnswerMs);
    }

    // Opening the audio settings already takes back "No Audio", even when the dialog is rejected.
    // The rejected choice itself is not stored, so customAudio stays false.
    void cancelledSettingsEndNoAudio()
    {
        AVConverterListItemWidget *row = addRow(*m_list, m_video, mediaOf(320, 240));
        m_list->show();
        QMenu *menu = openAudioMenu(row);
        menu->actions().at(1)->trigger();
        menu->close();
        AudioSettingDlg::setNextAnswer(QDialog::Rejected);
        row->openAudioSetting();
        QVERIFY(!row->listWidgetItem()->outputFormat().noAudio);
        QVERIFY(!row->listWidgetItem()->outputFormat().audioPreset.customAudio);
        // The output keeps its sound again, and the button says so.
        QTRY_COMPARE_WITH_TIMEOUT(button(row, "btnAudio")->toolTip(), QString("aac 44100Hz 2ch"),
            testsupport::kFfmpegAnswerMs);
    }

    void settingsChoiceIsWrittenIntoTheFormat_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("channels");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("encoder");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<bool>("differs");
        // Choosing what the source already has leaves resetCodec false; a different rate or
        // channel count sets it. In both cases customAudio is true, since the user made a choice.
        QTest::newRow("the source's own") << "MP3"
                                          << "44100"
                                          << "Stereo"
                                          << "mp3 44100Hz 2ch"
                                          << "libmp3lame"
                                          << "2" << false;
        QTest::newRow("mono at 22050") << "MP3"
                                       << "22050"
                                       << "Mono"
                                       << "mp3 22050Hz 1ch"
                                       << "libmp3lame"
                                       << "1" << true;
    }
    void settingsChoiceIsWrittenIntoTheFormat()
    {
        QFETCH(QString, codec);
        QFETCH(QString, rate);
        QFETCH(QString, channels);
        AVConverterListItemWidget *row = addRow(*m_list, m_song, mediaOf(0, 0), formatOf("MP3", 0));
        // The first opening makes the dialog; its lists are then set as a user would.
        AudioSettingDlg::setNextAnswer(QDialog::Rejected);
        row->openAudioSetting();
        // The dialog is a child of the row and is reused, so this pointer remains valid for the
        // later openings.
        auto *dialog = row->findChild<AudioSettingDlg *>();
        QVERIFY(dialog);
        // The codec is chosen before the rate because the rates on offer depend on it. On a list
        // that cannot be edited, setCurrentText does nothing when the text is missing from it.
        dialog->findChild<QComboBox *>("com_codex")->setCurrentText(codec);
        dialog->findChild<QComboBox *>("com_sample_rate")->setCurrentText(rate);
        dialog->findChild<QComboBox *>("com_channels")->setCurrentText(channels);
        AudioSettingDlg::setNextAnswer(QDialog::Accepted);
        row->openAudioSetting();

        const AudioPreset audio = row->listWidgetItem()->outputFormat().audioPreset;
        // From here on the name label means this string and hides the helper function, so
        // label(row, ...) cannot be called further down.
        QFETCH(QString, label);
        QTRY_COMPARE_WITH_TIMEOUT(
            button(row, "btnAudio")->toolTip(), label, testsupport::kFfmpegAnswerMs);
        QTEST(audio.codec, "encoder");
        QCOMPARE(audio.sampleRate, rate);
        QTEST(audio.channel, "channel");
        QTEST(audio.resetCodec, "differs");
        QVERIFY(audio.customAudio);

        // The next opening preselects the choice again.
        dialog->findChild<QComboBox *>("com_channels")->setCurrentText("Stereo");
        // 48000 is in neither data row, so finding the earlier rate again shows that the opening
        // selected it anew.
        dialog->findChild<QComboBox *>("com_sample_rate")->setCurrentText("48000");
        AudioSettingDlg::setNextAnswer(QDialog::Rejected);
        row->openAudioSetting();
        QCOMPARE(dialog->findChild<QComboBox *>("com_channels")->currentText(), channels);
        QCOMPARE(dialog->findChild<QComboBox *>("com_sample_rate")->currentText(), rate);
    }

    // A recording at a rate the codec's list lacks is written at its own rate: the settings
    // open on that rate, not on the list's highest.
    void settingsOpenOnTheWrittenRate()
    {
        const QString source = m_dir.filePath("phone call.wav");
        // 0.2 s of sound at 16000 Hz with one channel. The row works from the media information
        // passed to it, so the same values are entered below by hand.
        QVERIFY(testsupport::MediaFactory::makeAudio(source, 0.2, 16000, 1));
        MediaInfo media = mediaOf(0, 0);
        media.audio.codecName = "pcm_s16le";
        media.audio.sampleRate = 16000;
        media.audio.channels = 1;
        AVConverterListItemWidget *row = addRow(*m_list, source, media, formatOf("MP3", 0));
        EncoderCapabilities::instance()->waitForLearning();
        // Only the end of the text is compared, which leaves the codec's name open and checks that
        // rate and channel count are those of the source.
        QTRY_VERIFY_WITH_TIMEOUT(button(row, "btnAudio")->toolTip().endsWith(" 16000Hz 1ch"),
            testsupport::kFfmpegAnswerMs);
        AudioSettingDlg::setNextAnswer(QDialog::Rejected);
        row->openAudioSetting();
        auto *dialog = row->findChild<AudioSettingDlg *>();
        QVERIFY(dialog);
        QCOMPARE(
            dialog->findChild<QComboBox *>("com_sample_rate")->currentText(), QString("16000"));
        QCOMPARE(dialog->findChild<QComboBox *>("com_channels")->currentText(), QString("Mono"));
    }

    // With the box ticked the row announces the choice by a signal and does not store it, so its
    // own customAudio stays false. Whoever receives the signal has to hand the choice to the rows.
    void applyToAllGoesThroughThePage()
    {
        AVConverterListItemWidget *row = addRow(*m_list, m_song, mediaOf(0, 0), formatOf("MP3", 0));
        QSignalSpy applyAll(row, &AVConverterListItemWidget::sApplyAllAudioCodec);
        AudioSettingDlg::setNextAnswer(QDialog::Rejected);
        row->openAudioSetting();
        auto *dialog = row->findChild<AudioSettingDlg *>();
        dialog->findChild<QComboBox *>("com_sample_rate")->setCurrentText("22050");
        dialog->findChild<QCheckBox *>("check_apply_all")->setChecked(true);
        AudioSettingDlg::setNextAnswer(QDialog::Accepted);
        row->openAudioSetting();
        QCOMPARE(applyAll.count(), 1);
        QCOMPARE(applyAll.first().at(0).toString(), QString("mp3"));
        QCOMPARE(applyAll.first().at(1).toString(), QString("22050"));
        QCOMPARE(applyAll.first().at(3).toBool(), true);
        QVERIFY(!row->listWidgetItem()->outputFormat().audioPreset.customAudio);
    }

    // Only idle and stopped rows accept a codec meant for the whole list, and only if their
    // container can hold it. Opus fits into MKV but not into MP3, which keeps its own.
    void listWideCodecFitsTheContainer_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("taken");
        QTest::newRow("MKV takes opus") << "MKV" << 0 << true;
        QTest::newRow("stopped MKV takes opus") << "MKV" << 5 << true;
        QTest::newRow("MP3 keeps its own") << "MP3" << 0 << false;
        QTest::newRow("waiting row ignores") << "MKV" << 1 << false;
        QTest::newRow("failed row ignores") << "MKV" << 4 << false;
    }
    void listWideCodecFitsTheContainer()
    {
        QFETCH(QString, suffix);
        QFETCH(int, state);
        AVConverterListItemWidget *row
            = addRow(*m_list, m_video, mediaOf(320, 240), formatOf(suffix));
        if (state)
            reportState(-1, AbstractJob::JobState(state));
        row->applyAudioCodec("opus", "48000", "1", true);
        const AudioPreset audio = row->listWidgetItem()->outputFormat().audioPreset;
        // A fresh row has customAudio false, so the flag tells whether the call was accepted.
        QTEST(audio.customAudio, "taken");
        QFETCH(bool, taken);
        if (taken) {
            // The call names the codec, while the format stores the encoder: "opus" becomes
            // "libopus". The tooltip shows the codec's name again.
            QCOMPARE(audio.codec, QString("libopus"));
            QTRY_COMPARE_WITH_TIMEOUT(button(row, "btnAudio")->toolTip(),
                QString("opus 48000Hz 1ch"), testsupport::kFfmpegAnswerMs);
        }
    }

    void missingOutputIsReported()
    {
        AVConverterListItemWidget *row = addRow(*m_list, m_video, mediaOf(320, 240));
        // Points the item at a file that is never created, so opening the output has to end in the
        // message.
        row->listWidgetItem()->setOutputFilePath(m_dir.filePath("gone.mp4"));
        MessageDialog::setNextAnswer();
        row->onOpenOutputFile();
        // The complete list is compared, so exactly one message was shown since init cleared the
        // answers.
        QCOMPARE(MessageDialog::answeredTexts(), QStringList("File does not exist"));

        MessageDialog::setNextAnswer();
        row->onContactSupportTeamClicked();
        // Only the start of the text is fixed here; what follows the opening tag is left open.
        QVERIFY(MessageDialog::answeredTexts().last().startsWith(
            "Failed to convert. Please contact us via email <u>"));
    }

    void playOpensOnlyAnExistingSource()
    {
        testsupport::FakeOpener opener;
        AVConverterListItemWidget *gone
            = addRow(*m_list, m_dir.filePath("missing.mkv"), mediaOf(320, 240));
        AVConverterListItemWidget *row = addRow(*m_list, m_video, mediaOf(320, 240));
        // The missing one first: an opener started for it would note its path before the one
        // started after it for the existing source.
        gone->onBtnPlayVideoClicked();
        row->onBtnPlayVideoClicked();
        // The opener runs apart from the test, so its note of the path appears some time after the
        // click.
        QTRY_VERIFY(!opener.opened().isEmpty());
        QCOMPARE(opener.opened(), QStringList { m_video });
    }

    void bindingFillsTheLabels()
    {
        MediaInfo song = mediaOf(0, 0);
        // 3909.7 s are 1 h (3600), 5 min (300) and 9.7 s. The fraction is cut off and not rounded,
        // giving 01:05:09.
        song.format.duration = 3909.7;
        AVConverterListItemWidget *row = addRow(*m_list, m_song, song, formatOf("MP3", 0));
        QCOMPARE(label(row, "duration")->text(), QString("01:05:09"));
        QCOMPARE(label(row, "outputDuration")->text(), QString("01:05:09"));
        QCOMPARE(label(row, "lblFormat")->text(), QString("MP3"));
        // A size of 0 x 0 stands for a source without a picture and is shown as "None".
        QCOMPARE(label(row, "lblResolution")->text(), QString("None"));
        QCOMPARE(label(row, "fileName")->toolTip(), QString("song"));
        QVERIFY(label(row, "lblFileSize")->text().endsWith("KB"));
        QVERIFY(button(row, "btnAudio")->findChild<QLabel *>());
        QCOMPARE(row->listWidgetItem()->cutInfo().sourceVideoWidth, 0);
    }
};

QTEST_MAIN(tst_AVConverterListItemWidget)
#include "tst_AVConverterListItemWidget.moc"
