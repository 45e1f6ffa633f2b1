/*
 * Opens the output format chooser, clicks through its tabs, lists and tables, and checks what they
 * show, which AVOutputFormat comes out and what is written to the settings files. A pick leaves
 * the dialog by one of two routes, the outputFormatChanged signal or a receiver object, and the
 * cases watch both. Recent formats and custom sizes live in files that outlast a case, so these
 * are removed before each one. Cases that need stored entries write them through the same
 * functions the program uses, mostly before the dialog is opened.
 */
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "formats/CustomResolutions.h"
#include "formats/EncoderCapabilities.h"
#include "formats/OutputFormatRecently.h"
#include "formats/ui/OutputFormatDialog.h"
#include "platform/ToolLocator.h"
#include "tests/support/FakeTools.h"
#include "tests/support/Screenshot.h"

#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Ends the program with the missing name when nothing is found, so callers can use the pointer
// unchecked. findChild matches type and name together, so a child of another type counts as
// missing too.
template <typename T> T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// The click goes to the viewport because visualRect is given in its coordinates. Scrolling comes
// first, since the rectangle of a row out of view lies outside the visible area. Column 0 must
// hold an item for the scrolling, while the clicked column needs none because its place comes from
// the model index.
void clickCell(QTableWidget *table, int row, int column)
{
    table->scrollToItem(table->item(row, 0));
    const QRect rect = table->visualRect(table->model()->index(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
}

// Returns void because QVERIFY and QCOMPARE leave a function with a plain return. The text must
// match the whole key, including its case.
void clickListRow(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> items = list->findItems(text, Qt::MatchExactly);
    QVERIFY(!items.isEmpty());
    list->scrollToItem(items.first());
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
    // Shows that the click landed on the wanted row and made it current, which is what fills the
    // table beside the list.
    QCOMPARE(list->currentItem()->text(), text);
}

// Each row must have an item in the given column; a column that holds only cell widgets cannot be
// read this way.
QStringList columnTexts(QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, column)->text();
    return texts;
}

// A search hides items and does not remove them, so count() stays the same and isHidden() tells
// which keys match.
QStringList visibleItems(QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        if (!list->item(row)->isHidden())
            texts << list->item(row)->text();
    }
    return texts;
}

AVOutputFormat audio(const QString &suffix, int quality, const QString &name)
{
    AVOutputFormat format;
    format.mediaType = MediaKind::Audio;
    format.suffix = suffix;
    format.audioPreset = AudioPreset(quality, name);
    return format;
}

// Leaves mediaType at the default of a new AVOutputFormat, unlike audio(), which sets it.
AVOutputFormat video(const QString &suffix, const VideoFormat &preset)
{
    AVOutputFormat format;
    format.suffix = suffix;
    format.videoPreset = preset;
    return format;
}

// Stands in for a tool row that opens the chooser.
class Row : public QWidget, public IOutputFormatChangable
{
    Q_OBJECT
    Q_INTERFACES(IOutputFormatChangable)

public:
    void onOutputFormatChanged(const AVOutputFormat &format) override
    {
        ++calls;
        received << format;
    }
    QVector<AVOutputFormat> received;
    // Static so that it can still be read after a Row is deleted. It is not reset between cases,
    // so a test compares it with an earlier value and not with 0.
    static int calls;
};

int Row::calls = 0;

} // namespace

class tst_OutputFormatDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after each test function, and around every single row
    // of one with data.
    void init();
    void cleanup();

    void startsOnTheVideoTabWithEveryListAtItsFirstKey();
    void tabButtonsSwitchPages();
    void picks_data();
    void picks();
    void deviceAndWebPicksKeepTheVideoSuffix();
    void audioTables();
    void receiverTakesPicksInsteadOfTheSignal();
    void deletedReceiverIsNeverCalled();
    void searchHidesKeys();
    void returnInSearchDoesNothing();
    void recentTableFollowsTheFile();
    void recentPicksAndColumnFour();
    void removeRecentRowDeletesThatEntry();
    void customResolutionIsAddedAndRemoved();
    void customRowsAreNotDoubled();
    void rebuildsTextsOnLanguageChange();
    void formatsTheFfmpegCannotWriteAreGreyed();
    void screenshots();

