// The two pop-ups of a finished row: their forms, one choice each, and how they close.
#include "finished/AddToOtherMenu.h"
#include "finished/FinishedMenu.h"
#include "tests/finished/FinishedTesting.h"
#include "tests/support/RecordingMainWindow.h"

#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Drives both menus by click, key, mouse press and loss of activation, then checks which choice
// was announced and whether the menu went away. Menus passed to open() delete themselves on close,
// so those tests hold them in a QPointer and wait for it to become null as proof of closing.
// FinishedMenu announces a choice through a signal, which the tests catch with lambdas or spies.
// AddToOtherMenu calls the main window instead, and RecordingMainWindow notes the call. Tests that
// look only at form or size own their menu directly and do not use open().
class tst_FinishedMenus : public QObject
{
    Q_OBJECT

private:
    // A menu as the row opens it: deleted on close, shown and focused.
    template <typename Menu> static void open(Menu *menu)
    {
        // Because of this attribute the menu must be allocated with new and have no other owner.
        // One on the stack or in a unique_ptr would be destroyed twice.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->move(200, 200);
        menu->show();
        // The menu is made active explicitly, as the tests cannot count on a window manager to do
        // it.
        QApplication::setActiveWindow(menu);
        menu->setFocus();
    }
    static QStringList entries(QDialog *menu)
    {
        QStringList out;
        const auto buttons = menu->findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            // The search covers all descendants, so the caption's close button is left out by
            // name; it is not a choice of the menu.
            if (button->objectName() != QLatin1String("mainCaptionCloseBtn"))
                out << button->objectName() + "=" + button->text();
        }
        return out;
    }

private slots:
    void forms_data();
    void forms();
    void finishedMenuChoice_data();
    void finishedMenuChoice();
    void addToOtherChoice_data();
    void addToOtherChoice();
    void mergerEntry_data();
    void mergerEntry();
    void pressInShadowBand();
    void escapeClosesAndGivesTheKeyboardBack();
    void focusLossCloses();
    void pressElsewhereCloses();
};

void tst_FinishedMenus::forms_data()
{
    QTest::addColumn<bool>("addToOther");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("row menu") << false << QSize(185, 168)
                              << QStringList { "finishedMenuPlayBtn=Play",
                                     "finishedMenuRenameBtn=Rename", "finishedMenuDeleteBtn=Delete",
                                     "finishedMenuFileLocationBtn=Open File Location" };
    QTest::newRow("add to another list")
        << true << QSize(202, 168)
        << QStringList { "btnAddToConverter=Add to Converter",
               "btnAddToCompressor=Add to Compressor", "btnAddToTrimmer=Add to Trimmer",
               "btnAddToMerger=Add to Joiner" };
}

void tst_FinishedMenus::forms()
{
    QFETCH(bool, addToOther);
    // The type is picked at run time and the pointer owns the menu, so it is shown directly below
    // and not through open().
    std::unique_ptr<BaseDialog> menu;
    if (addToOther)
        menu.reset(new AddToOtherMenu(QStringLiteral("/tmp/a.mp4")));
    else
        menu.reset(new FinishedMenu);
    // The form's size is compared before showing, because showing may widen the window.
    QTEST(menu->size(), "size");
    QTEST(entries(menu.get()), "buttons");
    // Shown, the window grows where this system's font needs more room than the form gives,
    // so that no entry is cut; it never shrinks below the form.
    menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
    QFETCH(QSize, size);
    // Only the width may grow; the height has to stay that of the form.
    QCOMPARE(menu->height(), size.height());
    QVERIFY(menu->width() >= size.width());
    QCOMPARE(menu->contentFrame()->objectName(), QStringLiteral("baseMainFrame"));
    QVERIFY(menu->windowFlags() & Qt::FramelessWindowHint);
    const auto buttons = menu->contentFrame()->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        // Buttons that take no focus leave the keyboard with the menu itself, which handles the
        // arrow keys, Return and Space.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QCOMPARE(button->height(), 20);
        QVERIFY(button->width() >= button->sizeHint().width());
    }
}

