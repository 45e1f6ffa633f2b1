/*
 * Checks the dialog shown after an export: its built size and texts, the translated message, the
 * keys and buttons that close it, and its layout with a very long message. The tests build their
 * own dialog on the stack, and those that need its result run it through execWith with a key press
 * or click passed as a lambda. What the dialog had opened is read from one recorder that the tests
 * share, so it has to be emptied between them.
 */
#include "core/FennetTranslatorManage.h"
#include "tests/support/DialogTesting.h"
#include "tests/support/FakeOpener.h"
#include "tests/support/Screenshot.h"
#include "widgets/OpenFolderOrFileDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using testsupport::execWith;

class tst_OpenFolderOrFileDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and again before each data row, so a file
    // opened in one row is not counted in the next.
    void init() { m_opener.forget(); }

    void formAsBuilt()
    {
        OpenFolderOrFileDialog dialog(QStringLiteral("/tmp/out.mp4"));
        QCOMPARE(dialog.size(), QSize(360, 152));
        QCOMPARE(dialog.windowType(), Qt::Tool);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblMessage"))->text(),
            QStringLiteral("Congratulations! The file has been successfully exported."));
        QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("btnOpenFolder"))->text(),
            QStringLiteral("Open Folder"));
        auto *openFile = dialog.findChild<QPushButton *>(QStringLiteral("btnOpenFile"));
        QCOMPARE(openFile->text(), QStringLiteral("Open File"));
        QVERIFY(openFile->isDefault());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Compared a second time because the first layout on showing could still resize the
        // dialog.
        QCOMPARE(dialog.size(), QSize(360, 152));
        testsupport::saveScreenshot(&dialog, QStringLiteral("OpenFolderOrFileDialog"));
    }

    // The message is the program's own text, shown in the user's language.
    void messageIsTranslated()
    {
        FennetTranslatorManage::instance()->loadContextMap(QStringLiteral(":/ts/en.ts"));
        FennetTranslatorManage::instance()->setLanguage(QStringLiteral("de"));
        OpenFolderOrFileDialog dialog(QStringLiteral("/tmp/out.mp4"));
        // Put back before the comparison: a failing QCOMPARE returns at once and would leave
        // German on for the later tests. The label is read after this, so it must keep the text it
        // got while German was set.
        FennetTranslatorManage::instance()->setLanguage(QString());
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblMessage"))->text(),
            QStringLiteral("Glückwunsch! Die Datei wurde erfolgreich exportiert."));
    }

    // Esc does what the close button does; Return and Enter reaching the dialog itself (no
    // button focused) do nothing.
    void closingKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(QDialog::Rejected);
        // -1 is neither Rejected (0) nor Accepted (1), so a dialog closed by the key cannot match
        // this row.
        QTest::newRow("Return") << int(Qt::Key_Return) << -1;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << -1;
    }
    void closingKeys()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        OpenFolderOrFileDialog dialog(QStringLiteral("/tmp/out.mp4"));
        const int r = execWith(dialog, [&] { QTest::keyClick(&dialog, Qt::Key(key)); });
        QCOMPARE(r, result);
        QVERIFY(m_opener.opened().isEmpty());
    }

    void buttonsCloseTheDialog_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("opensTheFile");
        QTest::newRow("close") << "btnClose" << false;
        QTest::newRow("Open File") << "btnOpenFile" << true;
        QTest::newRow("Open Folder") << "btnOpenFolder" << false;
    }
    void buttonsCloseTheDialog()
    {
        QFETCH(QString, button);
        QFETCH(bool, opensTheFile);
        QTemporaryDir dir;
        // The '#' would start the fragment if the path were parsed as a plain URL string, leaving
        // a path cut off after "clip". The recorded path must come back whole.
        const QString path = dir.filePath(QStringLiteral("clip #1.mp4"));
        OpenFolderOrFileDialog dialog(path);
        const int r = execWith(dialog,
            [&] { QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton); });
        // Both open buttons end in Rejected too, so the result does not tell a caller which button
        // was used.
        QCOMPARE(r, int(QDialog::Rejected));
        if (opensTheFile)
            QTRY_COMPARE(m_opener.opened(), QStringList { path });
        else if (button == QLatin1String("btnClose"))
            QVERIFY(m_opener.opened().isEmpty());
    }

    void longMessageWraps()
    {
        OpenFolderOrFileDialog dialog(QStringLiteral("/tmp/out.mp4"));
        // 200 letters without a space offer no word boundary to wrap at.
        dialog.setMessage(QStringLiteral("Exported to /home/someone/Videos/")
            + QString(200, QLatin1Char('n')) + QStringLiteral(".mp4"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *label = dialog.findChild<QLabel *>(QStringLiteral("lblMessage"));
        auto *folder = dialog.findChild<QPushButton *>(QStringLiteral("btnOpenFolder"));
        QCOMPARE(dialog.width(), 360);
        // The height the wrapped text needs at a width of 328, which is 32 less than the dialog's
        // 360. A lower label would cut lines off.
        QVERIFY(label->height() >= label->heightForWidth(328));
        // Both positions are mapped to the dialog, as plain y() values are relative to each
        // widget's own parent.
        QVERIFY(label->mapTo(&dialog, QPoint(0, label->height())).y()
            < folder->mapTo(&dialog, QPoint(0, 0)).y());
        QVERIFY(
            dialog.rect().contains(QRect(folder->mapTo(&dialog, QPoint(0, 0)), folder->size())));
        testsupport::saveScreenshot(&dialog, QStringLiteral("OpenFolderOrFileDialog-long"));
    }

private:
    testsupport::FakeOpener m_opener;
};

QTEST_MAIN(tst_OpenFolderOrFileDialog)
#include "tst_OpenFolderOrFileDialog.moc"