private:
    // Owned by the test: openDialog sets it and cleanup deletes it, so a case calls openDialog at
    // most once.
    OutputFormatDialog *m_dialog = nullptr;
    void openDialog();
};

void tst_OutputFormatDialog::init()
{
    QFile::remove(OutputFormatRecently::filePath());
    QFile::remove(customResolutionsFilePath());
    // Loading after the files are gone makes the shared instance drop the entries an earlier case
    // left in memory.
    OutputFormatRecently::instance()->load();
}

void tst_OutputFormatDialog::cleanup()
{
    // The pointer is still null when a case ends before opening a dialog, as a skipped
    // screenshots() does, and deleting null does nothing.
    delete m_dialog;
    m_dialog = nullptr;
}

// An ffmpeg built without the MP3 encoder: MP3 and AVI, whose sound is MP3 and which have no
// other standard codec, are greyed out with the reason; the rest stay.
void tst_OutputFormatDialog::formatsTheFfmpegCannotWriteAreGreyed()
{
    QTemporaryDir tools;
    QVERIFY(testsupport::FakeTools::writeFfmpegWithoutMp3(tools.path()));
    // The folder is set and the learned capabilities are forgotten before the dialog opens, so
    // that its lists reflect the fake ffmpeg and not what an earlier case learned.
    platform::ToolLocator::setSearchDirectory(tools.path());
    EncoderCapabilities::instance()->forget();
    openDialog();
    auto *audio = m_dialog->findChild<QListWidget *>("listAudio");
    auto *video = m_dialog->findChild<QListWidget *>("listVideo");
    // Returns null for an unknown key, so both keys are checked to exist before their flags are
    // read below.
    auto item = [](QListWidget *list, const QString &text) {
        const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    };
    QVERIFY(item(audio, "MP3") && item(video, "AVI"));
    // What ffmpeg can write is learned while the dialog is already open, so the flag is polled for
    // up to 20 seconds, with events handled in between.
    QTRY_VERIFY_WITH_TIMEOUT(!(item(audio, "MP3")->flags() & Qt::ItemIsEnabled), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!(item(video, "AVI")->flags() & Qt::ItemIsEnabled), 20000);
    // The formats expected to stay enabled are checked only after learning has ended and pending
    // events are handled; checked earlier, they could pass just because nothing had been greyed
    // yet.
    EncoderCapabilities::instance()->waitForLearning();
    QCoreApplication::processEvents();
    QVERIFY2(
        item(audio, "MP3")->toolTip().contains("mp3"), qPrintable(item(audio, "MP3")->toolTip()));
    for (const char *other : { "WAV", "FLAC", "M4A" })
        QVERIFY2(item(audio, other)->flags() & Qt::ItemIsEnabled, other);
    QVERIFY(item(video, "MP4")->flags() & Qt::ItemIsEnabled);
    QVERIFY(item(video, "AVI")->toolTip().contains("mp3"));

    // The search folder and the learned capabilities belong to the whole program, so both are
    // reset here. Later cases would otherwise look for tools in a temporary folder that is deleted
    // with this function.
    platform::ToolLocator::setSearchDirectory(QString());
    EncoderCapabilities::instance()->forget();
}

void tst_OutputFormatDialog::openDialog()
{
    m_dialog = new OutputFormatDialog;
    m_dialog->move(40, 40);
    m_dialog->show();
    // Cell and row positions are reliable only once the window is shown and laid out, so the wait
    // comes before any click.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
}

