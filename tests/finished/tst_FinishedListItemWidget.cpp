// One finished row on real files in a temporary folder and a real history in a temporary home:
// what it shows, and what play, open location, rename, delete and its menus do to file and
// record.
#include "finished/AddToOtherMenu.h"
#include "finished/FinishedListItemWidget.h"
#include "finished/FinishedListWidget.h"
#include "finished/FinishedMenu.h"
#include "tests/finished/FinishedTesting.h"
#include "tests/support/FakeOpener.h"
#include "tests/support/FakeTranslator.h"
#include "tests/support/RecordingMainWindow.h"
#include "tests/support/RefusingDesktop.h"
#include "widgets/DesktopOpen.h"
#include "widgets/MessageDialog.h"
#include "widgets/StdDeleteFileQuestionDialog.h"
#include "widgets/StdLabel.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

using namespace finishedtesting;

namespace {

// chattr +i makes a file that nobody, root included, can move or remove, while it can still
// be read and copied. False where the file system or the user cannot do that.
bool setImmutable(const QString &path, bool on)
{
    // The path is an argument of its own and passes through no shell, so blanks in it need no
    // quoting. The result is false when chattr does not start, takes more than ten seconds,
    // crashes or ends with an error code.
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), { on ? "+i" : "-i", path });
    return chattr.waitForFinished(10000) && chattr.exitStatus() == QProcess::NormalExit
        && chattr.exitCode() == 0;
}

// Undoes setImmutable when the test ends, however it ends.
struct ImmutableGuard
{
    // The file or folder to release; the destructor does nothing when this is empty.
    QString path;
    // A failed QVERIFY or QCOMPARE leaves the test function by a return, so the destructor runs
    // then as well. A file that stayed immutable could be deleted neither by init() nor with the
    // temporary folder.
    ~ImmutableGuard()
    {
        if (!path.isEmpty())
            setImmutable(path, false);
    }
};

// Chooses Rename from the row's menu with the mouse, as a user does: the name box it opened, or
// null when the menu did not open or close.
QLineEdit *chooseRenameFromTheMenu(QWidget &row)
{
    // The click opens the menu as a child of the row, which is how findChild() gets it. The
    // QPointer becomes null once the menu is deleted, and the second wait takes that as the sign
    // that the menu is gone. Only then is it settled where the keyboard focus went.
    QTest::mouseClick(row.findChild<QPushButton *>("btnShowMenu"), Qt::LeftButton);
    QPointer<FinishedMenu> menu = row.findChild<FinishedMenu *>();
    if (!menu || !QTest::qWaitForWindowActive(menu))
        return nullptr;
    QTest::mouseClick(menu->findChild<QPushButton *>("finishedMenuRenameBtn"), Qt::LeftButton);
    if (!QTest::qWaitFor([&menu] { return menu.isNull(); }))
        return nullptr;
    return row.findChild<QLineEdit *>("lineEditRename");
}

} // namespace

// The tests share one folder and one history, which init() empties before each test function and
// each of its data rows. Answers to dialogs are queued before the action that brings them up, and
// answeredTexts() tells afterwards which ones came. After a rename the file on disk, the stored
// record and the row's destPath() have to agree, so the rename tests look at all three.
class tst_FinishedListItemWidget : public QObject
{
    Q_OBJECT

private:
    // Holds history.db beside the folder with the output files, so that a listing of that folder
    // shows output files alone.
    QTemporaryDir m_root;
    // The output folder, set in initTestCase(). A default QDir stands for the current directory,
    // and init() deletes the files in m_dir, so it must be set before init() runs for the first
    // time.
    QDir m_dir;
    // Takes the place of the user's programs; openedUrls() lists what they were asked to open
    // since the last forget().
    testsupport::FakeOpener m_opener;

    // Finds a widget of the row's form by object name. The result is null unless both name and
    // type match, and the tests use it without asking, so a widget renamed in the form has to be
    // renamed here too.
    template <typename T> static T *child(QWidget &row, const char *name)
    {
        return row.findChild<T *>(QLatin1String(name));
    }
    // A row as the list builds it, over a record stored in the history.
    std::unique_ptr<FinishedListItemWidget> makeRow(
        const QString &path, Database::ConvertType type = Database::Convert, qint64 duration = 59)
    {
        Database::ConvertHistoryItem item = record(path, type, duration);
        // The id is known only once the history has stored the record. The row needs it before
        // setHistoryItem(), because the tests look up the record later by the row's historyId().
        item.id = addRecord(item);
        auto row = std::make_unique<FinishedListItemWidget>();
        // Rows of these two types are built without the part that hands the file to another page;
        // partsByType() expects widget_4 to be out of sight for them.
        if (type == Database::ImageConverter || type == Database::Enhancer)
            row->setAddToOtherVisible(false);
        row->setHistoryItem(item);
        // At this width the short names used here fit uncut, so lblFileName can be compared with
        // the whole name. A narrow row shortens it, as nameStaysWholeInItsTip() shows.
        row->resize(1000, 116);
        return row;
    }
    // Looks through the Convert records alone. An id that is not among them gives an empty string,
    // which deleteRecord() reads as a deleted record.
    static QString storedPath(int id)
    {
        const auto items = Database::instance()->convertHistory(Database::Convert);
        for (const auto &item : items) {
            if (item.id == id)
                return item.dest_path;
        }
        return QString();
    }
    // Renames without focus or key events, so it works on a row that was never shown. The name box
    // is opened first, as the button does it, and the signal that ends an edit is then sent by
    // hand.
    static void typeName(FinishedListItemWidget &row, const QString &name)
    {
        row.onBtnRenameClicked();
        auto *edit = child<QLineEdit>(row, "lineEditRename");
        edit->setText(name);
        emit edit->editingFinished();
    }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void showsTheRecord_data();
    void showsTheRecord();
    void partsByType_data();
    void partsByType();
    void playWithoutAPlayerNamesTheFile();
    void factPicturesFollowTheOutput_data();
    void factPicturesFollowTheOutput();
    void nameStaysWholeInItsTip();
    void hoverShowsPlayOrHand_data();
    void hoverShowsPlayOrHand();
    void actionsOnAFile_data();
    void actionsOnAFile();
    void rename_data();
    void rename();
    void renameFinishesOnce();
    void renameTooLong_data();
    void renameTooLong();
    void renameThatFailsSaysWhy();
    void renameFallsBackToCopy();
    void renameInALinkedFolder();
    void deleteRecord_data();
    void deleteRecord();
    void deleteKeepsRecordOfAFileThatStays();
    void deleteKeyAsksOnce();
    void rowMenuActs();
    void renameFromTheMenuTakesTheKeyboard();
    void renameEndsOnAPressElsewhere_data();
    void renameEndsOnAPressElsewhere();
    void rowMenuPlacement_data();
    void rowMenuPlacement();
    void addToOtherMenu_data();
    void addToOtherMenu();
};

