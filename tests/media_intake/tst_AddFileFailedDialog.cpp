/*
 * Checks the dialog that lists files which could not be added. Table-driven tests hand
 * setFailedFiles() two path lists, or try one way of closing per row, and read the result back
 * from the tip label, the list model or the window's visibility. The remaining tests send
 * hand-made mouse events to drag the window, and install a translator to see which texts a
 * language change replaces. Widgets are found by object name, so a rename in the dialog must be
 * followed here.
 */
#include "media/intake/AddFileFailedDialog.h"
#include "tests/support/FakeTranslator.h"
#include "tests/support/Screenshot.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QtTest>

namespace {
// Reads the model, not the view, so rows scrolled out of sight count too. A view without a model
// gives an empty list.
QStringList rows(const AddFileFailedDialog &dialog)
{
    QStringList result;
    const QAbstractItemModel *model = dialog.findChild<QListView *>("listView")->model();
    for (int row = 0; model && row < model->rowCount(); ++row)
        result << model->index(row, 0).data().toString();
    return result;
}

QString tip(const AddFileFailedDialog &dialog)
{
    return dialog.findChild<QLabel *>("lblTip")->text();
}

// Expected before setFailedFiles() is called, after it gets two empty lists, and again after a
// language change.
const char kDefaultTip[]
    = "The file is corrupt, or the format is not supported. Please add another file.";
} // namespace

class tst_AddFileFailedDialog : public QObject
{
    Q_OBJECT

private slots:
    void reasonAndOrder_data();
    void reasonAndOrder();
    void closing_data();
    void closing();
    void dragMovesTheWindow();
    void languageChangeKeepsTheTitle();
};

void tst_AddFileFailedDialog::reasonAndOrder_data()
{
    QTest::addColumn<QStringList>("unsupported");
    QTest::addColumn<QStringList>("cantParse");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QStringList>("listed");

    // b.txt stands before a.doc, so a dialog that sorted its list would fail this row.
    QTest::newRow("two unsupported")
        << QStringList { "/m/b.txt", "/m/a.doc" } << QStringList {}
        << "The format is not supported." << QStringList { "/m/b.txt", "/m/a.doc" };
    QTest::newRow("one unreadable") << QStringList {} << QStringList { "/m/broken.mp4" }
                                    << "Invalid file." << QStringList { "/m/broken.mp4" };
    // Unsupported files come first in the list, then those that could not be parsed.
    QTest::newRow("one of each") << QStringList { "/m/notes.txt" }
                                 << QStringList { "/m/broken.mp4" }
                                 << "The format is not supported or the file is invalid."
                                 << QStringList { "/m/notes.txt", "/m/broken.mp4" };
    QTest::newRow("none") << QStringList {} << QStringList {} << kDefaultTip << QStringList {};
    // The line break must not split a name: two names give two rows, and quotes, # and %d come
    // back as typed.
    QTest::newRow("odd names shown unchanged")
        << QStringList { "/m/a \"q\" #1 %d.txt" } << QStringList { "/m/línea\nnueva ж.mp4" }
        << "The format is not supported or the file is invalid."
        << QStringList { "/m/a \"q\" #1 %d.txt", "/m/línea\nnueva ж.mp4" };
}

void tst_AddFileFailedDialog::reasonAndOrder()
{
    QFETCH(QStringList, unsupported);
    QFETCH(QStringList, cantParse);
    QFETCH(QString, reason);
    QFETCH(QStringList, listed);

    AddFileFailedDialog dialog;
    // Checked before the lists are set, so a reason found afterwards is known to come from
    // setFailedFiles().
    QCOMPARE(tip(dialog), QString::fromLatin1(kDefaultTip));
    dialog.setTitle(QStringLiteral("Add file"));
    dialog.setFailedFiles(unsupported, cantParse);
    QCOMPARE(tip(dialog), reason);
    QCOMPARE(rows(dialog), listed);

    // One row is enough for the picture, and this one fills both kinds of failure.
    if (QTest::currentDataTag() == QLatin1String("one of each")) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        testsupport::saveScreenshot(&dialog, QStringLiteral("AddFileFailedDialog"));
    }
}