void tst_OutputFormatDialog::startsOnTheVideoTabWithEveryListAtItsFirstKey()
{
    openDialog();
    QCOMPARE(m_dialog->size(), QSize(580, 440));
    auto *stack = child<QStackedWidget>(m_dialog, "stackedWidget");
    QCOMPARE(stack->currentWidget()->objectName(), QString("stackedWidgetVideo"));
    QVERIFY(child<QPushButton>(m_dialog, "btnVideo")->isChecked());

    QCOMPARE(child<QListWidget>(m_dialog, "listVideo")->currentItem()->text(), QString("MP4"));
    QCOMPARE(child<QListWidget>(m_dialog, "listAudio")->currentItem()->text(), QString("MP3"));
    QCOMPARE(child<QListWidget>(m_dialog, "listDevice")->currentItem()->text(), QString("Apple"));
    QCOMPARE(
        child<QListWidget>(m_dialog, "listWebVideo")->currentItem()->text(), QString("YouTube"));

    // The table is filled for the list's current key, here MP4, without a click. Column 1 holds
    // the name and column 2 the size.
    auto *videoTable = child<QTableWidget>(m_dialog, "tableVideoFormat");
    QCOMPARE(columnTexts(videoTable, 1),
        QStringList({ "Same as Source", "HD 1080P", "HD 720P", "640P", "SD 480P", "4K Video" }));
    QCOMPARE(columnTexts(videoTable, 2),
        QStringList({ "Auto", "1920*1080", "1280*720", "960*640", "640*480", "4096*2160" }));
    QCOMPARE(videoTable->rowHeight(0), 48);
    // Built-in rows have no Remove button.
    for (int row = 0; row < videoTable->rowCount(); ++row)
        QVERIFY(!videoTable->cellWidget(row, 3));
    QCOMPARE(child<QTableWidget>(m_dialog, "tableDeviceFormat")->rowCount(), 31);
    QCOMPARE(child<QTableWidget>(m_dialog, "tableWebVideo")->rowCount(), 4);
}

void tst_OutputFormatDialog::tabButtonsSwitchPages()
{
    openDialog();
    auto *stack = child<QStackedWidget>(m_dialog, "stackedWidget");
    // The video page is open at the start, so its button comes last, where the click really has to
    // switch back to it.
    const QList<QPair<const char *, const char *>> tabs { { "btnRecent", "stackedWidgetRecently" },
        { "btnAudio", "stackedWidgetAudio" }, { "btnDevice", "stackedWidgetDevice" },
        { "btnWebVideo", "stackedWidgetWebVideo" }, { "btnVideo", "stackedWidgetVideo" } };
    for (const auto &tab : tabs) {
        QTest::mouseClick(child<QPushButton>(m_dialog, tab.first), Qt::LeftButton);
        QCOMPARE(stack->currentWidget()->objectName(), QString(tab.second));
        // Exactly one button stays checked after each click. The pairs compare their char
        // pointers, not the texts, which works because both loops walk the same list.
        for (const auto &other : tabs)
            QCOMPARE(child<QPushButton>(m_dialog, other.first)->isChecked(), other == tab);
    }
}

// Each row describes a path through the dialog (tab button, list key, table and table row) and the
// format that must come out at its end.
void tst_OutputFormatDialog::picks_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<AVOutputFormat>("expected");

    QTest::newRow("video MKV HD 1080P")
        << "btnVideo"
        << "listVideo"
        << "MKV"
        << "tableVideoFormat" << 1 << video("MKV", VideoFormat(1920, 1080, "HD 1080P"));
    // 3GP has size rows of its own, so its row 0 is 176 by 144 and not Same as Source.
    QTest::newRow("video 3GP first row")
        << "btnVideo"
        << "listVideo"
        << "3GP"
        << "tableVideoFormat" << 0 << video("3GP", VideoFormat(176, 144, "3GP1"));
    QTest::newRow("audio WAV high") << "btnAudio"
                                    << "listAudio"
                                    << "WAV"
                                    << "tableAudioFormat" << 1 << audio("WAV", 1, "High Quality");
    QTest::newRow("audio FLAC") << "btnAudio"
                                << "listAudio"
                                << "FLAC"
                                << "tableAudioFormat" << 0 << audio("FLAC", 0, "Same as source");
    // The key is spelled as the list shows it, because clickListRow looks for an exact match.
    QTest::newRow("device Android general")
        << "btnDevice"
        << "listDevice"
        << "Andriod"
        << "tableDeviceFormat" << 0 << video("MP4", VideoFormat(0, 0, "Android General", 1));
    // Width comes first, so 480 by 854 is an upright picture. The third row of the table has index
    // 2.
    QTest::newRow("web Instagram 540")
        << "btnWebVideo"
        << "listWebVideo"
        << "Instagram"
        << "tableWebVideo" << 2
        << video("MP4", VideoFormat(480, 854, "SD 540P", QString("Instagram")));
}