void tst_FinishedListItemWidget::initTestCase()
{
    QVERIFY(m_root.isValid());
    QVERIFY(QDir(m_root.path()).mkpath("files"));
    // This makes the history the process-wide one, which addRecord(), clearHistory() and
    // storedPath() all reach through Database::instance(). It needs the temporary folder, so it
    // comes after the folder has been checked.
    openHistory(m_root.path());
    m_dir = QDir(m_root.filePath("files"));
    // Without a session bus the folder of a shown file opens through the opener.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // D-Bus clients can also find the session bus through a socket in the runtime directory, so
    // that directory is set to one without such a socket.
    qputenv("XDG_RUNTIME_DIR", m_root.path().toUtf8());
}

void tst_FinishedListItemWidget::init()
{
    // A test that fails stops halfway and may leave records, queued answers and files behind. They
    // are therefore cleared ahead of each test and not at the end of one.
    clearHistory();
    m_opener.forget();
    m_opener.setBehaviour(testsupport::FakeOpener::Opens);
    MessageDialog::clearAnswers();
    StdDeleteFileQuestionDialog::clearAnswers();
    // Links that point nowhere are listed as system entries.
    for (const QFileInfo &info : m_dir.entryInfoList(QDir::Files | QDir::System | QDir::Hidden))
        QFile::remove(info.absoluteFilePath());
    // Only rename() creates this folder. Where it does not exist there is nothing to remove.
    QDir(m_root.filePath("outside")).removeRecursively();
}

void tst_FinishedListItemWidget::cleanupTestCase() { }

void tst_FinishedListItemWidget::showsTheRecord_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<QString>("durationText");
    // Below 1024 bytes the size is a whole number, and below an hour the duration has minutes and
    // seconds only.
    QTest::newRow("under an hour") << "clip.mkv" << 100 << qint64(59) << "clip"
                                   << "MKV"
                                   << "100B"
                                   << "00:59";
    // 1536 bytes are 1.5 times 1024, shown with two decimals. 3725 seconds are 3600 + 2 * 60 + 5,
    // so an hour part appears in front.
    QTest::newRow("over an hour") << "long.mp4" << 1536 << qint64(3725) << "long"
                                  << "MP4"
                                  << "1.50KB"
                                  << "01:02:05";
    QTest::newRow("only the last suffix goes")
        << "song.final.mp3" << 2048 << qint64(0) << "song.final"
        << "MP3"
        << "2.00KB"
        << "00:00";
    // A size of -1 tells the test not to create the file. Name, format and duration come from the
    // record all the same, and the size reads 0B.
    QTest::newRow("missing file") << "gone.mp4" << -1 << qint64(5) << "gone"
                                  << "MP4"
                                  << "0B"
                                  << "00:05";
}

void tst_FinishedListItemWidget::showsTheRecord()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(qint64, duration);

    const QString path = size < 0 ? m_dir.filePath(name) : makeFile(m_dir, name, size);
    Database::ConvertHistoryItem item = record(path, Database::Convert, duration, "1280*720");
    // This record is never stored and its id is made up, so the row has to show everything from
    // the item it was given, with no entry in the history.
    item.id = 42;
    FinishedListItemWidget row;
    row.resize(1000, 116);
    row.setHistoryItem(item);

    QCOMPARE(row.historyId(), 42);
    QCOMPARE(row.destPath(), path);
    // QTEST compares with the named column of the current data row, so these columns need no
    // QFETCH.
    QTEST(row.fileBaseName(), "shownName");
    QTEST(child<QLabel>(row, "lblFileName")->text(), "shownName");
    QTEST(child<QLabel>(row, "lblFormat")->text(), "format");
    QTEST(child<QLabel>(row, "lblFileSize")->text(), "sizeText");
    QTEST(child<QLabel>(row, "videoDuration")->text(), "durationText");
    QCOMPARE(child<QLabel>(row, "lblResolution")->text(), QStringLiteral("1280*720"));
}

void tst_FinishedListItemWidget::playWithoutAPlayerNamesTheFile()
{
    const QString path = makeFile(m_dir, "talk show.mp3");
    auto row = makeRow(path, Database::Enhancer);
    {
        // While this object exists the desktop opens nothing, so the row has to tell the user that
        // no player took the file.
        testsupport::RefusingDesktop desktop;
        MessageDialog::setNextAnswer(QDialog::Accepted);
        row->onBtnPlayClicked();
        // The message may come up after onBtnPlayClicked() has returned. The wait stands inside
        // the scope so that the refusing desktop is still in place until then.
        QTRY_VERIFY(!MessageDialog::answeredTexts().isEmpty());
    }
    QCOMPARE(MessageDialog::answeredTexts(),
        QStringList { DesktopOpen::noPlayerText(QFileInfo(path).absoluteFilePath()) });
    // The path's blanks are no-break spaces, which keep it whole in a wrapped line.
    QVERIFY(
        QString(MessageDialog::answeredTexts().first()).replace(QChar::Nbsp, ' ').contains(path));
    MessageDialog::clearAnswers();
}

