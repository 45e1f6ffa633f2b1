#include "widgets/LabelText.h"

#include "tests/support/Screenshot.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QtTest>

namespace {

const QString Whole = QStringLiteral("A recording with a name far too long for its row.mp4");
const QString Other = QStringLiteral("Another recording whose name does not fit either.mp3");

} // namespace

class tst_LabelText : public QObject
{
    Q_OBJECT

private:
    // The label shows text cut to its room, with the whole in its tool tip.
    static bool showsCut(const QLabel &label, const QString &text)
    {
        const int room = label.contentsRect().width();
        return label.text() != text && label.text().endsWith(QChar(0x2026))
            && label.fontMetrics().horizontalAdvance(label.text()) <= room
            && label.toolTip().contains(text.left(20));
    }

private slots:
    // Whatever other children the label has (the text control of selectable text, an effect it
    // owns), a text kept elided follows every width the label takes, and keeping another text
    // replaces the first rather than adding a second follower that still shows the old one.
    void keptTextFollowsTheWidth_data()
    {
        QTest::addColumn<bool>("selectable");
        QTest::addColumn<bool>("effect");
        QTest::newRow("plain") << false << false;
        QTest::newRow("selectable text") << true << false;
        QTest::newRow("effect") << false << true;
        QTest::newRow("selectable text and effect") << true << true;
    }
    void keptTextFollowsTheWidth()
    {
        QFETCH(bool, selectable);
        QFETCH(bool, effect);
        QLabel label(QStringLiteral("Loading…"));
        if (selectable)
            label.setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (effect)
            label.setGraphicsEffect(new QGraphicsOpacityEffect(&label));
        // Each such label has a child of its own before any text is kept.
        QCOMPARE(label.children().isEmpty(), !selectable && !effect);
        label.resize(120, 30);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));

        LabelText::keepElided(&label, Whole);
        QVERIFY2(showsCut(label, Whole), qPrintable(label.text()));
        label.resize(1200, 30);
        QCOMPARE(label.text(), Whole);
        QCOMPARE(label.toolTip(), QString());
        label.resize(150, 30);
        QVERIFY2(showsCut(label, Whole), qPrintable(label.text()));
        testsupport::saveScreenshot(&label, QString("label-text-%1").arg(QTest::currentDataTag()));

        LabelText::keepElided(&label, Other, Qt::ElideMiddle);
        label.resize(1200, 30);
        QCOMPARE(label.text(), Other);
        label.resize(100, 30);
        QVERIFY2(label.text().startsWith(Other.left(3)) && label.text().endsWith(Other.right(3))
                && label.text().contains(QChar(0x2026)),
            qPrintable(label.text()));
        // What the label had of its own is still there and still its own.
        QCOMPARE(bool(label.textInteractionFlags() & Qt::TextSelectableByMouse), selectable);
        QCOMPARE(qobject_cast<QGraphicsOpacityEffect *>(label.graphicsEffect()) != nullptr, effect);
    }
};

QTEST_MAIN(tst_LabelText)
#include "tst_LabelText.moc"