void tst_OutputFormatDialog::picks()
{
    QFETCH(QString, tab);
    QFETCH(QString, list);
    QFETCH(QString, key);
    QFETCH(QString, table);
    QFETCH(int, row);
    QFETCH(AVOutputFormat, expected);

    openDialog();
    // The spy is attached before any click, so a signal sent too early, by the tab or the list,
    // would make the count exceed 1.
    QSignalSpy spy(m_dialog, &OutputFormatDialog::outputFormatChanged);
    QTest::mouseClick(child<QPushButton>(m_dialog, qPrintable(tab)), Qt::LeftButton);
    clickListRow(child<QListWidget>(m_dialog, qPrintable(list)), key);
    clickCell(child<QTableWidget>(m_dialog, qPrintable(table)), row, 2);

    QCOMPARE(spy.count(), 1);
    // The outer first() is the first emission and the inner one its first argument.
    const AVOutputFormat picked = spy.first().first().value<AVOutputFormat>();
    QCOMPARE(picked, expected);
    // Compared on its own, so the check does not depend on whether the equality operator looks at
    // the flag.
    QCOMPARE(picked.videoPreset.flag, expected.videoPreset.flag);
    QCOMPARE(picked.noAudio, false);
    // A pick hides the dialog, which is why cases with several picks call show() in between.
    QVERIFY(!m_dialog->isVisible());
}

void tst_OutputFormatDialog::deviceAndWebPicksKeepTheVideoSuffix()
{
    openDialog();
    QSignalSpy spy(m_dialog, &OutputFormatDialog::outputFormatChanged);
    // Makes MKV current on the video tab, to show that a device pick neither uses that suffix nor
    // changes it.
    clickListRow(child<QListWidget>(m_dialog, "listVideo"), "MKV");

    QTest::mouseClick(child<QPushButton>(m_dialog, "btnDevice"), Qt::LeftButton);
    clickListRow(child<QListWidget>(m_dialog, "listDevice"), "Sony");
    clickCell(child<QTableWidget>(m_dialog, "tableDeviceFormat"), 0, 1);
    QCOMPARE(spy.last().first().value<AVOutputFormat>().suffix, QString("MP4"));

    m_dialog->show();
    QTest::mouseClick(child<QPushButton>(m_dialog, "btnWebVideo"), Qt::LeftButton);
    // Choosing a key only fills the table beside it. No row is clicked here, so no format is sent.
    clickListRow(child<QListWidget>(m_dialog, "listWebVideo"), "Vimeo");

    m_dialog->show();
    QTest::mouseClick(child<QPushButton>(m_dialog, "btnVideo"), Qt::LeftButton);
    // The search field was empty all along, so showing the dialog again had nothing to clear and
    // MKV stays current. In searchHidesKeys a search text is cleared and the first key returns.
    QCOMPARE(child<QListWidget>(m_dialog, "listVideo")->currentItem()->text(), QString("MKV"));
    clickCell(child<QTableWidget>(m_dialog, "tableVideoFormat"), 2, 1);
    // One signal came from the Sony row and one from this row.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().first().value<AVOutputFormat>(),
        video("MKV", VideoFormat(1280, 720, "HD 720P")));
}

void tst_OutputFormatDialog::audioTables()
{
    openDialog();
    QTest::mouseClick(child<QPushButton>(m_dialog, "btnAudio"), Qt::LeftButton);
    auto *list = child<QListWidget>(m_dialog, "listAudio");
    auto *table = child<QTableWidget>(m_dialog, "tableAudioFormat");
    QCOMPARE(columnTexts(table, 1),
        QStringList({ "Same as source", "High Quality", "Medium Quality", "Low Quality" }));
    QCOMPARE(columnTexts(table, 2), QStringList({ "Auto", "320kbps", "256kbps", "128kbps" }));
    // FLAC has a single row, so the table must shrink from four rows to one, and the change to OGG
    // below must bring it back to four.
    clickListRow(list, "FLAC");
    QCOMPARE(columnTexts(table, 1), QStringList({ "Same as source" }));
    QCOMPARE(columnTexts(table, 2), QStringList({ "Loseless Quality" }));
    clickListRow(list, "OGG");
    QCOMPARE(table->rowCount(), 4);
}