void tst_FinishedListItemWidget::factPicturesFollowTheOutput_data()
{
    // The enum travels as an int, which QFETCH can read without a registered type, and the test
    // casts it back.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("secondFact");
    QTest::addColumn<QString>("formatPicture");
    QTest::addColumn<QString>("secondPicture");
    QTest::addColumn<QString>("secondTip");
    const QString video = ":/image/center.list.video.png";
    const QString music = ":/image/center.list.audio.png";
    const QString image = ":/image/center.list.image.png";
    const QString size = ":/image/center.list.resolution.png";
    const QString bitrate = ":/image/center.list.bitrate.png";
    QTest::newRow("enhanced MP3") << int(Database::Enhancer) << "talk.mp3"
                                  << "128kbps" << music << bitrate << "Bit Rate";
    QTest::newRow("converted WAV") << int(Database::Convert) << "tone.wav"
                                   << "1411kbps" << music << bitrate << "Bit Rate";
    // The two pictures are independent of each other. This file has the video picture for its
    // format because it is an MP4, but the bit rate picture and tip because its second fact is
    // 128kbps and not a size in pixels.
    QTest::newRow("sound in MP4") << int(Database::Enhancer) << "talk.mp4"
                                  << "128kbps" << video << bitrate << "Bit Rate";
    QTest::newRow("converted MP4") << int(Database::Convert) << "clip.mp4"
                                   << "1280*720" << video << size << "Resolution";
    QTest::newRow("compressed MKV") << int(Database::Compressor) << "clip.mkv"
                                    << "640*360" << video << size << "Resolution";
    QTest::newRow("GIF") << int(Database::ToGif) << "clip.gif"
                         << "320*240" << image << size << "Resolution";
    QTest::newRow("image") << int(Database::ImageConverter) << "photo.png"
                           << "800*600" << image << size << "Resolution";
}

void tst_FinishedListItemWidget::factPicturesFollowTheOutput()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, secondFact);
    QFETCH(QString, formatPicture);
    QFETCH(QString, secondPicture);
    QFETCH(QString, secondTip);
    const auto convertType = static_cast<Database::ConvertType>(type);
    Database::ConvertHistoryItem item = record(makeFile(m_dir, name), convertType, 10, secondFact);
    FinishedListItemWidget row;
    row.setHistoryItem(item);
    QCOMPARE(child<QLabel>(row, "lblResolution")->text(), secondFact);
    // QPixmap has no comparison of its own, so the pixels are compared as images. A label without
    // a picture counts as not showing it.
    const auto shows = [&row](const char *label, const QString &picture) {
        const QPixmap shown = child<QLabel>(row, label)->pixmap(Qt::ReturnByValue);
        return !shown.isNull() && shown.toImage() == QPixmap(picture).toImage();
    };
    // A resource path that does not exist gives a null pixmap. It is reported here, and not
    // further down as a picture that the row failed to show.
    QVERIFY(!QPixmap(formatPicture).isNull());
    QVERIFY(!QPixmap(secondPicture).isNull());
    QVERIFY(shows("label_2", formatPicture));
    QVERIFY(shows("label_6", secondPicture));
    QCOMPARE(child<QLabel>(row, "label_6")->toolTip(), secondTip);

    // The form's own texts come back on a language change; the tip keeps naming the fact.
    testsupport::FakeTranslator translator;
    // Turns a tip such as Bit Rate into <Bit Rate>, so that a tip set again after the language
    // change can be told from the one set before it.
    translator.add("FinishedListItemWidget", qPrintable(secondTip), "<" + secondTip + ">");
    QCoreApplication::installTranslator(&translator);
    // Installing a translator posts the language change to the top-level widgets, so the row
    // learns of it only when events are processed.
    QCoreApplication::processEvents();
    QCOMPARE(child<QLabel>(row, "label_6")->toolTip(), "<" + secondTip + ">");
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
}

void tst_FinishedListItemWidget::partsByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("duration");
    QTest::addColumn<bool>("addToOtherButton");
    QTest::addColumn<bool>("addToOtherColumn");
    QTest::newRow("Convert") << int(Database::Convert) << true << true << true;
    QTest::newRow("Trim") << int(Database::Trim) << true << true << true;
    QTest::newRow("Merge") << int(Database::Merge) << true << true << true;
    // Button and column are separate matters: a GIF row loses the button but keeps the column,
    // while the ImageConverter and Enhancer rows lose the column and do not hide the button
    // itself.
    QTest::newRow("ToGif") << int(Database::ToGif) << false << false << true;
    QTest::newRow("ImageConverter") << int(Database::ImageConverter) << false << true << false;
    QTest::newRow("Compressor") << int(Database::Compressor) << true << true << true;
    QTest::newRow("Enhancer") << int(Database::Enhancer) << true << true << false;
}

void tst_FinishedListItemWidget::partsByType()
{
    QFETCH(int, type);
    auto row = makeRow(makeFile(m_dir, "out.mp4"), static_cast<Database::ConvertType>(type));
    // The row is never shown, so isVisible() would be false for everything in it. isVisibleTo()
    // tells what would be seen if the row were shown.
    QTEST(child<QLabel>(*row, "videoDuration")->isVisibleTo(row.get()), "duration");
    // isHidden() asks about the button alone, whatever its parents are, whereas isVisibleTo()
    // takes hidden parents into account. An Enhancer row therefore expects true here and false for
    // the column.
    QTEST(!child<QWidget>(*row, "btnShowAddToOtherMneu")->isHidden(), "addToOtherButton");
    QTEST(child<QWidget>(*row, "widget_4")->isVisibleTo(row.get()), "addToOtherColumn");
    QVERIFY(!child<QWidget>(*row, "btnPlay")->isVisibleTo(row.get()));
    QVERIFY(!child<QWidget>(*row, "lineEditRename")->isVisibleTo(row.get()));
}

void tst_FinishedListItemWidget::nameStaysWholeInItsTip()
{
    const QString base = QStringLiteral("a very long output name that cannot fit a narrow row");
    QWidget list;
    list.resize(1400, 116);
    // As a child of the plain widget the row gets exactly the width that setGeometry() asks for,
    // with no window manager involved. The parent owns the row and deletes it.
    auto *row = new FinishedListItemWidget(&list);
    row->setHistoryItem(record(makeFile(m_dir, base + ".mp4")));
    row->setGeometry(0, 0, 420, 116);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    auto *name = child<QLabel>(*row, "lblFileName");
    QVERIFY(name->text() != base);
    // U+2026 is the ellipsis that marks a shortened text; the tip then has to hold the whole name.
    QVERIFY(name->text().endsWith(QChar(0x2026)));
    QCOMPARE(name->toolTip(), base);
    // The full name has to return when there is room again, with no new call of setHistoryItem().
    // The row must therefore not rely on the label's text, which has already been cut. A visible
    // widget gets its resize event within setGeometry(), so nothing is waited for.
    row->setGeometry(0, 0, 1400, 116);
    QCOMPARE(name->text(), base);
}