void tst_AddFileFailedDialog::closing_data()
{
    // Either a key name handled in closing() or the object name of the button to click.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");
    QTest::newRow("OK") << "btnYes" << true;
    QTest::newRow("close button") << "btnClose" << true;
    QTest::newRow("Esc") << "Esc" << true;
    // A plain QDialog clicks its default button on Return or Enter; here neither key may close the
    // window.
    QTest::newRow("Return") << "Return" << false;
    QTest::newRow("Enter") << "Enter" << false;
}

void tst_AddFileFailedDialog::closing()
{
    QFETCH(QString, how);
    QFETCH(bool, closes);

    AddFileFailedDialog dialog;
    dialog.setFailedFiles({ QStringLiteral("/m/a.txt") }, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (how == QLatin1String("Esc"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else if (how == QLatin1String("Return"))
        QTest::keyClick(&dialog, Qt::Key_Return);
    else if (how == QLatin1String("Enter"))
        QTest::keyClick(&dialog, Qt::Key_Enter);
    else
        QTest::mouseClick(dialog.findChild<QPushButton *>(how), Qt::LeftButton);
    // Compared without waiting, so the dialog must have closed while the key or click was being
    // handled.
    QCOMPARE(dialog.isVisible(), !closes);
}

void tst_AddFileFailedDialog::dragMovesTheWindow()
{
    AddFileFailedDialog dialog;
    dialog.move(200, 150);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Read back after the window is exposed, because a window manager may not honour the position
    // asked for.
    const QPoint start = dialog.pos();
    QWidget *title = dialog.findChild<QWidget *>("widgetTitle");
    // The events go to the dialog itself, so the point inside the title bar is converted to the
    // dialog's coordinates.
    const QPoint press = title->mapTo(&dialog, QPoint(200, 20));

    QMouseEvent down(QEvent::MouseButtonPress, press, dialog.mapToGlobal(press), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &down);
    const QPoint to = press + QPoint(30, 10);
    // A move changes no button, hence NoButton first; the LeftButton after it says the button is
    // still held.
    QMouseEvent move(QEvent::MouseMove, to, dialog.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(&dialog, &move);
    // The pointer went 30 right and 10 down, and the window must follow by exactly that much.
    QCOMPARE(dialog.pos(), start + QPoint(30, 10));

    QMouseEvent up(QEvent::MouseButtonRelease, to, dialog.mapToGlobal(to), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &up);
    const QPoint after = dialog.pos();
    // No button is held after the release, so this move must leave the window where it is.
    QMouseEvent stray(QEvent::MouseMove, QPoint(5, 5), dialog.mapToGlobal(QPoint(5, 5)),
        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &stray);
    QCOMPARE(dialog.pos(), after);
}

void tst_AddFileFailedDialog::languageChangeKeepsTheTitle()
{
    AddFileFailedDialog dialog;
    dialog.setTitle(QStringLiteral("Datei hinzufügen"));
    dialog.setFailedFiles({ QStringLiteral("/m/a.txt") }, {});
    QCOMPARE(tip(dialog), QStringLiteral("The format is not supported."));

    testsupport::FakeTranslator german;
    // Only "OK" is given a translation, so the other texts are still expected in English below.
    german.add("AddFileFailedDialog", "OK", QStringLiteral("Gut"));
    QCoreApplication::installTranslator(&german);
    // The language change reaches widgets through posted events, so the test polls while the event
    // loop runs.
    QTRY_COMPARE(dialog.findChild<QPushButton *>("btnYes")->text(), QStringLiteral("Gut"));
    // Retranslation puts the default tip in place of the reason, while the title, which came from
    // the caller, stays.
    QCOMPARE(tip(dialog), QString::fromLatin1(kDefaultTip));
    QCOMPARE(
        dialog.findChild<QLabel *>("lblDialogTitle")->text(), QStringLiteral("Datei hinzufügen"));
    // The translator acts on the whole application, not on this dialog alone, so it is taken out
    // again.
    QCoreApplication::removeTranslator(&german);
}

QTEST_MAIN(tst_AddFileFailedDialog)
#include "tst_AddFileFailedDialog.moc"
