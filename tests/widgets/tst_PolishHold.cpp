/*
 * Checks that a held widget tree stays unpolished until its hold ends and then looks like a twin
 * tree that was never held. A counter installed once for the whole run tells how often a widget
 * was polished, and it is emptied before each test. The tests build a small styled tree, put a
 * hold on its root, and read the counter and Qt's own polished attribute.
 */
#include "tests/support/PolishCount.h"
#include "widgets/PolishHold.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Null until initTestCase() installs it, so Tree::polishes() must not be called earlier.
testsupport::PolishCount *polishCount = nullptr;

// A row-like tree: a style sheet on the root whose font only the root's own rule sets, a
// panel that starts hidden and a label in it that the sheet colours.
struct Tree
{
    Tree()
    {
        root.setObjectName(QStringLiteral("root"));
        root.setStyleSheet(QStringLiteral("#root { font-size: 21px; color: #7419E3; } "
                                          "QLabel#marked { color: #19E374; border: 1px solid; }"));
        auto *layout = new QVBoxLayout(&root);
        panel = new QWidget(&root);
        // An explicit hide() keeps the panel hidden when the root is shown later; without it the
        // panel would appear along with the root.
        panel->hide();
        auto *panelLayout = new QVBoxLayout(panel);
        marked = new QLabel(QStringLiteral("marked"), panel);
        marked->setObjectName(QStringLiteral("marked"));
        panelLayout->addWidget(marked);
        plain = new QLabel(QStringLiteral("plain"), &root);
        layout->addWidget(panel);
        layout->addWidget(plain);
    }
    // The order matters: the comparison of two trees pairs their parts by index.
    QList<QWidget *> parts() { return { &root, panel, marked, plain }; }
    // Sums the four parts alone, so other widgets put under the root, such as a dialog, do not
    // change the result.
    int polishes()
    {
        int count = 0;
        for (QWidget *part : parts())
            count += polishCount->of(part);
        return count;
    }

    // Held by value and parent of the other widgets, which it deletes with itself.
    QWidget root;
    QWidget *panel;
    QLabel *marked;
    QLabel *plain;
};

} // namespace

class tst_PolishHold : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void heldTreeIsPolishedOnlyAtItsEnd_data();
    void heldTreeIsPolishedOnlyAtItsEnd();
    void windowsUnderAHeldTreeArePolishedAsEver();
};

void tst_PolishHold::initTestCase()
{
    polishCount = testsupport::PolishCount::install();
}

void tst_PolishHold::init()
{
    polishCount->forget();
}

void tst_PolishHold::heldTreeIsPolishedOnlyAtItsEnd_data()
{
    QTest::addColumn<bool>("panelShownWhileHeld");
    QTest::newRow("left alone") << false;
    QTest::newRow("a hidden panel shown meanwhile") << true;
}

// Ended before its first show, a held tree looks as one polished at once: the same fonts,
// the same colours, and every part polished.
void tst_PolishHold::heldTreeIsPolishedOnlyAtItsEnd()
{
    QFETCH(bool, panelShownWhileHeld);
    Tree held;
    Tree atOnce;
    // Declared after the tree, so it is destroyed before the root it refers to.
    PolishHold hold(&held.root);
    QVERIFY(hold.isHeld());
    if (panelShownWhileHeld) {
        held.panel->show();
        // The twin gets the same call, as a visible panel changes the root's size hint and the two
        // trees are compared.
        atOnce.panel->show();
    }
    // Delivers the events posted while the trees were built, so the zero below also covers
    // polishing that they would set off.
    QCoreApplication::processEvents();
    QCOMPARE(held.polishes(), 0);
    QVERIFY(!held.marked->testAttribute(Qt::WA_WState_Polished));

    hold.end();
    QVERIFY(!hold.isHeld());
    const QList<QWidget *> heldParts = held.parts();
    // Checked before show(), which would polish the parts itself and hide an end() that did not.
    for (QWidget *part : heldParts)
        QVERIFY2(part->testAttribute(Qt::WA_WState_Polished), qPrintable(part->objectName()));
    held.root.show();
    atOnce.root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&held.root));
    QVERIFY(QTest::qWaitForWindowExposed(&atOnce.root));
    const QList<QWidget *> atOnceParts = atOnce.parts();
    for (int i = 0; i < heldParts.size(); ++i) {
        QCOMPARE(heldParts[i]->font(), atOnceParts[i]->font());
        QCOMPARE(heldParts[i]->palette().color(QPalette::WindowText),
            atOnceParts[i]->palette().color(QPalette::WindowText));
        QCOMPARE(heldParts[i]->sizeHint(), atOnceParts[i]->sizeHint());
    }
    // Comparing the trees with each other would also pass if the sheet reached neither; the fixed
    // colour rules that out.
    QCOMPARE(held.marked->palette().color(QPalette::WindowText), QColor("#19E374"));
}

void tst_PolishHold::windowsUnderAHeldTreeArePolishedAsEver()
{
    Tree held;
    PolishHold hold(&held.root);
    // A child of the held root, yet a window of its own, so it can be shown while the root stays
    // hidden.
    auto *dialog = new QDialog(&held.root);
    auto *inDialog = new QLabel(QStringLiteral("in the dialog"), dialog);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(polishCount->of(dialog) > 0);
    QVERIFY(polishCount->of(inDialog) > 0);
    QCOMPARE(held.polishes(), 0);
}

QTEST_MAIN(tst_PolishHold)
#include "tst_PolishHold.moc"