void tst_FinishedListItemWidget::hoverShowsPlayOrHand_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("play");
    QTest::addColumn<bool>("hand");
    QTest::newRow("video") << int(Database::Convert) << true << false;
    QTest::newRow("audio") << int(Database::Enhancer) << true << false;
    QTest::newRow("gif") << int(Database::ToGif) << false << true;
    QTest::newRow("image") << int(Database::ImageConverter) << false << true;
}

void tst_FinishedListItemWidget::hoverShowsPlayOrHand()
{
    QFETCH(int, type);
    // The file is an MP4 for each type, so the difference between play button and hand comes from
    // the record's type and not from the suffix.
    auto row = makeRow(makeFile(m_dir, "out.mp4"), static_cast<Database::ConvertType>(type));
    row->show();
    QVERIFY(QTest::qWaitForWindowExposed(row.get()));
    auto *play = child<QWidget>(*row, "btnPlay");

    // The events are sent to the row directly, so the result does not depend on where the real
    // mouse pointer is, and sendEvent() returns only after the row has handled them.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(row.get(), &enter);
    QTEST(play->isVisible(), "play");
    QTEST(child<QWidget>(*row, "thumbnail")->cursor().shape() == Qt::PointingHandCursor, "hand");
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(row.get(), &leave);
    QVERIFY(!play->isVisible());
}

void tst_FinishedListItemWidget::actionsOnAFile_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("exists");
    // What the user's programs are asked to open: the file, its folder, or nothing.
    QTest::addColumn<QString>("opened");
    QTest::addColumn<bool>("missingMessage");

    QTest::newRow("play") << "play" << int(Database::Convert) << true << "file" << false;
    QTest::newRow("play a missing file") << "play" << int(Database::Convert) << false << "" << true;
    QTest::newRow("open location")
        << "location" << int(Database::Convert) << true << "folder" << false;
    QTest::newRow("open location of a missing file")
        << "location" << int(Database::Convert) << false << "" << true;
    QTest::newRow("thumbnail of a gif")
        << "thumbnail" << int(Database::ToGif) << true << "file" << false;
    QTest::newRow("thumbnail of an image")
        << "thumbnail" << int(Database::ImageConverter) << true << "file" << false;
    QTest::newRow("thumbnail of a missing image")
        << "thumbnail" << int(Database::ImageConverter) << false << "" << true;
    // A click on a video's thumbnail opens nothing and brings no message either; such a row is
    // played with its button.
    QTest::newRow("thumbnail of a video")
        << "thumbnail" << int(Database::Convert) << true << "" << false;
    QTest::newRow("rename a missing file")
        << "rename" << int(Database::Convert) << false << "" << true;
}

void tst_FinishedListItemWidget::actionsOnAFile()
{
    QFETCH(QString, action);
    QFETCH(int, type);
    QFETCH(bool, exists);
    QFETCH(QString, opened);
    QFETCH(bool, missingMessage);

    // The characters #, ? and % have a meaning of their own in a URL. Pasted into one as text,
    // this path would lose everything from the # on, so the row has to build the URL as
    // QUrl::fromLocalFile() does.
    const QString path = makeFile(m_dir, QStringLiteral("clip #1 ?%20.mp4"));
    auto row = makeRow(path, static_cast<Database::ConvertType>(type));
    // The file goes only after the row has been built, as when a user deletes it elsewhere while
    // the list is open. The record still names it.
    if (!exists)
        QFile::remove(path);
    // An answer is queued in every case. Where no message is expected, one that comes up anyway is
    // noted and fails the comparison of the texts below.
    MessageDialog::setNextAnswer();

    if (action == "play")
        child<QPushButton>(*row, "btnPlay")->click();
    else if (action == "location")
        child<QPushButton>(*row, "btnOpenFileLocation")->click();
    else if (action == "thumbnail")
        QTest::mouseClick(child<StdLabel>(*row, "thumbnail"), Qt::LeftButton);
    else if (action == "rename")
        child<QPushButton>(*row, "btnRename")->click();

    QList<QUrl> expected;
    if (opened == "file")
        expected << QUrl::fromLocalFile(path);
    else if (opened == "folder")
        expected << QUrl::fromLocalFile(m_dir.absolutePath());
    // The request may reach the opener after the click has returned, so it is waited for.
    QTRY_COMPARE(m_opener.openedUrls(), expected);
    QCOMPARE(MessageDialog::answeredTexts(),
        missingMessage ? QStringList { "File does not exist" } : QStringList {});
    // Renaming a missing file must end with the message, before the name box opens.
    QVERIFY(!child<QWidget>(*row, "lineEditRename")->isVisibleTo(row.get()));
}

