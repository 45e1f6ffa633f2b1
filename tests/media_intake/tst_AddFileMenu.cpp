/*
 * Opens the add menu over a plain page and checks its look and the ways out of it: a click, a key,
 * loss of focus and a press on the page. Choosing an entry must emit that entry's signal once and
 * the other not at all; the remaining ways out must emit neither. Apart from the layout test, the
 * menu lives on the heap with WA_DeleteOnClose and is held in a QPointer, so the pointer turning
 * null is the proof that it closed and was deleted.
 */
#include "media/intake/AddFileMenu.h"
#include "tests/support/Screenshot.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class tst_AddFileMenu : public QObject
{
    Q_OBJECT

private slots:
    void twoEntries();
    void choosingEmitsAfterHidingAndCloses_data();
    void choosingEmitsAfterHidingAndCloses();
    void losingFocusClosesWithoutSignal();
    void theKeyboardChoosesAnEntry_data();
    void theKeyboardChoosesAnEntry();
    void escapeOrAPressElsewhereCloses_data();
    void escapeOrAPressElsewhereCloses();
};

void tst_AddFileMenu::twoEntries()
{
    QWidget page;
    page.resize(800, 500);
    page.show();
    // Declared after its parent, the menu is destroyed first, so the page never tries to delete an
    // object on the stack.
    AddFileMenu menu(&page);
    const QList<QPushButton *> buttons
        = menu.findChildren<QPushButton *>(QRegularExpression(QStringLiteral("^btnAdd")));
    QCOMPARE(buttons.size(), 2);
    auto *addFile = menu.findChild<QPushButton *>("btnAddFile");
    auto *addFolder = menu.findChild<QPushButton *>("btnAddFolder");
    QCOMPARE(addFile->text(), QStringLiteral("+ Add Files"));
    QCOMPARE(addFolder->text(), QStringLiteral("+ Add Folder"));
    for (QPushButton *button : { addFile, addFolder }) {
        QCOMPARE(button->height(), 20);
        // Without a focus policy a click on an entry leaves the keyboard focus with the menu.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }

    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // QRect::bottom() is the last row inside the rectangle, so an entry 20 high at y 0 ends at 19
    // and the next may start at 20.
    QVERIFY(addFile->geometry().bottom() < addFolder->geometry().top());
    testsupport::saveScreenshot(&menu, QStringLiteral("AddFileMenu"));
}

void tst_AddFileMenu::choosingEmitsAfterHidingAndCloses_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("folder");
    QTest::newRow("files") << "btnAddFile" << false;
    QTest::newRow("folder") << "btnAddFolder" << true;
}

void tst_AddFileMenu::choosingEmitsAfterHidingAndCloses()
{
    QFETCH(QString, button);
    QFETCH(bool, folder);

    QWidget page;
    page.resize(800, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    QPointer<AddFileMenu> menu = new AddFileMenu(&page);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->show();
    menu->setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(menu));

    int files = 0;
    int folders = 0;
    // Starts true so that the later check cannot pass unless a slot has run and seen the menu
    // hidden.
    bool visibleAtSignal = true;
    connect(menu, &AddFileMenu::sMenuAddFile, this, [&] {
        ++files;
        visibleAtSignal = menu->isVisible();
    });
    connect(menu, &AddFileMenu::sMenuAddFolder, this, [&] {
        ++folders;
        visibleAtSignal = menu->isVisible();
    });
    // The click is delivered before mouseClick returns, so the counters can be compared without
    // waiting.
    QTest::mouseClick(menu->findChild<QPushButton *>(button), Qt::LeftButton);

    QCOMPARE(files, folder ? 0 : 1);
    QCOMPARE(folders, folder ? 1 : 0);
    QVERIFY(!visibleAtSignal);
    // WA_DeleteOnClose deletes through deleteLater, so the pointer clears only once the event loop
    // has run.
    QTRY_VERIFY(menu.isNull());
}