void tst_FinishedMenus::finishedMenuChoice_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("signal");
    // The keys pressed instead of a click: d Down, u Up, t Tab, r Return, e Enter, s Space.
    QTest::addColumn<QString>("keys");
    // The order must follow the menu from top to bottom, since the index is also the number of
    // Down presses needed to reach an entry.
    const QList<QPair<const char *, const char *>> entries { { "finishedMenuPlayBtn", "sPlay" },
        { "finishedMenuRenameBtn", "sRename" }, { "finishedMenuDeleteBtn", "sDelete" },
        { "finishedMenuFileLocationBtn", "sFileLocation" } };
    for (int i = 0; i < entries.size(); ++i) {
        QTest::addRow("%s, clicked", entries.at(i).second)
            << entries.at(i).first << entries.at(i).second << QString();
        // The first entry is current when the menu opens, so index 0 gives just "r" and chooses
        // sPlay, while index 2 gives "ddr" and chooses sDelete.
        QTest::addRow("%s, Down %d times and Return", entries.at(i).second, i)
            << entries.at(i).first << entries.at(i).second
            << QString(i, QLatin1Char('d')) + QLatin1Char('r');
    }
    QTest::newRow("Up from the first comes round to the last, Space")
        << "finishedMenuFileLocationBtn"
        << "sFileLocation"
        << "us";
    // From the first of four entries, three Downs reach the last and the fourth returns to the
    // first.
    QTest::newRow("Down past the last comes round to the first, Enter") << "finishedMenuPlayBtn"
                                                                        << "sPlay"
                                                                        << "dddde";
    QTest::newRow("Tab moves as Down") << "finishedMenuRenameBtn"
                                       << "sRename"
                                       << "tr";
}

void tst_FinishedMenus::finishedMenuChoice()
{
    QFETCH(QString, button);
    QFETCH(QString, signal);

    QPointer<FinishedMenu> menu = new FinishedMenu;
    open(menu.data());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QStringList emitted;
    // Starts as true so that the check below also fails if no signal arrives at all.
    bool visibleWhenActing = true;
    const auto seen = [&](const char *name) {
        // The name is captured by value because it is a parameter of the outer lambda and is gone
        // once that returns. The other captures refer to locals of the test, which outlive the
        // menu's signals.
        return [&, name] {
            emitted << QString::fromLatin1(name);
            // Records whether the menu is still on screen at the moment of the signal. It has to
            // be hidden before the choice is announced.
            visibleWhenActing = menu->isVisible();
        };
    };
    // All four signals are connected, so a wrong choice or a second one shows up in the list as
    // well as a missing one.
    connect(menu.data(), &FinishedMenu::sPlay, this, seen("sPlay"));
    connect(menu.data(), &FinishedMenu::sRename, this, seen("sRename"));
    connect(menu.data(), &FinishedMenu::sDelete, this, seen("sDelete"));
    connect(menu.data(), &FinishedMenu::sFileLocation, this, seen("sFileLocation"));

    QFETCH(QString, keys);
    if (keys.isEmpty())
        menu->findChild<QPushButton *>(button)->click();
    const QHash<QChar, Qt::Key> named { { 'd', Qt::Key_Down }, { 'u', Qt::Key_Up },
        { 't', Qt::Key_Tab }, { 'r', Qt::Key_Return }, { 'e', Qt::Key_Enter },
        { 's', Qt::Key_Space } };
    for (const QChar key : qAsConst(keys)) {
        // A key may close and delete the menu, so the pointer is checked before each further
        // press.
        if (menu)
            QTest::keyClick(menu.data(), named.value(key));
    }
    QCOMPARE(emitted, QStringList { signal });
    QVERIFY(!visibleWhenActing);
    // Deletion on close is deferred to the event loop, so the pointer becomes null a little later.
    QTRY_VERIFY(menu.isNull());
}

void tst_FinishedMenus::addToOtherChoice_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("call");
    QTest::newRow("Converter") << "btnAddToConverter"
                               << "addFileToConverter";
    QTest::newRow("Compressor") << "btnAddToCompressor"
                                << "addFileToCompressor";
    QTest::newRow("Trimmer") << "btnAddToTrimmer"
                             << "addFileToTrimmer";
    QTest::newRow("Joiner") << "btnAddToMerger"
                            << "addFileToMerger";
}

void tst_FinishedMenus::addToOtherChoice()
{
    QFETCH(QString, button);
    QFETCH(QString, call);

    // The menu is never handed this window; it is enough that the window exists when the entry is
    // clicked.
    testsupport::RecordingMainWindow mainWindow;
    // A relative path is handed over in its absolute form.
    QPointer<AddToOtherMenu> menu = new AddToOtherMenu(QStringLiteral("out/clip.mp4"));
    open(menu.data());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    menu->findChild<QPushButton *>(button)->click();
    // Compared without waiting, so the call must be made before click() returns, and made exactly
    // once.
    QCOMPARE(mainWindow.calls,
        QStringList { call + " " + QDir::current().absoluteFilePath("out/clip.mp4") });
    QTRY_VERIFY(menu.isNull());
}

void tst_FinishedMenus::mergerEntry_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("height");
    QTest::newRow("shown") << true << 168;
    // Without the Joiner entry the menu is 168 - 140 = 28 pixels shorter, leaving no gap.
    QTest::newRow("hidden") << false << 140;
}