void tst_FinishedListItemWidget::rename_data()
{
    QTest::addColumn<QString>("file");
    // Files that are in the folder beforehand; a name ending in @ stands for a link.
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("typed");
    // The file's name afterwards; the record and the row follow it.
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("refused");

    QTest::newRow("blanks are tidied") << "a.mp4" << QStringList {} << "  my  clip "
                                       << "my clip.mp4" << false;
    QTest::newRow("clash gives (1)") << "a.mp4" << QStringList { "b.mp4" } << "b"
                                     << "b(1).mp4" << false;
    QTest::newRow("two clashes give (2)") << "a.mp4" << QStringList { "b.mp4", "b(1).mp4" } << "b"
                                          << "b(2).mp4" << false;
    QTest::newRow("the number goes before the first dot")
        << "a.mp4" << QStringList { "x.y.mp4" } << "x.y"
        << "x(1).y.mp4" << false;
    // The suffix begins at the last dot, so typing tune for song.final.mp3 gives tune.mp3 and
    // final goes with the old name. The number after a clash is placed by the first dot instead,
    // as the row before this one shows.
    QTest::newRow("only the last suffix is kept") << "song.final.mp3" << QStringList {} << "tune"
                                                  << "tune.mp3" << false;
    // The file must not count as a clash with itself, or leaving the name as it is would give
    // a(1).mp4.
    QTest::newRow("same name") << "a.mp4" << QStringList {} << "a"
                               << "a.mp4" << false;
    // An emptied box leaves the name alone without a word, while a box with nothing but blanks,
    // the next case, is refused with a message.
    QTest::newRow("nothing typed") << "a.mp4" << QStringList {} << ""
                                   << "a.mp4" << false;
    QTest::newRow("blanks only") << "a.mp4" << QStringList {} << "   "
                                 << "a.mp4" << true;
    // A slash turns the name into a path, so accepting it would move the file to another folder
    // where a new name was asked for.
    QTest::newRow("a folder above") << "a.mp4" << QStringList {} << "../b"
                                    << "a.mp4" << true;
    QTest::newRow("a sub folder") << "a.mp4" << QStringList {} << "sub/b"
                                  << "a.mp4" << true;
    // Linux allows a backslash within a file name, yet it is refused in the same way as a slash.
    QTest::newRow("a backslash") << "a.mp4" << QStringList {} << "b\\c"
                                 << "a.mp4" << true;
    // The blanks around the dot do not make it a usable name: it is refused just as a bare .. is.
    QTest::newRow("dot") << "a.mp4" << QStringList {} << " . "
                         << "a.mp4" << true;
    QTest::newRow("dot dot") << "a.mp4" << QStringList {} << ".."
                             << "a.mp4" << true;
    // "@": a link to a file outside the folder that does not exist. Writing to the name would
    // create that file.
    QTest::newRow("a dangling link is taken") << "a.mp4" << QStringList { "b.mp4@" } << "b"
                                              << "b(1).mp4" << false;
}

void tst_FinishedListItemWidget::rename()
{
    QFETCH(QString, file);
    QFETCH(QStringList, present);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(bool, refused);

    // The file to rename has 100 bytes and the others have 1, so the size found under the new name
    // tells which file it is.
    const QString path = makeFile(m_dir, file, 100);
    const QDir outside(m_root.filePath("outside"));
    QVERIFY(outside.mkpath("."));
    // Links are counted apart because entryList(QDir::Files) leaves out a link whose target does
    // not exist. For b.mp4@ the folder is expected to list 1 - 1 + 1 = 1 file, which is b(1).mp4.
    QStringList links;
    for (QString other : present) {
        if (other.endsWith('@')) {
            other.chop(1);
            // The target is never created. QFile::exists() follows links and so reports false for
            // this name, although the name is taken.
            QVERIFY(QFile::link(outside.filePath(other), m_dir.filePath(other)));
            links << other;
        } else {
            makeFile(m_dir, other, 1);
        }
    }
    auto row = makeRow(path);
    if (refused)
        MessageDialog::setNextAnswer();

    typeName(*row, typed);

    const QString target = m_dir.absoluteFilePath(result);
    QCOMPARE(row->destPath(), target);
    QCOMPARE(storedPath(row->historyId()), target);
    QCOMPARE(QFileInfo(target).size(), qint64(100));
    // When the name stays the same, target equals path and the file must still be there. In the
    // other cases the old name has to be gone.
    QCOMPARE(QFile::exists(path), target == path);
    QCOMPARE(child<QLabel>(*row, "lblFileName")->text(), QFileInfo(target).completeBaseName());
    QCOMPARE(MessageDialog::answeredTexts().size(), refused ? 1 : 0);
    QVERIFY(child<QLabel>(*row, "lblFileName")->isVisibleTo(row.get()));
    QVERIFY(child<QWidget>(*row, "btnRename")->isVisibleTo(row.get()));
    QVERIFY(!child<QWidget>(*row, "lineEditRename")->isVisibleTo(row.get()));
    // Nothing left in the folder but the file and what was there before, and nothing written
    // through a link.
    QCOMPARE(m_dir.entryList(QDir::Files).size(), present.size() - links.size() + 1);
    // Hidden and System widen the listing to dot files and dangling links, so anything left in the
    // folder would show. The links themselves must still point where they did.
    QVERIFY(outside.isEmpty(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot));
    for (const QString &link : qAsConst(links))
        QCOMPARE(QFileInfo(m_dir.filePath(link)).symLinkTarget(), outside.filePath(link));
}

void tst_FinishedListItemWidget::renameFinishesOnce()
{
    const QString path = makeFile(m_dir, "a.mp4");
    auto row = makeRow(path);
    // A widget gets keyboard focus only in an active window, and this test is about the end of an
    // edit that has the focus.
    QVERIFY(showActive(row.get()));
    row->onBtnRenameClicked();
    auto *edit = child<QLineEdit>(*row, "lineEditRename");
    QTRY_VERIFY(edit->hasFocus());
    // The box offers the name without its suffix, which the row adds again by itself.
    QCOMPARE(edit->text(), QStringLiteral("a"));
    QVERIFY(edit->width() >= 120);

    edit->setText(QStringLiteral("b"));
    QTest::keyClick(edit, Qt::Key_Return);
    // The focus loss after Return ends the same edit once more; it must not rename again.
    makeFile(m_dir, "a.mp4");
    // With another text in the box and a file under the old name again, a second rename would
    // leave a trace: c.mp4 would turn up in the folder, or the row would no longer point to b.mp4.
    edit->setText(QStringLiteral("c"));
    emit edit->editingFinished();
    QCOMPARE(row->destPath(), m_dir.absoluteFilePath("b.mp4"));
    QCOMPARE(m_dir.entryList(QDir::Files), (QStringList { "a.mp4", "b.mp4" }));
}

void tst_FinishedListItemWidget::renameTooLong_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("fits");
    // A folder entry holds 255 bytes; the name keeps its ".mp4".
    QTest::newRow("300 letters") << QString(300, 'n') << false;
    // Each of these characters takes three bytes in UTF-8, so 100 of them are too long although
    // 100 letters would fit.
    QTest::newRow("100 CJK characters, 300 bytes") << QString(100, QChar(0x97F3)) << false;
    // One emoji is two QChars but four bytes. The text has a length of 128 in a QString and still
    // needs 256 bytes, so a check of the string's length would let it pass.
    QTest::newRow("64 emoji, 256 bytes") << QString::fromUtf8("\U0001F600").repeated(64) << false;
    // The longest name that fits: 251 bytes and the four of .mp4 make 255.
    QTest::newRow("251 letters and the suffix") << QString(251, 'n') << true;
    // 83 * 3 + 4 = 253 bytes fit, while one more character would make 256.
    QTest::newRow("83 CJK characters and the suffix") << QString(83, QChar(0x97F3)) << true;
}