void tst_OutputFormatDialog::receiverTakesPicksInsteadOfTheSignal()
{
    openDialog();
    QSignalSpy spy(m_dialog, &OutputFormatDialog::outputFormatChanged);
    Row row;
    // From here on a pick calls the receiver and the signal stays silent, so each format is
    // delivered by one route only.
    m_dialog->setOutputFormatChangable(&row);
    clickCell(child<QTableWidget>(m_dialog, "tableVideoFormat"), 1, 0);
    QCOMPARE(row.received.size(), 1);
    QCOMPARE(spy.count(), 0);

    // The receiver stays for the next show when the caller sets none.
    m_dialog->show();
    clickCell(child<QTableWidget>(m_dialog, "tableVideoFormat"), 2, 0);
    QCOMPARE(row.received.size(), 2);
    QCOMPARE(spy.count(), 0);

    // Without a receiver the picks go back to the signal. This also happens while row still
    // exists, so the dialog does not keep a receiver that is about to go out of scope.
    m_dialog->setOutputFormatChangable(nullptr);
    m_dialog->show();
    clickCell(child<QTableWidget>(m_dialog, "tableVideoFormat"), 2, 0);
    QCOMPARE(row.received.size(), 2);
    QCOMPARE(spy.count(), 1);
}

void tst_OutputFormatDialog::deletedReceiverIsNeverCalled()
{
    openDialog();
    QSignalSpy spy(m_dialog, &OutputFormatDialog::outputFormatChanged);
    auto *row = new Row;
    m_dialog->setOutputFormatChangable(row);
    // The dialog is not told through setOutputFormatChangable that the receiver has gone; it has
    // to notice this itself before the next pick.
    delete row;
    const int callsBefore = Row::calls;
    clickCell(child<QTableWidget>(m_dialog, "tableVideoFormat"), 1, 0);
    QCOMPARE(Row::calls, callsBefore);
    // A pick meant for a deleted receiver is dropped and does not fall back to the signal, unlike
    // after setting a null receiver. The dialog still closes.
    QCOMPARE(spy.count(), 0);
    QVERIFY(!m_dialog->isVisible());
}

void tst_OutputFormatDialog::searchHidesKeys()
{
    openDialog();
    auto *search = child<QLineEdit>(m_dialog, "lineEditSearchVideo");
    auto *list = child<QListWidget>(m_dialog, "listVideo");
    auto *table = child<QTableWidget>(m_dialog, "tableVideoFormat");
    // Kept for its address: filling the table again would create new items, so finding the same
    // pointer later means the rows were left alone.
    const QTableWidgetItem *firstCell = table->item(0, 0);

    // The search ignores case and matches anywhere in the key, so m finds WEBM as well as MP4. The
    // current key still matches, so it stays current.
    QTest::keyClicks(search, "m");
    QCOMPARE(visibleItems(list), QStringList({ "MP4", "MKV", "MOV", "WMV", "M4V", "MPG", "WEBM" }));
    QCOMPARE(list->currentItem()->text(), QString("MP4"));
    QCOMPARE(table->item(0, 0), firstCell); // not refilled

    // With no match every key is hidden, yet the current one and its table stay as they were.
    search->setText("xyz");
    QVERIFY(visibleItems(list).isEmpty());
    QCOMPARE(list->currentItem()->text(), QString("MP4"));
    QCOMPARE(table->item(0, 0), firstCell);

    // MP4 has no g, so the first key that matches, MPG, becomes current and the table is filled
    // for it.
    search->setText("g");
    QCOMPARE(visibleItems(list), QStringList({ "MPG", "OGV", "3GP" }));
    QCOMPARE(list->currentItem()->text(), QString("MPG"));
    // MPG's own size rows: the standard ones but 4K.
    QCOMPARE(columnTexts(table, 1).size(), 5);

    // Showing again clears the field, which lists every key and makes the first current.
    m_dialog->hide();
    m_dialog->show();
    QVERIFY(search->text().isEmpty());
    QCOMPARE(visibleItems(list).size(), 13);
    QCOMPARE(list->currentItem()->text(), QString("MP4"));

    auto *brands = child<QListWidget>(m_dialog, "listDevice");
    // SUNG is found in the middle of Samsung. The brand that was current is hidden by this, so
    // Samsung's devices replace its rows in the table.
    child<QLineEdit>(m_dialog, "lineEditSearchDevice")->setText("SUNG");
    QCOMPARE(visibleItems(brands), QStringList({ "Samsung" }));
    QCOMPARE(child<QTableWidget>(m_dialog, "tableDeviceFormat")->item(0, 1)->text(),
        QString("Galaxy S22"));
}

