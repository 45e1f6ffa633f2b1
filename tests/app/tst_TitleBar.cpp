/*
 * Tests a TitleBar without the main window around it. Each test that needs a bar builds its own,
 * finds the children by object name, and then acts through a click, a direct call of the bar's
 * slot or a newly installed translator. The tests share only what belongs to the application: the
 * name and version set in initTestCase, which the labels must show, and the style sheet. A
 * translator also reaches the whole application, so the test that installs one takes it out again.
 */
#include "app/TitleBar.h"
#include "tests/support/FakeTranslator.h"
#include "tests/support/Screenshot.h"
#include "widgets/StdButton.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

// The title bar: what a new bar shows, the maximise/restore swap, the signal of each button,
// where the option menu opens, and the tooltips after a language switch.
class tst_TitleBar : public QObject
{
    Q_OBJECT

private:
    // Searches the whole tree below the bar and gives null for an unknown name. The callers use
    // the result unchecked, so a renamed button crashes the test rather than failing a comparison.
    static StdButton *button(TitleBar &bar, const char *name)
    {
        return bar.findChild<StdButton *>(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName("Lumtrel");
        QApplication::setApplicationVersion("3.0.0");
        QVERIFY(testsupport::applyGlobalStyleSheet());
    }

    void newBarShowsMaximizeAndNameAboveVersion()
    {
        TitleBar bar;
        bar.resize(1172, 48);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QVERIFY(button(bar, "btnMax")->isVisible());
        QVERIFY(!button(bar, "btnRestore")->isVisible());
        QCOMPARE(bar.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 1);
        QCOMPARE(bar.findChild<QLabel *>("label_appName_v")->text(), QString("Lumtrel"));
        QCOMPARE(bar.findChild<QLabel *>("label_version_v")->text(), QString("3.0.0"));
        QCOMPARE(bar.findChild<QLabel *>("label_appName")->text(), QString("Lumtrel"));
        QCOMPARE(bar.findChild<QLabel *>("label_version")->text(), QString("3.0.0"));
        QLabel *logo = bar.findChild<QLabel *>("label");
        QCOMPARE(logo->size(), QSize(32, 32));
        // The size check above would also pass for a label without a picture, so the pixmap is
        // checked on its own.
        QVERIFY(!logo->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(bar.findChild<QWidget *>("titleWd")->height(), 48);
        // btnRestore is not in this list: it is hidden at this point, and a layout does not size
        // hidden widgets.
        for (const char *name : { "btnFeedback", "btnOption", "btnMin", "btnMax", "btnClose" }) {
            QCOMPARE(button(bar, name)->size(), QSize(24, 24));
            QVERIFY2(!button(bar, name)->icon().isNull(), name);
        }
        QCOMPARE(button(bar, "btnMin")->toolTip(), QString("Minimize"));
        QCOMPARE(button(bar, "btnClose")->toolTip(), QString("Close"));
        testsupport::saveScreenshot(&bar, "TitleBar");
    }

    void maximizedStateSwapsTheButtons()
    {
        TitleBar bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // The slot is called directly and the window itself is never maximized, so only the bar's
        // reaction is tested. The second call, with false, shows that the swap also goes back.
        bar.onMaximizedChanged(true);
        QVERIFY(!button(bar, "btnMax")->isVisible());
        QVERIFY(button(bar, "btnRestore")->isVisible());
        bar.onMaximizedChanged(false);
        QVERIFY(button(bar, "btnMax")->isVisible());
        QVERIFY(!button(bar, "btnRestore")->isVisible());
    }

    void eachButtonSendsItsSignal_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("min") << "btnMin" << QByteArray(SIGNAL(sBtnMinClicked()));
        QTest::newRow("max") << "btnMax" << QByteArray(SIGNAL(sBtnMaxClicked()));
        QTest::newRow("restore") << "btnRestore" << QByteArray(SIGNAL(sBtnRestoreClicked()));
        QTest::newRow("close") << "btnClose" << QByteArray(SIGNAL(sBtnCloseClicked()));
        QTest::newRow("feedback") << "btnFeedback" << QByteArray(SIGNAL(sBtnFeedbackClicked()));
        QTest::newRow("option") << "btnOption" << QByteArray(SIGNAL(sBtnOptionClicked(QPoint)));
    }
    void eachButtonSendsItsSignal()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, signal);
        TitleBar bar;
        // The signal is given as the text that SIGNAL() makes, which lets a table row name it. If
        // the bar had no such signal, the count would stay 0 and the check for 1 would fail.
        QSignalSpy spy(&bar, signal.constData());
        QList<QSignalSpy *> others;
        for (const char *other : { SIGNAL(sBtnMinClicked()), SIGNAL(sBtnMaxClicked()),
                 SIGNAL(sBtnRestoreClicked()), SIGNAL(sBtnCloseClicked()),
                 SIGNAL(sBtnFeedbackClicked()), SIGNAL(sBtnOptionClicked(QPoint)) }) {
            // QByteArray compares the characters, not the pointers, so exactly the expected signal
            // is left out and the other five are watched for staying silent.
            if (signal != other)
                others << new QSignalSpy(&bar, other);
        }
        // click() needs no visible button, so btnRestore can be pressed here although the bar is
        // never shown.
        button(bar, name.toLatin1())->click();
        QCOMPARE(spy.count(), 1);
        for (QSignalSpy *other : others)
            QCOMPARE(other->count(), 0);
        qDeleteAll(others);
    }

    // The anchor lies 140 left of the button's left edge and 29 below its bottom, counted as y
    // plus height. For the second row that is 1060 - 140 = 920 and 12 + 24 + 29 = 65. The taller
    // button gives 5 + 40 + 29 = 74, which shows that the real height is used and not a fixed 24.
    void optionMenuAnchor_data()
    {
        QTest::addColumn<QRect>("button");
        QTest::addColumn<QPoint>("anchor");
        QTest::newRow("origin") << QRect(0, 0, 24, 24) << QPoint(-140, 53);
        QTest::newRow("right of the bar") << QRect(1060, 12, 24, 24) << QPoint(920, 65);
        QTest::newRow("taller button") << QRect(10, 5, 24, 40) << QPoint(-130, 74);
    }
    void optionMenuAnchor()
    {
        QFETCH(QRect, button);
        QFETCH(QPoint, anchor);
        QCOMPARE(TitleBar::optionMenuAnchor(button), anchor);
    }

    void optionSignalCarriesTheScreenPosition()
    {
        QWidget window;
        auto *bar = new TitleBar(&window);
        window.resize(1172, 100);
        bar->setGeometry(0, 0, 1172, 48);
        // Away from the screen's corner, local and screen coordinates differ, so a position sent
        // without mapping would be noticed.
        window.move(100, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy spy(bar, &TitleBar::sBtnOptionClicked);
        StdButton *option = button(*bar, "btnOption");
        QTest::mouseClick(option, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        // The geometry is relative to the button's parent but is mapped from the window below.
        // That holds as long as the parent starts at the window's top left corner, which is why
        // the bar is placed at 0, 0.
        const QRect geometry = option->geometry();
        QCOMPARE(spy.first().first().toPoint(),
            window.mapToGlobal(QPoint(geometry.x() - 140, geometry.y() + geometry.height() + 29)));
    }

    void languageChangeGivesTheFormTooltips()
    {
        TitleBar bar;
        testsupport::FakeTranslator german;
        const char *richMin = "<html><head/><body><p><span style=\" font-size:8pt; "
                              "color:#333333;\">Minimize</span></p></body></html>";
        // The source text must match the form's text character by character to be found. The plain
        // "Minimize" gets a different translation, so the comparison tells which of the two texts
        // the bar looked up.
        german.add("TitleBar", richMin, "<b>Minimieren</b>");
        german.add("TitleBar", "Restore", "Wiederherstellen");
        german.add("TitleBar", "Minimize", "Minimieren (plain)");
        QCoreApplication::installTranslator(&german);
        // The language change reaches widgets as a posted event, so the first check has to wait
        // while the event loop runs.
        QTRY_COMPARE(button(bar, "btnMin")->toolTip(), QString("<b>Minimieren</b>"));
        QCOMPARE(button(bar, "btnRestore")->toolTip(), QString("Wiederherstellen"));
        // The application's name and version are not texts of the form.
        QCOMPARE(bar.findChild<QLabel *>("label_appName_v")->text(), QString("Lumtrel"));
        QCOMPARE(bar.findChild<QLabel *>("label_version_v")->text(), QString("3.0.0"));
        QCoreApplication::removeTranslator(&german);
        // Without the translator the tooltip is the form's rich source text, not the plain
        // "Minimize" that a new bar starts with.
        QTRY_COMPARE(button(bar, "btnMin")->toolTip(), QString(richMin));
    }
};

// The generated moc code is included after the class because Q_OBJECT stands in a .cpp file, and
// the moc code needs the full class definition.
QTEST_MAIN(tst_TitleBar)
#include "tst_TitleBar.moc"