void tst_FinishedListItemWidget::renameTooLong()
{
    QFETCH(QString, typed);
    QFETCH(bool, fits);
    const QString path = makeFile(m_dir, "a.mp4", 100);
    auto row = makeRow(path);
    MessageDialog::setNextAnswer();
    typeName(*row, typed);
    const QString target = fits ? m_dir.absoluteFilePath(typed + ".mp4") : path;
    QCOMPARE(row->destPath(), target);
    QCOMPARE(storedPath(row->historyId()), target);
    QCOMPARE(QFileInfo(target).size(), qint64(100));
    // The folder holds exactly one file afterwards, so a refused name leaves nothing half made
    // behind.
    QCOMPARE(m_dir.entryList(QDir::Files), QStringList { QFileInfo(target).fileName() });
    QCOMPARE(MessageDialog::answeredTexts(),
        fits ? QStringList {}
             : QStringList {
                 "This name is too long for a file name. Please choose a shorter one." });
}

void tst_FinishedListItemWidget::renameThatFailsSaysWhy()
{
    // Neither a move nor a copy can go into an immutable folder, whoever runs the test.
    const QString path = makeFile(m_dir, "a.mp4", 100);
    // The row and its record are made before the folder is locked. The history lies outside this
    // folder and stays writable, so the unchanged record shows that the row left it alone and not
    // that it could not be written.
    auto row = makeRow(path);
    if (!setImmutable(m_dir.path(), true))
        QSKIP("chattr +i is not available here");
    ImmutableGuard guard { m_dir.path() };
    MessageDialog::setNextAnswer();
    typeName(*row, QStringLiteral("b"));
    QCOMPARE(row->destPath(), path);
    QCOMPARE(storedPath(row->historyId()), path);
    QCOMPARE(m_dir.entryList(QDir::Files), QStringList { "a.mp4" });
    const QStringList shown = MessageDialog::answeredTexts();
    // The fixed beginning has 31 characters, so a size above 32 means that at least two characters
    // of a reason follow it. The wording of the reason is not compared.
    QCOMPARE(shown.size(), 1);
    QVERIFY2(
        shown.first().startsWith("The file could not be renamed: ") && shown.first().size() > 32,
        qPrintable(shown.first()));
}

void tst_FinishedListItemWidget::renameFallsBackToCopy()
{
    const QString path = makeFile(m_dir, "a.mp4", 100);
    auto row = makeRow(path);
    // The file cannot be moved but can be read, so the rename has to create b.mp4 as a copy. Row
    // and record then follow the copy.
    if (!setImmutable(path, true))
        QSKIP("chattr +i is not available here");
    ImmutableGuard guard { path };

    typeName(*row, QStringLiteral("b"));
    const QString copy = m_dir.absoluteFilePath("b.mp4");
    QCOMPARE(row->destPath(), copy);
    QCOMPARE(storedPath(row->historyId()), copy);
    QCOMPARE(QFileInfo(copy).size(), qint64(100));
    // The original cannot be removed while it is immutable, so both files exist after this rename.
    QVERIFY(QFile::exists(path));
}

void tst_FinishedListItemWidget::renameInALinkedFolder()
{
    // The folder itself may be a link; only the file's own name must not be one.
    QDir real(m_root.filePath("real"));
    QVERIFY(real.mkpath("."));
    const QString linked = m_root.filePath("linked");
    // QFile::link() does not replace an existing entry and fails where the name is taken.
    QFile::remove(linked);
    QVERIFY(QFile::link(real.path(), linked));
    const QString path = makeFile(QDir(linked), "a.mp4", 100);
    auto row = makeRow(path);
    typeName(*row, QStringLiteral("b"));
    // The row keeps the path by way of the link and does not resolve it to the real folder, while
    // the file itself is renamed in the real one.
    QCOMPARE(row->destPath(), linked + "/b.mp4");
    QCOMPARE(real.entryList(QDir::Files), QStringList { "b.mp4" });
    QCOMPARE(QFileInfo(real.filePath("b.mp4")).size(), qint64(100));
    // This folder lies beside m_dir, where init() does not clean up, so the test removes it
    // itself.
    QVERIFY(real.removeRecursively());
}

void tst_FinishedListItemWidget::deleteRecord_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("alsoFile");
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<bool>("recordKept");
    QTest::addColumn<bool>("fileKept");
    QTest::newRow("record only") << int(QDialog::Accepted) << false << true << false << true;
    QTest::newRow("record and file") << int(QDialog::Accepted) << true << true << false << false;
    // A file that no longer exists needs no deleting: the record goes as if the file had been
    // deleted, and no message appears.
    QTest::newRow("file already gone") << int(QDialog::Accepted) << true << false << false << false;
    // The check box is ticked here on purpose. It must count for nothing when the question is not
    // accepted.
    QTest::newRow("cancel") << int(QDialog::Rejected) << true << true << true << true;
}

void tst_FinishedListItemWidget::deleteRecord()
{
    QFETCH(int, answer);
    QFETCH(bool, alsoFile);
    QFETCH(bool, fileThere);
    QFETCH(bool, recordKept);
    QFETCH(bool, fileKept);

    const QString path = makeFile(m_dir, "a.mp4");
    auto row = makeRow(path);
    if (!fileThere)
        QFile::remove(path);
    // The signal announces a deleted record, so it has to come exactly once, and not at all after
    // a cancel.
    QSignalSpy deleted(Database::instance(), &Database::sConvertHistoryItemDeleted);
    StdDeleteFileQuestionDialog::setNextAnswer(answer, alsoFile);

    row->onDelete();
    QCOMPARE(StdDeleteFileQuestionDialog::answeredTexts().size(), 1);
    // The row object outlives its record and still knows the id, so the history can be asked for
    // it.
    QCOMPARE(storedPath(row->historyId()).isEmpty(), !recordKept);
    QCOMPARE(deleted.count(), recordKept ? 0 : 1);
    QCOMPARE(QFile::exists(path), fileKept && fileThere);
    QVERIFY(MessageDialog::answeredTexts().isEmpty());
}