void tst_OutputFormatDialog::returnInSearchDoesNothing()
{
    openDialog();
    auto *search = child<QLineEdit>(m_dialog, "lineEditSearchAudio");
    QTest::mouseClick(child<QPushButton>(m_dialog, "btnAudio"), Qt::LeftButton);
    search->setFocus();
    // A line edit normally emits returnPressed for both keys, so a count of 0 means they are
    // stopped before the edit acts on them.
    QSignalSpy returned(search, &QLineEdit::returnPressed);
    QTest::keyClick(search, Qt::Key_Return);
    QTest::keyClick(search, Qt::Key_Enter);
    QCOMPARE(returned.count(), 0);
    QVERIFY(m_dialog->isVisible());
}

void tst_OutputFormatDialog::recentTableFollowsTheFile()
{
    OutputFormatRecently *recently = OutputFormatRecently::instance();
    recently->addFormat(audio("MP3", 1, "High Quality"));
    recently->save();
    openDialog();
    auto *table = child<QTableWidget>(m_dialog, "tableRecently");
    QCOMPARE(table->rowCount(), 1);

    // Added while the dialog is open, so the table has to follow the change without being shown
    // again.
    recently->addFormat(video("MKV", VideoFormat(1280, 720, "HD 720P")));
    recently->save();
    QCOMPARE(table->rowCount(), 2);
    // The newest entry comes first and moves MP3 down to row 1. A video row joins suffix and
    // preset name in column 1, while an audio row keeps the suffix there and puts the joined text
    // in column 2.
    QCOMPARE(table->item(0, 1)->text(), QString("MKV HD 720P"));
    QCOMPARE(table->item(0, 2)->text(), QString("1280*720"));
    QCOMPARE(table->item(0, 3)->text(), QString("1280*720"));
    QCOMPARE(table->item(1, 1)->text(), QString("MP3"));
    QCOMPARE(table->item(1, 2)->text(), QString("MP3 High Quality"));
    QCOMPARE(table->item(1, 3)->text(), QString("320kbps"));
    QCOMPARE(table->cellWidget(1, 4)->objectName(), QString("btnDeleteRecently"));
    QCOMPARE(table->rowHeight(1), 48);
}

void tst_OutputFormatDialog::recentPicksAndColumnFour()
{
    OutputFormatRecently *recently = OutputFormatRecently::instance();
    recently->addFormat(audio("AAC", 3, "Low Quality"));
    recently->save();
    openDialog();
    QTest::mouseClick(child<QPushButton>(m_dialog, "btnRecent"), Qt::LeftButton);
    auto *table = child<QTableWidget>(m_dialog, "tableRecently");
    QSignalSpy spy(m_dialog, &OutputFormatDialog::outputFormatChanged);

    // Beside the Remove button, in its own cell: nothing happens.
    const QRect cell = table->visualRect(table->model()->index(0, 4));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(2, 2));
    QCOMPARE(spy.count(), 0);
    QVERIFY(m_dialog->isVisible());

    // The same row clicked outside column 4 does count as a pick, so only the button's column is
    // left out.
    clickCell(table, 0, 2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().value<AVOutputFormat>(), audio("AAC", 3, "Low Quality"));
    QVERIFY(!m_dialog->isVisible());
}

