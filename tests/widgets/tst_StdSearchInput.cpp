// StdSearchInput: the start-up placeholder, colour states, clean and enter, and the composed
// style sheet.
#include "widgets/StdSearchInput.h"

#include "tests/support/PolishCount.h"

#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Both rules are searched for as whole strings in the stored sheet, so a change of spacing in the
// widget's own rule fails the tests as a change of colour does.
const QString kEmpty = "StdSearchInput { color: #B7B7B7; }";
const QString kFilled = "StdSearchInput { color: #707070; }";

} // namespace

class tst_StdSearchInput : public QObject
{
    Q_OBJECT

public:
    static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

private slots:
    void placeholderClearsAfterStart_data();
    void placeholderClearsAfterStart();
    void colourAndCleanButtonFollowText();
    void cleanButtonEmptiesThenSignals();
    void returnSubmitsEvenEmpty();
    void escapeDropsFocus();
    void composedSheet();
    void callerRulesAreKept();
    void resizeScalesSheet();
    void cleanIconWidthZeroKeepsWidth();
    // Qt Test runs the slots in the order declared here, so this test has to stay at the end.
    void resizePolishesOnlyForANewHeight_data();
    void resizePolishesOnlyForANewHeight();
};

void tst_StdSearchInput::placeholderClearsAfterStart_data()
{
    QTest::addColumn<QString>("setEarly");
    QTest::addColumn<QString>("expected");
    // A null string means that setText() is not called at all; the test asks isNull(), not
    // isEmpty().
    QTest::newRow("nothing set") << QString() << QString();
    QTest::newRow("caller text kept") << "report.mp4"
                                      << "report.mp4";
    // Three blanks from a caller look the same as the placeholder, so they are cleared with it.
    QTest::newRow("three blanks cleared") << "   " << QString();
}

void tst_StdSearchInput::placeholderClearsAfterStart()
{
    QFETCH(QString, setEarly);
    QFETCH(QString, expected);
    StdSearchInput input;
    QCOMPARE(input.text(), QString("   "));
    // The field is not shown in this test, so isVisible() would be false for its children;
    // isVisibleTo() tells whether the button would show with it.
    QVERIFY(input.cleanButton()->isVisibleTo(&input));
    if (!setEarly.isNull())
        input.setText(setEarly);
    // A field made after it settles its own start after the first has settled its.
    StdSearchInput later;
    QCOMPARE(later.text(), QString("   "));
    // Text kept from the caller gives no change to wait for. The later field supplies one: once
    // its blanks are gone, the earlier field has had its turn too, and its text can be compared
    // directly.
    QTRY_COMPARE(later.text(), QString());
    QCOMPARE(input.text(), expected);
    QCOMPARE(input.cleanButton()->isVisibleTo(&input), !expected.isEmpty());
}

void tst_StdSearchInput::colourAndCleanButtonFollowText()
{
    StdSearchInput input;
    input.resize(200, 30);
    input.show();
    QTRY_COMPARE(input.text(), QString());
    QVERIFY(input.storedStyleSheet().contains(kEmpty));
    QVERIFY(!input.storedStyleSheet().contains(kFilled));
    QVERIFY(!input.cleanButton()->isVisible());

    QTest::keyClick(&input, Qt::Key_A);
    QVERIFY(input.cleanButton()->isVisible());
    QVERIFY(input.storedStyleSheet().contains(kFilled));
    QVERIFY(!input.storedStyleSheet().contains(kEmpty));
    // The colour rule comes after the border rule's grey, so it decides the text colour.
    QCOMPARE(input.palette().color(QPalette::Text), QColor("#707070"));

    QTest::keyClick(&input, Qt::Key_Backspace);
    QVERIFY(!input.cleanButton()->isVisible());
    QCOMPARE(input.palette().color(QPalette::Text), QColor("#B7B7B7"));
    QVERIFY(input.enterButton()->isVisible());
}

void tst_StdSearchInput::cleanButtonEmptiesThenSignals()
{
    StdSearchInput input;
    input.resize(200, 30);
    input.show();
    // Set before the connections below, so this change is not recorded in the order.
    input.setText("holiday");
    QStringList order;
    connect(&input, &QLineEdit::textChanged, [&] { order << "textChanged"; });
    // Recording the text at the moment of the signal shows that the field is already empty when
    // listeners hear of the click.
    connect(&input, &StdSearchInput::sCleanIconClicked, [&] { order << "clean:" + input.text(); });
    QTest::mouseClick(input.cleanButton(), Qt::LeftButton);
    QCOMPARE(order, QStringList({ "textChanged", "clean:" }));
}

void tst_StdSearchInput::returnSubmitsEvenEmpty()
{
    StdSearchInput input;
    input.resize(200, 30);
    input.show();
    QTRY_COMPARE(input.text(), QString());
    QSignalSpy submitted(&input, &StdSearchInput::sEnterIconClicked);
    QTest::keyClick(&input, Qt::Key_Return);
    QCOMPARE(submitted.count(), 1);
    QCOMPARE(submitted.at(0).at(0).toString(), QString());
    input.setText("clip");
    QTest::keyClick(&input, Qt::Key_Enter);
    QTest::mouseClick(input.enterButton(), Qt::LeftButton);
    // One submission came from Return on the empty field, then one each from the keypad's Enter
    // and the button. Index 2 is thus the button's.
    QCOMPARE(submitted.count(), 3);
    QCOMPARE(submitted.at(2).at(0).toString(), QString("clip"));
}

