/*
 * Drives a whole merger page through its buttons, drops and signals, using small generated clips
 * and shell scripts in place of the merge tool. The clips are made once and shared, while each
 * test gets its own page from init() and loses it in cleanup(). Adding files and merging end later
 * than the calls that start them, so the tests wait for a row count or a dialog before they check
 * the rest. The two merge tests add their files, then point ToolLocator at the script, then press
 * the start button.
 */
#include "MergerTestSupport.h"
#include "ToolPageFixture.h"

#include "core/Database.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "core/ui/FileDialogs.h"
#include "finished/FinishedWd.h"
#include "formats/ui/OutputFormatDialog.h"
#include "jobs/JobManager.h"
#include "media/intake/AddFileFailedDialog.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeTools.h"
#include "tests/support/FakeTranslator.h"
#include "tests/support/RecordingMainWindow.h"
#include "tests/support/Screenshot.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "widgets/MessageDialog.h"
#include "widgets/QuestionDialog.h"
#include "widgets/StdButton.h"
#include "widgets/StdDeleteFileQuestionDialog.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QMimeData>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace mergertest;

using toolpagetest::button;
using toolpagetest::failureDialog;

namespace {

QString shownName(AVMergerListItemWidget *row)
{
    return row->findChild<QLabel *>("fileName")->text();
}

// isHidden() reads the widget's own state, so a hidden parent does not make a control count as not
// shown here.
bool shows(AVMergerListItemWidget *row, const char *name)
{
    return !row->findChild<QWidget *>(QLatin1String(name))->isHidden();
}

} // namespace