void tst_FinishedMenus::mergerEntry()
{
    QFETCH(bool, visible);
    AddToOtherMenu menu(QStringLiteral("/tmp/a.mp3"));
    menu.setAddToMergerVisible(visible);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QTEST(menu.height(), "height");
    QCOMPARE(menu.findChild<QWidget *>("btnAddToMerger")->isVisible(), visible);
    // The entry above must stay visible in both cases; hiding one entry may not affect it.
    QCOMPARE(menu.findChild<QWidget *>("btnAddToTrimmer")->isVisible(), true);
}

void tst_FinishedMenus::pressInShadowBand()
{
    QPointer<AddToOtherMenu> addToOther = new AddToOtherMenu(QStringLiteral("/tmp/a.mp4"));
    open(addToOther.data());
    QVERIFY(QTest::qWaitForWindowExposed(addToOther));
    // The point (5, 5) lies in the band around the content frame. The two menus differ here: this
    // one closes on such a press, while FinishedMenu below stays open.
    QTest::mousePress(addToOther, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTRY_VERIFY(addToOther.isNull());

    QPointer<FinishedMenu> finished = new FinishedMenu;
    open(finished.data());
    QVERIFY(finishedtesting::showActive(finished));
    QTest::mousePress(finished, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(finished, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCoreApplication::processEvents();
    // Both conditions are needed, because a closed menu is hidden first and deleted later, so the
    // pointer alone could still be set.
    QVERIFY(finished && finished->isVisible());
    // The menu stayed open, so nothing else deletes it.
    delete finished;
}

// Esc closes the menu and gives the keyboard back to the button that opened it.
void tst_FinishedMenus::escapeClosesAndGivesTheKeyboardBack()
{
    QWidget row;
    auto *more = new QPushButton(QStringLiteral("More"), &row);
    row.show();
    QVERIFY(finishedtesting::showActive(&row));
    // The button needs the focus before the menu opens; otherwise there would be nothing to give
    // back to it.
    more->setFocus();
    QPointer<FinishedMenu> menu = new FinishedMenu(&row);
    // Play is the entry current on opening, so this spy shows whether Esc was wrongly taken as a
    // choice.
    QSignalSpy chosen(menu.data(), &FinishedMenu::sPlay);
    open(menu.data());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::keyClick(menu.data(), Qt::Key_Escape);
    QTRY_VERIFY(menu.isNull());
    QCOMPARE(chosen.count(), 0);
    // The row's window is made active again by the window system, a moment after the menu goes.
    QTRY_COMPARE(QApplication::focusWidget(), more);
}

// No window manager moves the focus under the test's X server: the press itself closes a menu.
void tst_FinishedMenus::pressElsewhereCloses()
{
    QWidget other;
    other.resize(300, 300);
    // Placed well to the right of the menu, which opens at x = 200, so the click cannot land on
    // the menu.
    other.move(700, 0);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QPointer<AddToOtherMenu> addToOther = new AddToOtherMenu(QStringLiteral("/tmp/a.mp4"));
    open(addToOther.data());
    QVERIFY(QTest::qWaitForWindowExposed(addToOther));
    // Clicking on the window handle sends the press through the application's window event
    // handling, as a real one would go, instead of straight to a widget.
    QTest::mouseClick(other.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    QTRY_VERIFY(addToOther.isNull());

    QPointer<FinishedMenu> finished = new FinishedMenu;
    QSignalSpy deleted(finished.data(), &FinishedMenu::sDelete);
    open(finished.data());
    QVERIFY(QTest::qWaitForWindowExposed(finished));
    QTest::mouseClick(other.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    QTRY_VERIFY(finished.isNull());
    // A press elsewhere closes the menu without choosing anything.
    QCOMPARE(deleted.count(), 0);
}

void tst_FinishedMenus::focusLossCloses()
{
    QWidget other;
    other.resize(200, 200);
    other.move(600, 100);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));

    QPointer<FinishedMenu> menu = new FinishedMenu;
    QSignalSpy deleted(menu.data(), &FinishedMenu::sDelete);
    open(menu.data());
    QVERIFY(finishedtesting::showActive(menu));
    // The menu must really hold the focus first, or the step below would take nothing away from
    // it.
    QTRY_VERIFY(menu->hasFocus());

    // Activation moves without any mouse press, so the loss of focus alone has to close the menu.
    QApplication::setActiveWindow(&other);
    QTRY_VERIFY(menu.isNull());
    QCOMPARE(deleted.count(), 0);
}

QTEST_MAIN(tst_FinishedMenus)
#include "tst_FinishedMenus.moc"