void tst_StdSearchInput::escapeDropsFocus()
{
    QWidget window;
    auto *input = new StdSearchInput(&window);
    QSignalSpy in(input, &StdSearchInput::sFocusIn), out(input, &StdSearchInput::sFocusOut);
    window.show();
    // A widget gets keyboard focus only in the active window, so the window is activated
    // explicitly before the focus is awaited.
    QApplication::setActiveWindow(&window);
    input->setFocus();
    QTRY_VERIFY(input->hasFocus());
    QTRY_COMPARE(in.count(), 1);
    // Without a focus policy the clean button leaves the focus in the field when clicked, so the
    // user can type on.
    QCOMPARE(input->cleanButton()->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(input, Qt::Key_Escape);
    QVERIFY(!input->hasFocus());
    QCOMPARE(out.count(), 1);
    QCOMPARE(input->enterButton()->focusPolicy(), Qt::StrongFocus);
}

// The order matters as much as the content: for selectors of equal weight a later rule wins, so
// the border rule's grey can be overridden by what follows it. The numbers fit a height of 30,
// with a radius of 30 / 2 = 15.
void tst_StdSearchInput::composedSheet()
{
    StdSearchInput input;
    const QString sheet = input.styleSheet();
    QVERIFY(sheet.startsWith(
        "StdSearchInput { border: 1px solid rgb(192, 192, 192); color: #B7B7B7; font-size: "
        "18px; }"));
    QVERIFY(sheet.contains("StdSearchInput { padding: 0 70 0 10; }"));
    QVERIFY(sheet.endsWith("StdSearchInput { border-radius: 15px; } "));
}

void tst_StdSearchInput::callerRulesAreKept()
{
    StdSearchInput input;
    const QString rule = "StdSearchInput { background: #F1F4F8; }";
    input.setStyleSheet(rule);
    // Setting the same rule twice leaves it in the sheet twice, so calls add to the caller's part.
    // The field's own border, padding and radius rules still occur once.
    input.setStyleSheet(rule);
    const QString sheet = input.styleSheet();
    QCOMPARE(sheet.count(rule), 2);
    QCOMPARE(sheet.count("border: 1px solid"), 1);
    QCOMPARE(sheet.count("padding:"), 1);
    QCOMPARE(sheet.count("border-radius: 15px"), 1);

    // A caller that brings the border rule itself does not get it put in front again.
    StdSearchInput other;
    const QString border = "StdSearchInput { border: 1px solid rgb(192, 192, 192); color: "
                           "#B7B7B7; font-size: 18px; }";
    other.setStyleSheet(border);
    QCOMPARE(other.styleSheet().count(border), 1);
    QVERIFY(!other.styleSheet().startsWith(border));
}

// Font and side padding grow with the height from their values at 30: 18 * 40 / 30 = 24, and 10 *
// 40 / 30 = 13 rounded down. The right padding adds the two 30-pixel buttons, which keep their
// width: 13 + 30 + 30 = 73.
void tst_StdSearchInput::resizeScalesSheet()
{
    StdSearchInput input;
    input.resize(200, 40);
    input.show();
    const QString sheet = input.styleSheet();
    QVERIFY(sheet.contains("font-size: 24px;"));
    QVERIFY(sheet.contains("StdSearchInput { padding: 0 73 0 13; }"));
    QVERIFY(sheet.contains("StdSearchInput { border-radius: 20px; } "));
    QCOMPARE(input.layout()->contentsMargins(), QMargins(13, 0, 13, 0));
    QCOMPARE(input.enterButton()->size(), QSize(30, 40));
}

void tst_StdSearchInput::cleanIconWidthZeroKeepsWidth()
{
    StdSearchInput input;
    input.resize(200, 30);
    input.show();
    // A width of 0 changes the picture and leaves the button at 30 pixels, while the enter button
    // below takes 24. At height 32 the right padding is then 10 + 30 + 24 = 64, where 10 is 10 *
    // 32 / 30 rounded down.
    input.setCleanIcon(":/image/downloaded_search_x.png", 0);
    input.setEnterIcon(":/image/downloaded_search_o.png", 24);
    QVERIFY(input.cleanButton()->styleSheet().endsWith(
        "QPushButton {image: url(:/image/downloaded_search_x.png);}"));
    input.resize(200, 32);
    QCOMPARE(input.cleanButton()->maximumSize(), QSize(30, 32));
    QCOMPARE(input.enterButton()->maximumSize(), QSize(24, 32));
    QVERIFY(input.styleSheet().contains("padding: 0 64 0 10;"));
}

void tst_StdSearchInput::resizePolishesOnlyForANewHeight_data()
{
    QTest::addColumn<QSize>("to");
    QTest::addColumn<bool>("polished");
    QTest::newRow("wider") << QSize(260, 40) << false;
    QTest::newRow("taller") << QSize(200, 44) << true;
}

// The sheet follows the field's height only; polishing the field and its buttons again costs a
// good part of a frame, and a window's layout resizes its fields often.
void tst_StdSearchInput::resizePolishesOnlyForANewHeight()
{
    QFETCH(QSize, to);
    QFETCH(bool, polished);
    // Last of the tests: the counting style stays the application's.
    testsupport::PolishCount *count = testsupport::PolishCount::install();
    StdSearchInput input;
    input.resize(200, 40);
    input.show();
    QVERIFY(QTest::qWaitForWindowExposed(&input));
    // Showing the field polishes it as well, so the count is cleared only after the window is
    // exposed; otherwise the wider row would fail.
    count->forget();
    input.resize(to);
    QCOMPARE(count->inTree(&input) > 0, polished);
    // Holds for both rows: the radius stays 40 / 2 = 20 when only the width changes and becomes 44
    // / 2 = 22 for the taller field.
    QVERIFY(
        input.styleSheet().contains(QStringLiteral("border-radius: %1px;").arg(to.height() / 2)));
}

QTEST_MAIN(tst_StdSearchInput)
#include "tst_StdSearchInput.moc"