void tst_OutputFormatDialog::removeRecentRowDeletesThatEntry()
{
    // A hand-edited entry without a row sits between the two shown ones.
    OutputFormatRecently *recently = OutputFormatRecently::instance();
    AVOutputFormat odd = audio("XYZ", 0, QString());
    // An entry of this kind gets no table row, so rows and stored positions drift apart: the
    // stored order is WAV, XYZ, MP3, while the table shows WAV and MP3.
    odd.mediaType = MediaKind(5);
    recently->addFormat(audio("MP3", 1, "High Quality"));
    recently->addFormat(odd);
    recently->addFormat(audio("WAV", 2, "Medium Quality"));
    recently->save();

    openDialog();
    QTest::mouseClick(child<QPushButton>(m_dialog, "btnRecent"), Qt::LeftButton);
    auto *table = child<QTableWidget>(m_dialog, "tableRecently");
    QCOMPARE(columnTexts(table, 1), QStringList({ "WAV", "MP3" }));

    // MP3 is table row 1 but stored entry 2. Removing by row number would delete the XYZ entry in
    // its place.
    auto *remove = qobject_cast<QPushButton *>(table->cellWidget(1, 4));
    QVERIFY(remove);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(columnTexts(table, 1), QStringList({ "WAV" }));

    // Reads the file again to show that the removal was saved and not just made in memory.
    recently->load();
    QCOMPARE(recently->formats().size(), 2);
    QCOMPARE(recently->formats().at(0).suffix, QString("WAV"));
    QCOMPARE(recently->formats().at(1).mediaType, MediaKind(5));
}