void tst_AddFileMenu::losingFocusClosesWithoutSignal()
{
    QWidget page;
    page.resize(800, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    QPointer<AddFileMenu> menu = new AddFileMenu(&page);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // A spy is an object of its own and keeps its count after the menu is gone, which lets the
    // checks come last.
    QSignalSpy files(menu.data(), &AddFileMenu::sMenuAddFile);
    QSignalSpy folders(menu.data(), &AddFileMenu::sMenuAddFolder);
    menu->show();
    QApplication::setActiveWindow(menu);
    menu->setFocus();
    // The menu must really hold the focus first; otherwise activating the page would take nothing
    // away from it.
    QTRY_VERIFY(menu->hasFocus());

    QApplication::setActiveWindow(&page);
    QTRY_VERIFY(menu.isNull());
    QCOMPARE(files.count(), 0);
    QCOMPARE(folders.count(), 0);
}

// The menu opened from the keyboard rings its first entry; Up and Down move the ring round the
// two, and Return, Enter or Space chooses the ringed one.
void tst_AddFileMenu::theKeyboardChoosesAnEntry_data()
{
    // The last key of a row chooses; the ones before it only move the ring.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("folder");
    QTest::newRow("Return") << QList<int> { Qt::Key_Return } << false;
    QTest::newRow("Down, Return") << QList<int> { Qt::Key_Down, Qt::Key_Return } << true;
    QTest::newRow("Down, Enter") << QList<int> { Qt::Key_Down, Qt::Key_Enter } << true;
    // Up from the first entry wraps to the second, hence the folder.
    QTest::newRow("Up, Space") << QList<int> { Qt::Key_Up, Qt::Key_Space } << true;
    QTest::newRow("Down twice comes round, Return")
        << QList<int> { Qt::Key_Down, Qt::Key_Down, Qt::Key_Return } << false;
}

void tst_AddFileMenu::theKeyboardChoosesAnEntry()
{
    QFETCH(QList<int>, keys);
    QFETCH(bool, folder);
    QWidget page;
    page.resize(800, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QPointer<AddFileMenu> menu = new AddFileMenu(&page);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QSignalSpy files(menu.data(), &AddFileMenu::sMenuAddFile);
    QSignalSpy folders(menu.data(), &AddFileMenu::sMenuAddFolder);
    menu->show();
    menu->setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    auto *ring = menu->findChild<QWidget *>("menuKeyRing");
    QVERIFY(ring && ring->isVisible());
    // Stops one short of the end: a lone Return sends nothing here, while Down, Down, Return sends
    // both Downs and brings the ring back to the first entry.
    for (int i = 0; i + 1 < keys.size(); ++i)
        QTest::keyClick(menu.data(), Qt::Key(keys.at(i)));
    // Read before the choosing key, which closes the menu. It is compared with the button's
    // geometry, so both must be in the same parent's coordinates.
    const QRect ringed = ring->geometry();
    auto *chosen = menu->findChild<QPushButton *>(folder ? "btnAddFolder" : "btnAddFile");
    // Touching the entry is not enough, as a ring round its neighbour might do that too; it must
    // also cover the entry's centre.
    QVERIFY2(ringed.intersects(chosen->geometry()) && ringed.contains(chosen->geometry().center()),
        qPrintable(chosen->objectName()));
    testsupport::saveScreenshot(menu, QStringLiteral("AddFileMenu-keyboard-%1").arg(keys.size()));
    QTest::keyClick(menu.data(), Qt::Key(keys.last()));
    QCOMPARE(files.count(), folder ? 0 : 1);
    QCOMPARE(folders.count(), folder ? 1 : 0);
    QTRY_VERIFY(menu.isNull());
}

void tst_AddFileMenu::escapeOrAPressElsewhereCloses_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Esc") << true;
    QTest::newRow("press on the page") << false;
}

// Nothing here moves the keyboard focus on a click, as no window manager runs under the test's
// X server: the menu itself must see the key and the press elsewhere.
void tst_AddFileMenu::escapeOrAPressElsewhereCloses()
{
    QFETCH(bool, escape);
    QWidget page;
    page.resize(800, 500);
    page.move(0, 0);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    QPointer<AddFileMenu> menu = new AddFileMenu(&page);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QSignalSpy files(menu.data(), &AddFileMenu::sMenuAddFile);
    QSignalSpy folders(menu.data(), &AddFileMenu::sMenuAddFolder);
    // A window is moved in screen coordinates, so the point is mapped from the page first.
    menu->move(page.mapToGlobal(QPoint(60, 60)));
    menu->show();
    menu->setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // The press goes to the page's QWindow, not its widget, so it takes Qt's window-level route as
    // a real one would. At (600, 400) it is inside the 800 by 500 page and well away from the
    // menu's corner at (60, 60).
    if (escape)
        QTest::keyClick(menu.data(), Qt::Key_Escape);
    else
        QTest::mouseClick(page.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 400));
    QTRY_VERIFY(menu.isNull());
    QCOMPARE(files.count(), 0);
    QCOMPARE(folders.count(), 0);
}

QTEST_MAIN(tst_AddFileMenu)
#include "tst_AddFileMenu.moc"