void tst_FinishedListItemWidget::deleteKeepsRecordOfAFileThatStays()
{
    const QString path = makeFile(m_dir, "a.mp4");
    auto row = makeRow(path);
    if (!setImmutable(path, true))
        QSKIP("chattr +i is not available here");
    ImmutableGuard guard { path };
    StdDeleteFileQuestionDialog::setNextAnswer(QDialog::Accepted, true);
    MessageDialog::setNextAnswer();

    // The record may go only when the file is gone. Otherwise the file would stay on disk with no
    // entry in the list to find it by.
    row->onDelete();
    QCOMPARE(storedPath(row->historyId()), path);
    QVERIFY(QFile::exists(path));
    QCOMPARE(MessageDialog::answeredTexts(),
        QStringList { "The file could not be deleted, so it stays in the list." });
}

void tst_FinishedListItemWidget::deleteKeyAsksOnce()
{
    // The row sits selected in a list, which would ask too if the key reached it.
    FinishedListWidget list;
    Database::ConvertHistoryItem item = record(makeFile(m_dir, "a.mp4"));
    item.id = addRecord(item);
    list.addHistoryItem(item);
    list.setCurrentRow(0);
    // Rejecting keeps the record, so the row is still in the list if the key is passed on to it.
    StdDeleteFileQuestionDialog::setNextAnswer(QDialog::Rejected);

    // A key event that a widget does not accept goes on to its parent. The row therefore has to
    // accept Delete after asking, or the list would ask a second time.
    QTest::keyClick(list.rowWidget(0), Qt::Key_Delete);
    // Gives a question that comes up later the chance to appear before they are counted.
    QCoreApplication::processEvents();
    QCOMPARE(StdDeleteFileQuestionDialog::answeredTexts(),
        QStringList { "Are you sure to delete the selected item?" });
    QCOMPARE(storedPath(item.id), item.dest_path);
}

void tst_FinishedListItemWidget::rowMenuActs()
{
    const QString path = makeFile(m_dir, "a.mp4");
    auto row = makeRow(path);
    row->show();
    QVERIFY(QTest::qWaitForWindowExposed(row.get()));

    // Each entry is the row's own action; the menu is out of sight while it runs.
    row->showFinishedMenu(QPoint(300, 300));
    // The menu is deleted some time after it closes, and the QPointer shows when. Each step below
    // waits for that, because findChild() could otherwise return the old menu in place of the new
    // one.
    QPointer<FinishedMenu> menu = row->findChild<FinishedMenu *>();
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    // Starts as true, so the check below also fails when the signal never comes.
    bool visibleDuringAction = true;
    // Rejecting leaves file and record in place for the entries tried next.
    StdDeleteFileQuestionDialog::setNextAnswer(QDialog::Rejected);
    connect(menu, &FinishedMenu::sDelete, this, [&] { visibleDuringAction = menu->isVisible(); });
    menu->findChild<QPushButton *>("finishedMenuDeleteBtn")->click();
    QVERIFY(!visibleDuringAction);
    QCOMPARE(StdDeleteFileQuestionDialog::answeredTexts().size(), 1);
    QTRY_VERIFY(menu.isNull());

    row->showFinishedMenu(QPoint(300, 300));
    menu = row->findChild<FinishedMenu *>();
    menu->findChild<QPushButton *>("finishedMenuPlayBtn")->click();
    QTRY_COMPARE(m_opener.openedUrls(), QList<QUrl> { QUrl::fromLocalFile(path) });
    QTRY_VERIFY(menu.isNull());

    row->showFinishedMenu(QPoint(300, 300));
    menu = row->findChild<FinishedMenu *>();
    menu->findChild<QPushButton *>("finishedMenuFileLocationBtn")->click();
    // The opener is not cleared between the steps, so the folder comes second, after the file that
    // was played.
    QTRY_COMPARE(m_opener.openedUrls().size(), 2);
    QCOMPARE(m_opener.openedUrls().last(), QUrl::fromLocalFile(m_dir.absolutePath()));
    QTRY_VERIFY(menu.isNull());

    row->showFinishedMenu(QPoint(300, 300));
    menu = row->findChild<FinishedMenu *>();
    menu->findChild<QPushButton *>("finishedMenuRenameBtn")->click();
    QVERIFY(child<QWidget>(*row, "lineEditRename")->isVisible());
    QTRY_VERIFY(menu.isNull());
}

// Rename chosen from the row's menu leaves the keyboard in the name box: keys the window system
// delivers go into it, and Return renames the file.
void tst_FinishedListItemWidget::renameFromTheMenuTakesTheKeyboard()
{
    const QString path = makeFile(m_dir, "a.mp4");
    auto row = makeRow(path);
    row->show();
    row->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(row.get()));
    auto *edit = chooseRenameFromTheMenu(*row);
    QVERIFY(edit);
    QVERIFY(edit->isVisible());
    QTRY_VERIFY(edit->hasFocus());
    // The keys go to the window that has the focus and not to the name box. Sent to the box
    // directly they would arrive there even if the focus had stayed elsewhere.
    QWindow *keyboard = QGuiApplication::focusWindow();
    QVERIFY(keyboard);
    // End puts the cursor behind the a and drops any selection, so typing b gives ab and does not
    // replace the old name.
    QTest::keyClick(keyboard, Qt::Key_End);
    QTest::keyClick(keyboard, 'b');
    QTest::keyClick(keyboard, Qt::Key_Return);
    QTRY_COMPARE(row->destPath(), m_dir.absoluteFilePath("ab.mp4"));
    QVERIFY(QFile::exists(m_dir.filePath("ab.mp4")));
}

void tst_FinishedListItemWidget::renameEndsOnAPressElsewhere_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("a label beside the list") << "label";
    QTest::newRow("the window's background") << "background";
}