// The merger page alone: how files come in and are refused, ordering and removing rows, the
// badge, the output format, and the list during and after a merge run by stand-in tools. Clear
// List and the language change are checked with the other pages in the tst_ToolPages tables.
class tst_AVMergerPage : public QObject,
                         private toolpagetest::PageFixture<AVMergerPage, AVConverterListWidget>
{
    Q_OBJECT

private:
    QString m_a;
    QString m_b;
    QString m_c;
    QString m_song;
    // Holds audio alone, like m_song, but under a video suffix, so it can only be refused for its
    // content.
    QString m_voice;
    QString m_tools;

    // Follows the order of the rows in the list, so one comparison checks both which files are
    // there and how they are sorted.
    QStringList names()
    {
        QStringList shown;
        for (AVMergerListItemWidget *row : rowsOf(m_page))
            shown << shownName(row);
        return shown;
    }
    QWidget *currentView()
    {
        return child<QStackedWidget>(m_page, "page_processing_stackWidget")->currentWidget();
    }

private slots:
    void initTestCase()
    {
        // When a check fails here, Qt Test skips the test functions, so none of them runs with a
        // clip missing.
        QVERIFY(setUpCase());
        QVERIFY(testsupport::applyGlobalStyleSheet());
        m_a = m_dir.filePath("a.mp4");
        m_b = m_dir.filePath("b clip.mp4");
        m_c = m_dir.filePath("c.mkv");
        m_song = m_dir.filePath("song.mp3");
        m_voice = m_dir.filePath("voice.mp4");
        QVERIFY(makeClip(m_a, 2, 320, 240, 25, true));
        // This clip has another size than the other two, which lets movesSwapTheRowsData() tell by
        // the resolution whose data a row shows.
        QVERIFY(makeClip(m_b, 3, 640, 360, 30, false));
        QVERIFY(makeClip(m_c, 2, 320, 240, 25, true));
        QVERIFY(testsupport::MediaFactory::makeAudio(m_song));
        QVERIFY(testsupport::MediaFactory::makeAudio(m_voice));
        m_tools = m_dir.filePath("tools");
    }

    void init() { QVERIFY(openPage(QSize(1055, 600))); }

    void cleanup()
    {
        if (JobManager::instance()->hasActiveJobs())
            m_page->cancelMerge();
        closePage();
    }

    // The ways files come in are checked with the other pages in tst_ToolPagesAddRoad.
    void aMergeWantsTwoFilesAndKeepsTheirOrder()
    {
        // The answer is set before the click, because the click is what asks for the files.
        FileDialogs::setNextOpenFiles({ m_a });
        button(m_page, "btnAddFiles")->click();
        QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 1, 60000);
        QCOMPARE(currentView(), child<QWidget>(m_page, "page_processing_list"));
        QCOMPARE(button(m_page, "btnConvertAll")->text(), QString("Start All"));
        // One file is nothing to merge, so starting stays disabled until there are two or more.
        QVERIFY(!button(m_page, "btnConvertAll")->isEnabled());
        QVERIFY(!shows(rowsOf(m_page).at(0), "btnMoveUp"));
        QVERIFY(!shows(rowsOf(m_page).at(0), "btnMoveDown"));

        // Item views receive drops on their viewport, so the drop is aimed there and not at the
        // list widget.
        dropFiles(list()->viewport(), { m_b, m_c });
        QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 3, 60000);
        QCOMPARE(names(), QStringList({ "a", "b clip", "c" }));
        QVERIFY(button(m_page, "btnConvertAll")->isEnabled());
        const QList<AVMergerListItemWidget *> rows = rowsOf(m_page);
        QVERIFY(!shows(rows.at(0), "btnMoveUp") && shows(rows.at(0), "btnMoveDown"));
        QVERIFY(shows(rows.at(1), "btnMoveUp") && shows(rows.at(1), "btnMoveDown"));
        QVERIFY(shows(rows.at(2), "btnMoveUp") && !shows(rows.at(2), "btnMoveDown"));
        QCOMPARE(list()->item(0)->sizeHint(), QSize(600, 116));
        testsupport::saveScreenshot(m_page, "AVMergerPage-rows");
    }

    void audioAndUnknownFilesAreRefused()
    {
        m_page->doAddFileAsync({ m_song, m_a, m_voice });
        QTRY_VERIFY_WITH_TIMEOUT(failureDialog(), 60000);
        // Refused files do not hold up the others: a.mp4, placed between the two in the call,
        // still gets its row.
        QCOMPARE(list()->count(), 1);
        AddFileFailedDialog *dialog = failureDialog();
        QCOMPARE(dialog->findChild<QLabel *>("lblTip")->text(),
            QString("The format is not supported or the file is invalid."));
        auto *view = dialog->findChild<QAbstractItemView *>("listView");
        QCOMPARE(view->model()->rowCount(), 2);
        // Unsupported files come first, then those that are not videos.
        QCOMPARE(view->model()->index(0, 0).data().toString(), m_song);
        QCOMPARE(view->model()->index(1, 0).data().toString(), m_voice);
    }

    void movesSwapTheRowsData()
    {
        QVERIFY(addFiles(m_page, { m_a, m_b, m_c }, 3));
        const QList<AVMergerListItemWidget *> rows = rowsOf(m_page);
        // Moving the first row up or the last one down must change nothing.
        rows.at(0)->onBtnMoveUpClicked();
        rows.at(2)->onBtnMoveDownClicked();
        QCOMPARE(names(), QStringList({ "a", "b clip", "c" }));
        rows.at(0)->onBtnMoveDownClicked();
        QCOMPARE(names(), QStringList({ "b clip", "a", "c" }));
        // A move leaves the row widgets where they are and swaps the entries' data, so rows.at(0)
        // is still the top row but now shows b clip.
        QCOMPARE(rowsOf(m_page), rows);
        auto *first = static_cast<AVConverterListWidgetItem *>(list()->item(0));
        QCOMPARE(first->filePath(), m_b);
        QCOMPARE(first->videoWidth(), 640);
        QCOMPARE(rows.at(0)->findChild<QLabel *>("lblResolution")->text(), QString("640*360"));
        // The index means the position, not the file: the order is b clip, a, c, so moving the
        // third row up gives b clip, c, a.
        rows.at(2)->onBtnMoveUpClicked();
        QCOMPARE(names(), QStringList({ "b clip", "c", "a" }));

        // The middle row now shows c, so c is what goes. The rows are fetched again afterwards,
        // since the old list still holds the removed widget.
        rows.at(1)->onBtnRemoveItemClicked();
        QCOMPARE(names(), QStringList({ "b clip", "a" }));
        QVERIFY(!shows(rowsOf(m_page).at(1), "btnMoveDown"));
    }

    void formatChosenElsewhereIsNotTaken()
    {
        AVOutputFormat mov;
        mov.suffix = "MOV";
        // The format dialog is one shared instance, so its signal reaches the page even when the
        // choice was made elsewhere. Being hidden is what makes the page ignore it.
        m_page->hide();
        emit OutputFormatDialog::instance()->outputFormatChanged(mov);
        QCOMPARE(button(m_page, "btnSelectOutputFormat")->text(), QString("MP4"));
        m_page->show();
        emit OutputFormatDialog::instance()->outputFormatChanged(mov);
        QCOMPARE(button(m_page, "btnSelectOutputFormat")->text(), QString("MOV"));
        // Files added after the choice take over the page's format.
        QVERIFY(addFiles(m_page, { m_a }, 1));
        QCOMPARE(static_cast<AVConverterListWidgetItem *>(list()->item(0))->outputFormat().suffix,
            QString("MOV"));
    }

    void aFailingToolLeavesNoFileAndKeepsTheRows()
    {
        // The empty loop leaves the last argument, the output path, in $last. The script writes a
        // partial file there and then fails, so there is something for the page's side to clear
        // away.
        QVERIFY(testsupport::FakeTools::write(
            m_tools, "ffmpeg", "for last; do :; done\necho partial > \"$last\"\nexit 1"));
        QVERIFY(addFiles(m_page, { m_a, m_b }, 2));
        platform::ToolLocator::setSearchDirectory(m_tools);
        // The failure message needs an answer, so one is set before the merge starts.
        MessageDialog::setNextAnswer();
        button(m_page, "btnConvertAll")->click();
        QTRY_COMPARE_WITH_TIMEOUT(MessageDialog::answeredTexts().size(), 1, 30000);
        QVERIFY(MessageDialog::answeredTexts().first().startsWith(
            "Failed to merge. Please contact us via email <u>"));
        QCOMPARE(list()->count(), 2);
        QCOMPARE(button(m_page, "btnConvertAll")->text(), QString("Start All"));
        QVERIFY(button(m_page, "btnAddFiles")->isEnabled());
        QVERIFY(!shows(rowsOf(m_page).at(0), "progressText"));
        QCOMPARE(QDir(StoragePath::outputDir()).entryList(QDir::Files), QStringList());
    }

    void filesAddedDuringAMergeStayForTheNext()
    {
        // A stand-in that runs until a flag file appears, then writes its output.
        const QString flag = m_dir.filePath("flag");
        // A flag left in the folder would let the script finish at once, before the running state
        // could be checked.
        QFile::remove(flag);
        // The two-string arg() fills %1 and %2 in a single pass, so a percent sign in the first
        // path is not taken for a mark.
        QVERIFY(testsupport::FakeTools::writeFfmpeg(m_tools,
            QString("for last; do :; done\nwhile [ ! -f '%1' ]; do sleep 0.1; done\n"
                    "cp '%2' \"$last\"")
                .arg(flag, m_a)));
        QVERIFY(addFiles(m_page, { m_a, m_b }, 2));
        platform::ToolLocator::setSearchDirectory(m_tools);
        button(m_page, "btnConvertAll")->click();
        // Checked without waiting: the click itself has to switch the page to its running state.
        QCOMPARE(button(m_page, "btnConvertAll")->text(), QString("Cancel"));
        QVERIFY(!button(m_page, "btnAddFiles")->isEnabled());
        QVERIFY(!button(m_page, "btnSelectOutputFormat")->isEnabled());
        QVERIFY(!shows(rowsOf(m_page).at(0), "areaConvert"));
        testsupport::saveScreenshot(m_page, "AVMergerPage-running");

        // Removing is refused while the merge runs, also by the Delete key.
        list()->setCurrentRow(0);
        QTest::keyClick(list(), Qt::Key_Delete);
        QCOMPARE(list()->count(), 2);

        // The add button is disabled during a merge, but a drop is still accepted. The new row
        // keeps its controls, as it is not part of the running merge.
        dropFiles(list()->viewport(), { m_c });
        QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 3, 60000);
        QVERIFY(shows(rowsOf(m_page).at(2), "areaConvert"));

        // Opening for writing creates the empty flag file, which ends the script's loop. The
        // temporary QFile closes it again at the end of the statement.
        QFile(flag).open(QIODevice::WriteOnly);
        QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 1, 60000);
        // A successful merge takes its own two rows off the list and leaves the one added
        // meanwhile.
        QCOMPARE(names(), QStringList("c"));
        QCOMPARE(button(m_page, "btnConvertAll")->text(), QString("Start All"));
        QVERIFY(!child<StdButton>(m_page, "btnFinished")->badge()->isHidden());
        // The output is named after the first row, with the format's suffix in capitals. The name
        // is appended directly, so outputDir() has to end in a separator.
        QVERIFY(QFileInfo::exists(StoragePath::outputDir() + "a.MP4"));
        // Removed because aFailingToolLeavesNoFileAndKeepsTheRows() expects an output folder
        // without any files.
        QFile::remove(StoragePath::outputDir() + "a.MP4");
    }
};

QTEST_MAIN(tst_AVMergerPage)
#include "tst_AVMergerPage.moc"