void tst_OutputFormatDialog::customResolutionIsAddedAndRemoved()
{
    openDialog();
    clickListRow(child<QListWidget>(m_dialog, "listVideo"), "MOV");

    bool typed = false;
    // The custom size dialog is modal, so the click that opens it does not return until it closes.
    // The steps that fill it in are queued beforehand and run inside its event loop.
    QTimer::singleShot(0, this, [&typed] {
        QWidget *custom = QApplication::activeModalWidget();
        QVERIFY(custom);
        QCOMPARE(custom->findChild<QLabel *>("label_format")->text(), QString("MOV"));
        custom->findChild<QLineEdit *>("lineEdit_width")->setText("1920");
        custom->findChild<QLineEdit *>("lineEdit_height")->setText("1080");
        QTest::mouseClick(custom->findChild<QPushButton *>("btnYes"), Qt::LeftButton);
        typed = true;
    });
    QTest::mouseClick(child<QPushButton>(m_dialog, "btnAddVideoCustomSettings"), Qt::LeftButton);
    // A failed check inside the callback returns from the callback alone, so this flag shows that
    // it ran to its end.
    QVERIFY(typed);

    QVERIFY(m_dialog->isVisible());
    QCOMPARE(child<QStackedWidget>(m_dialog, "stackedWidget")->currentWidget()->objectName(),
        QString("stackedWidgetVideo"));
    auto *table = child<QTableWidget>(m_dialog, "tableVideoFormat");
    // MOV has six built-in rows, so the new size is the seventh, at index 6.
    QCOMPARE(table->rowCount(), 7);
    QCOMPARE(table->item(6, 1)->text(), QString("1920*1080"));
    auto *remove = qobject_cast<QPushButton *>(table->cellWidget(6, 3));
    QVERIFY(remove);
    QCOMPARE(remove->objectName(), QString("btnDeleteVideoFormat"));
    QCOMPARE(remove->toolTip(), QString("Remove"));
    QCOMPARE(loadCustomResolutions("MOV").size(), 1);

    // The click deletes the row that holds this button, so the pointer is not used again
    // afterwards.
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(table->rowCount(), 6);
    QVERIFY(loadCustomResolutions("MOV").isEmpty());

    // A rejected dialog adds nothing.
    QTimer::singleShot(0, this, [] {
        QWidget *custom = QApplication::activeModalWidget();
        QVERIFY(custom);
        QTest::mouseClick(custom->findChild<QPushButton *>("btnCancel"), Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>(m_dialog, "btnAddVideoCustomSettings"), Qt::LeftButton);
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(table->rowCount(), 6);
    QVERIFY(loadCustomResolutions("MOV").isEmpty());
}

void tst_OutputFormatDialog::customRowsAreNotDoubled()
{
    // Saved before the dialog opens, because MP4 is the first key and its table is filled straight
    // away.
    saveCustomResolutions(
        "MP4", { clampedCustomResolution(1000, 500), clampedCustomResolution(800, 600) });
    saveCustomResolutions("MKV", { clampedCustomResolution(640, 360) });
    openDialog();
    auto *list = child<QListWidget>(m_dialog, "listVideo");
    auto *table = child<QTableWidget>(m_dialog, "tableVideoFormat");
    // Six built-in rows and two custom ones make 8, and MKV has 6 + 1 = 7. Returning to MP4 must
    // give 8 again and not 10, so the custom rows may not be appended to old ones.
    QCOMPARE(table->rowCount(), 8);
    clickListRow(list, "MKV");
    QCOMPARE(table->rowCount(), 7);
    clickListRow(list, "MP4");
    QCOMPARE(table->rowCount(), 8);
    QCOMPARE(columnTexts(table, 1).mid(6), QStringList({ "1000*500", "800*600" }));

    // Removing the first custom row keeps the second, renumbered in the file.
    QTest::mouseClick(qobject_cast<QPushButton *>(table->cellWidget(6, 3)), Qt::LeftButton);
    QCOMPARE(
        loadCustomResolutions("MP4"), QVector<VideoFormat>({ clampedCustomResolution(800, 600) }));
    // Custom sizes are stored per suffix, so a removal under MP4 leaves the MKV entry alone.
    QCOMPARE(loadCustomResolutions("MKV").size(), 1);
}

void tst_OutputFormatDialog::rebuildsTextsOnLanguageChange()
{
    openDialog();
    auto *button = child<QPushButton>(m_dialog, "btnAddVideoCustomSettings");
    auto *search = child<QLineEdit>(m_dialog, "lineEditSearchVideo");
    // The placeholder texts make the rebuild visible; the real texts would look the same before
    // and after, as no translator is installed.
    button->setText("stale");
    search->setPlaceholderText("stale");
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the event before it returns, so the texts can be checked at once.
    QApplication::sendEvent(m_dialog, &change);
    QCOMPARE(button->text(), QString("+ Add Custom Settings"));
    QCOMPARE(search->placeholderText(), QString("Search"));
}

// Run by hand under a real X server with LUMTREL_SCREENSHOT_DIR set to look at every tab.
void tst_OutputFormatDialog::screenshots()
{
    const QString dir = testsupport::screenshotFolder();
    if (dir.isEmpty())
        QSKIP("LUMTREL_SCREENSHOT_DIR not set");
    // Recent entries of each kind and one custom size are stored first, so the pictures also show
    // rows that carry a Remove button.
    OutputFormatRecently *recently = OutputFormatRecently::instance();
    recently->addFormat(audio("MP3", 1, "High Quality"));
    recently->addFormat(video("MKV", VideoFormat(1280, 720, "HD 720P")));
    recently->addFormat(video("MP4", VideoFormat(1920, 1080, "HD 1080P", QString("YouTube"))));
    recently->save();
    saveCustomResolutions("MP4", { clampedCustomResolution(1000, 500) });
    openDialog();
    for (const char *tab : { "btnRecent", "btnVideo", "btnAudio", "btnDevice", "btnWebVideo" }) {
        QTest::mouseClick(child<QPushButton>(m_dialog, tab), Qt::LeftButton);
        // Gives the new page 50 ms of event handling to settle before it is captured.
        QTest::qWait(50);
        QVERIFY(m_dialog->grab().save(dir + "/chooser-" + tab + ".png"));
    }
}

int main(int argc, char **argv)
{
    // Off screen unless a caller asks for a real display (to take screenshots).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable must be settled by now, because QApplication picks its platform plugin
    // while it is built.
    QApplication app(argc, argv);
    tst_OutputFormatDialog test;
    // The result counts the failed tests, so the program exits with 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_OutputFormatDialog.moc"