// A press anywhere else in the window ends the edit that Rename opened from the row's menu and
// renames, as Return does, also where the press takes no focus from the edit.
void tst_FinishedListItemWidget::renameEndsOnAPressElsewhere()
{
    QFETCH(QString, where);
    QWidget window;
    window.resize(1000, 300);
    auto *layout = new QVBoxLayout(&window);
    auto *label = new QLabel(QStringLiteral("Finished"), &window);
    layout->addWidget(label);
    const QString path = makeFile(m_dir, "a.mp4");
    auto row = makeRow(path);
    // The layout makes the window the parent of the row, which the unique_ptr owns as well. Since
    // row is declared after window it is destroyed first and leaves the window's children, so it
    // is not deleted twice.
    layout->addWidget(row.get());
    // The stretch takes up the height left over and keeps the lower part of the window free of
    // widgets for the press on the background.
    layout->addStretch();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    auto *edit = chooseRenameFromTheMenu(*row);
    QVERIFY(edit);
    QTRY_VERIFY(edit->hasFocus());
    edit->setText(QStringLiteral("b"));

    // In a window of 1000 by 300 the background press lands at (500, 290). childAt() then confirms
    // that the point is really on the label, or on no child at all.
    const QPoint at = where == "label" ? label->geometry().center()
                                       : QPoint(window.width() / 2, window.height() - 10);
    QCOMPARE(window.childAt(at), where == "label" ? static_cast<QWidget *>(label) : nullptr);
    // The press goes to the native window, so Qt finds the widget under the point by itself, as
    // for a real mouse. Sent to a widget directly, it would skip that step.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_VERIFY(!edit->isVisible());
    QVERIFY(child<QWidget>(*row, "lblFileName")->isVisible());
    QCOMPARE(row->destPath(), m_dir.absoluteFilePath("b.mp4"));
    QCOMPARE(m_dir.entryList(QDir::Files), QStringList { "b.mp4" });
}

void tst_FinishedListItemWidget::rowMenuPlacement_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("maximized");
    QTest::newRow("More") << "more" << false;
    QTest::newRow("More, maximised window") << "more" << true;
    QTest::newRow("right click") << "click" << false;
    QTest::newRow("right click, maximised window") << "click" << true;
    QTest::newRow("near the screen's corner") << "corner" << false;
}

void tst_FinishedListItemWidget::rowMenuPlacement()
{
    QFETCH(QString, from);
    QFETCH(bool, maximized);

    QWidget window;
    window.resize(1100, 200);
    auto *row = new FinishedListItemWidget(&window);
    Database::ConvertHistoryItem item = record(makeFile(m_dir, "a.mp4"));
    item.id = addRecord(item);
    row->setHistoryItem(item);
    row->setGeometry(0, 0, 1100, 116);
    if (maximized)
        window.showMaximized();
    else
        window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // In a maximised window the menu opens 186 pixels further to the left, both from the button
    // and on a right click.
    const int shift = maximized ? 186 : 0;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

    QPoint expected;
    if (from == "more") {
        auto *more = child<QPushButton>(*row, "btnShowMenu");
        more->click();
        // The menu's frame corner lands on the button's corner.
        expected = more->mapToGlobal(QPoint(0, 0)) - QPoint(shift, 0);
    } else if (from == "click") {
        const QPoint at(200, 50);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, row->mapToGlobal(at));
        QCoreApplication::sendEvent(row, &event);
        // The menu opens 9 pixels to the left of and above the click. For (200, 50) in the row
        // that is (191, 41), and (5, 41) when the window is maximised.
        expected = row->mapToGlobal(at) - QPoint(9 + shift, 9);
    } else {
        // Ten pixels from the corner the menu does not fit, so it has to be moved back into the
        // available area. On a screen with 1919 and 1079 as its last pixels, a menu 185 wide goes
        // to (1734, 911).
        row->showFinishedMenu(area.bottomRight() - QPoint(10, 10));
        expected = QPoint(area.right() - 185, area.bottom() - 168);
    }
    auto *menu = row->findChild<FinishedMenu *>();
    QVERIFY(menu);
    QCOMPARE(menu->height(), 168);
    QVERIFY(menu->width() >= 185);
    // The menu may be wider than 185 pixels, and its width is known only now, so the horizontal
    // position is worked out again from the real width.
    if (from == "corner")
        expected.setX(area.right() - menu->width());
    QCOMPARE(menu->pos(), expected);
    // The menu is as large as its contents need but never smaller than 185 by 168.
    QCOMPARE(menu->size(), menu->minimumSizeHint().expandedTo(QSize(185, 168)));
    menu->close();
}

void tst_FinishedListItemWidget::addToOtherMenu_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("merger");
    QTest::newRow("mkv") << "out.mkv" << true;
    // The suffix is compared without regard to case, so a file named MOV is a video like any
    // other.
    QTest::newRow("upper-case MOV") << "out.MOV" << true;
    QTest::newRow("mp3") << "out.mp3" << false;
    QTest::newRow("gif") << "out.gif" << false;
    QTest::newRow("png") << "out.png" << false;
}

void tst_FinishedListItemWidget::addToOtherMenu()
{
    QFETCH(QString, file);
    QFETCH(bool, merger);

    // Has to exist before the click, since the call is expected to reach the main window through
    // IMainWindow::instance().
    testsupport::RecordingMainWindow mainWindow;
    const QString path = makeFile(m_dir, file);
    auto row = makeRow(path);
    row->show();
    QVERIFY(QTest::qWaitForWindowExposed(row.get()));
    // Each record here has the type Convert, so the suffix alone decides whether the file is a
    // video and the merger is offered.
    QCOMPARE(row->isVideoFile(), merger);

    auto *button = child<QPushButton>(*row, "btnShowAddToOtherMneu");
    button->click();
    QPointer<AddToOtherMenu> menu = row->findChild<AddToOtherMenu *>();
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    // Without the merger entry the menu is 28 pixels lower in height, so no gap stays where the
    // entry would be.
    QCOMPARE(menu->height(), merger ? 168 : 140);
    QCOMPARE(menu->findChild<QWidget *>("btnAddToMerger")->isVisible(), merger);
    QCOMPARE(menu->pos(), button->mapToGlobal(button->pos()) - QPoint(9, 9));

    menu->findChild<QPushButton *>("btnAddToTrimmer")->click();
    // The whole list of calls is compared, so the file must be handed over exactly once, with its
    // absolute path, and nothing else may be asked of the main window.
    QCOMPARE(mainWindow.calls, QStringList { "addFileToTrimmer " + m_dir.absoluteFilePath(file) });
    QTRY_VERIFY(menu.isNull());
}

QTEST_MAIN(tst_FinishedListItemWidget)
#include "tst_FinishedListItemWidget.moc"
