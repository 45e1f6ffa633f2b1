/*
 * Checks the yes-or-no dialog: its size, place and texts, the result of each button and closing
 * key, the wrapping of long messages and the effect of a language change. The program's style
 * sheet is applied once before the first test, as the sizes are compared with it in force. Results
 * come from running the dialog through execWith with one key press or click, while the layout
 * tests show it and measure its widgets.
 */
#include "tests/support/DialogTesting.h"
#include "tests/support/FakeTranslator.h"
#include "tests/support/Screenshot.h"
#include "widgets/QuestionDialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using testsupport::execWith;

// One of the 300 letters, at index 50, is swapped for the 11 characters of a bold tag, giving 310.
// The long run has no spaces to wrap at, and the tag would vanish if the label read the name as
// rich text.
static QString longFileName()
{
    return QStringLiteral("C:/Users/someone/Videos/")
        + QString(300, QLatin1Char('x')).replace(50, 1, QStringLiteral("<b>bold</b>")) + ".mp4";
}

class tst_QuestionDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::applyGlobalStyleSheet(); }

    void formAsBuilt()
    {
        QWidget window;
        const QRect area
            = QGuiApplication::primaryScreen()->availableGeometry().adjusted(10, 10, -10, -10);
        window.setGeometry(area);
        QuestionDialog dialog(QStringLiteral("Do you really want to delete the list?"), &window);
        QCOMPARE(dialog.size(), QSize(360, 146));
        // The dialog is centred over its parent before it is shown. For a parent area of 780 by
        // 580 the offset is (780 - 360) / 2 = 210 across and (580 - 146) / 2 = 217 down.
        QCOMPARE(dialog.pos(),
            area.topLeft() + QPoint((area.width() - 360) / 2, (area.height() - 146) / 2));
        QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(dialog.windowType(), Qt::Tool);
        auto *label = dialog.findChild<QLabel *>(QStringLiteral("lblMessage"));
        QCOMPARE(label->text(), QStringLiteral("Do you really want to delete the list?"));
        auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"));
        auto *yes = dialog.findChild<QPushButton *>(QStringLiteral("btnYes"));
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(yes->text(), QStringLiteral("Yes"));
        QVERIFY(yes->isDefault());
        QVERIFY(!cancel->isDefault());

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.size(), QSize(360, 146));
        QCOMPARE(label->width(), 328);
        // 48 is the least height for a short message; longTextWrapsInsideTheCard() takes anything
        // above it as proof of wrapping.
        QVERIFY(label->height() >= 48);
        testsupport::saveScreenshot(&dialog, QStringLiteral("QuestionDialog"));
    }

    void results_data()
    {
        // Either one of the three key words that results() looks for or the object name of the
        // button to click.
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        QTest::newRow("Yes") << "btnYes" << int(QDialog::Accepted);
        QTest::newRow("Cancel") << "btnCancel" << int(QDialog::Rejected);
        QTest::newRow("close button") << "btnClose" << int(QDialog::Rejected);
        QTest::newRow("Esc") << "Esc" << int(QDialog::Rejected);
        // The key goes to the dialog itself and not to btnYes, yet it must accept. Return and the
        // keypad's Enter are different keys in Qt, so each has a row.
        QTest::newRow("Return") << "Return" << int(QDialog::Accepted);
        QTest::newRow("Enter") << "Enter" << int(QDialog::Accepted);
    }
    void results()
    {
        QFETCH(QString, action);
        QFETCH(int, result);
        QuestionDialog dialog(QStringLiteral("Sure to quit?"));
        const int r = execWith(dialog, [&] {
            if (action == QLatin1String("Esc"))
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else if (action == QLatin1String("Return"))
                QTest::keyClick(&dialog, Qt::Key_Return);
            else if (action == QLatin1String("Enter"))
                QTest::keyClick(&dialog, Qt::Key_Enter);
            else
                QTest::mouseClick(dialog.findChild<QPushButton *>(action), Qt::LeftButton);
        });
        QCOMPARE(r, result);
    }

    void longTextWrapsInsideTheCard_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("300-character file name") << longFileName();
        QTest::newRow("long translated sentence")
            << QStringLiteral("Die Konvertierung wird nach dem Beenden abgebrochen, alle noch "
                              "laufenden Aufgaben gehen dabei verloren. Wirklich beenden und "
                              "alle begonnenen Umwandlungen verwerfen?");
    }
    void longTextWrapsInsideTheCard()
    {
        QFETCH(QString, text);
        QuestionDialog dialog(text);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *label = dialog.findChild<QLabel *>(QStringLiteral("lblMessage"));
        auto *yes = dialog.findChild<QPushButton *>(QStringLiteral("btnYes"));
        // Retried, as the label may reach its final height only after the window is exposed.
        QTRY_VERIFY(label->height() > 48);
        QCOMPARE(dialog.width(), 360);
        // Every line fits the label, and the label stays above the buttons inside the card.
        const QFontMetrics metrics(label->font());
        // The height of 10000 leaves room for all the lines. Qt::TextWordWrap breaks at word
        // boundaries, and a word that does not fit makes the result wider than 328, so the text
        // held by the label must offer places to break within the long name.
        const QRect needed = metrics.boundingRect(
            QRect(0, 0, 328, 10000), Qt::TextWordWrap | Qt::AlignHCenter, label->text());
        QVERIFY2(needed.width() <= 328, qPrintable(QString::number(needed.width())));
        QVERIFY(label->height() >= needed.height());
        // Mapped to the dialog so that label and button can be compared whatever their parents
        // are.
        const QRect labelRect(label->mapTo(&dialog, QPoint(0, 0)), label->size());
        const QRect yesRect(yes->mapTo(&dialog, QPoint(0, 0)), yes->size());
        QVERIFY(labelRect.bottom() < yesRect.top());
        QVERIFY(dialog.rect().contains(yesRect));
        // A file name is never read as markup.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // The row's name goes into the file name, or the second picture would replace the first.
        testsupport::saveScreenshot(
            &dialog, QStringLiteral("QuestionDialog-long-") + QTest::currentDataTag());
    }

    void languageChangeResetsTheButtonsOnly()
    {
        QuestionDialog dialog(QStringLiteral("Are you sure you want to cancel conversion?"));
        // The changed text does not outlive a language change: the button goes back to the
        // translated "Cancel", so a caller who wants another text has to set it again.
        dialog.setCancelButtonText(QStringLiteral("No"));
        testsupport::FakeTranslator german;
        german.add("QuestionDialog", "Cancel", QStringLiteral("Abbrechen"));
        german.add("QuestionDialog", "Yes", QStringLiteral("Ja"));
        QCoreApplication::installTranslator(&german);
        // Waited for, as Qt posts the language change and the buttons change when it is delivered.
        // The comparisons after it need no wait of their own.
        QTRY_COMPARE(dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(),
            QStringLiteral("Abbrechen"));
        QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("btnYes"))->text(),
            QStringLiteral("Ja"));
        // The message comes from the caller, so the dialog has no source text to translate again
        // and leaves it alone.
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblMessage"))->text(),
            QStringLiteral("Are you sure you want to cancel conversion?"));
        // Taken out before it goes out of scope. When a comparison fails and returns early, the
        // destructor of QTranslator removes it.
        QCoreApplication::removeTranslator(&german);
    }
};

QTEST_MAIN(tst_QuestionDialog)
#include "tst_QuestionDialog.moc"
