/*
 * Builds each update dialog directly and checks its size and texts, how it can be closed, and what
 * it hands to the browser or to the end of the program. Both ways out are caught: UrlRecorder
 * takes the web addresses, and a quit handler counts in m_quits instead of ending the test
 * process. Questions that a dialog opens itself need their answer queued beforehand, while dialogs
 * built here are shown and worked with keys and clicks. The application name and download page
 * belong to a shared manager, so a test that changes the page puts it back.
 */
#include "tests/support/RecordingMainWindow.h"
#include "tests/support/Screenshot.h"
#include "update/ReleaseNotesBrowser.h"
#include "update/StdUpgradeManager.h"
#include "update/UpgradeChecking.h"
#include "update/UpgradeDlg.h"
#include "update/UpgradeForceDlg.h"
#include "update/UpgradeInstall.h"
#include "update/UpgradeLatestVersion.h"
#include "update/UpgradeNetFailDlg.h"
#include "update/UpgradeProgressForceCloseDlg.h"

#include <QDesktopServices>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

namespace {

// A name that matches no button does nothing, so a miss shows only in the checks that follow the
// click.
void click(QWidget *window, const char *button)
{
    if (auto *b = window->findChild<QPushButton *>(QLatin1String(button)))
        b->click();
}

} // namespace

// Receives what the program hands to the browser.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    UrlRecorder()
    {
        // The slot is called by its name, so open() must remain a slot that takes a QUrl. Only
        // these two schemes are caught here.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    }
    ~UrlRecorder() override
    {
        // The handler table belongs to the whole process and would otherwise go on naming an
        // object that is gone.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    // Keeps order and repeats, so two clicks on the same link count as two entries.
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

// Notes the close of the main window's widget.
class CloseSpy : public QObject
{
public:
    int closes = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Hiding a widget sends no Close event, so this count tells a real close from a mere hide.
        if (event->type() == QEvent::Close)
            ++closes;
        // False lets the event travel on, so the window still closes as usual.
        return false;
    }
};

class tst_UpgradeDialogs : public QObject
{
    Q_OBJECT

private:
    // Counts the calls of the quit handler that init() installs; most tests expect it to stay at
    // 0.
    int m_quits = 0;

    // Gives null if the name or the type does not match; a subclass of T matches as well.
    template <typename T> T *child(QWidget *window, const char *name)
    {
        return window->findChild<T *>(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(testsupport::applyGlobalStyleSheet());
        StdUpgradeManager::instance()->setAppName(QStringLiteral("Lumtrel"));
        StdUpgradeManager::instance()->setDownloadPageUrl(
            QStringLiteral("https://downloads.example.com/lumtrel/download-win/"));
    }
    void init()
    {
        UpgradeBaseDialog::clearAnswers();
        UpgradeInstall::setQuitHandler([this] { ++m_quits; });
        m_quits = 0;
    }
    void cleanup()
    {
        UpgradeBaseDialog::clearAnswers();
        // The handler holds a pointer to this object, so it is taken out again after each test.
        UpgradeInstall::setQuitHandler({});
    }

    void everyWindowIsAFramelessCard_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("title");
        QTest::newRow("up to date")
            << "UpgradeLatestVersion" << QSize(380, 179) << "Update Completed";
        QTest::newRow("failed") << "UpgradeNetFailDlg" << QSize(680, 335) << "Upgrade Dialog";
        QTest::newRow("available") << "UpgradeDlg" << QSize(680, 335) << "Update";
        QTest::newRow("required") << "UpgradeForceDlg" << QSize(680, 335) << "Upgrade Dialog";
        QTest::newRow("exit question")
            << "UpgradeProgressForceCloseDlg" << QSize(380, 179) << "Update Completed";
    }
    void everyWindowIsAFramelessCard()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(QString, title);
        std::unique_ptr<QDialog> dialog;
        // The dialogs are built without a parent and never shown, so the size must be right from
        // the constructor on. Any name not listed falls through to the exit question, so a new row
        // needs its own branch.
        if (name == "UpgradeLatestVersion")
            dialog.reset(new UpgradeLatestVersion(nullptr));
        else if (name == "UpgradeNetFailDlg")
            dialog.reset(new UpgradeNetFailDlg(nullptr));
        else if (name == "UpgradeDlg")
            dialog.reset(new UpgradeDlg(nullptr));
        else if (name == "UpgradeForceDlg")
            dialog.reset(new UpgradeForceDlg(nullptr));
        else
            dialog.reset(new UpgradeProgressForceCloseDlg(nullptr));
        QCOMPARE(dialog->size(), size);
        QCOMPARE(dialog->windowTitle(), title);
        // The window itself has no frame and a see-through background; the child named "widget" is
        // the visible card and carries the graphics effect.
        QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(dialog->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(dialog->isModal());
        QWidget *card = child<QWidget>(dialog.get(), "widget");
        QVERIFY(card);
        QVERIFY(card->graphicsEffect());
    }

    void checkingFillsItsBarInTenSeconds()
    {
        StdUpgradeManager::instance()->setUpgradeJsonUrl(QString()); // refused: fails at once
        UpgradeChecking dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Check for Updates"));
        QCOMPARE(dialog.size(), QSize(380, 184));
        QCOMPARE(
            child<QLabel>(&dialog, "label")->text(), QStringLiteral("Checking for updates..."));
        auto *bar = child<QProgressBar>(&dialog, "progressBar");
        // The timer slot is called by hand, so no real seconds pass. Calls 1 to 10 give 10 to 100,
        // and calls 11 and 12 must stay at 100. The loop never goes back to the event loop, so the
        // failure cannot arrive in the middle.
        for (int second = 1; second <= 12; ++second) {
            QMetaObject::invokeMethod(&dialog, "onTimeout");
            QCOMPARE(bar->value(), qMin(second, 10) * 10);
        }
        // The refused address brings the failure dialog from the event loop.
        UpgradeBaseDialog::setNextAnswer("UpgradeNetFailDlg", UpgradeBaseDialog::CloseButton);
        // Polling runs the event loop, which delivers the failure. That is why its answer could
        // still be queued after the bar was checked.
        QTRY_COMPARE(UpgradeBaseDialog::answeredDialogs(), QStringList { "UpgradeNetFailDlg" });
    }

    void upToDateNamesTheVersion()
    {
        // Set before the dialog is built, because the dialog takes its first text from the manager
        // on construction; setVersion() replaces it later.
        StdUpgradeManager::instance()->setAppVersion(QStringLiteral("3.0.0"));
        UpgradeLatestVersion dialog(nullptr);
        auto *version = child<QLabel>(&dialog, "versionLabel");
        QCOMPARE(version->text(), QStringLiteral("You're on the latest version 3.0.0"));
        dialog.setVersion(QStringLiteral("0"));
        QCOMPARE(version->text(), QStringLiteral("You're on the latest version 0"));
        QCOMPARE(child<QLabel>(&dialog, "label")->text(), QStringLiteral("You're up to date!"));

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        testsupport::saveScreenshot(&dialog, QStringLiteral("update-up-to-date"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    }

    void checkFailedClosesOnEscapeAndOpensThePage()
    {
        UrlRecorder browser;
        UpgradeNetFailDlg dialog(nullptr);
        QCOMPARE(child<QLabel>(&dialog, "label")->text(), QStringLiteral("Update check failed"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        testsupport::saveScreenshot(&dialog, QStringLiteral("update-check-failed"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        // The same object is shown again after Escape, so closing must leave it fit for use.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Each click opens the page anew and leaves the dialog up, hence two equal addresses and a
        // visible dialog.
        click(&dialog, "clickHereDownloadBtn");
        click(&dialog, "clickHereDownloadBtn");
        QCOMPARE(browser.opened,
            (QList<QUrl> { QUrl("https://downloads.example.com/lumtrel/download-win/"),
                QUrl("https://downloads.example.com/lumtrel/download-win/") }));
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.close());
        QVERIFY(!dialog.isVisible());
    }

    void downloadPageMustBeAWebPage_data()
    {
        // used tells whether the configured address itself is opened. Only http and https pass;
        // the others give way to a built-in page.
        QTest::addColumn<QString>("configured");
        QTest::addColumn<bool>("used");
        QTest::newRow("https") << "https://example.com/get" << true;
        QTest::newRow("http") << "http://example.com/get" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("a file") << "file:///etc/passwd" << false;
        QTest::newRow("a program") << "javascript:alert(1)" << false;
    }
    void downloadPageMustBeAWebPage()
    {
        QFETCH(QString, configured);
        QFETCH(bool, used);
        StdUpgradeManager::instance()->setDownloadPageUrl(configured);
        UrlRecorder browser;
        UpgradeNetFailDlg dialog(nullptr);
        click(&dialog, "clickHereDownloadBtn");
        // Exactly one page opens for every row, so a refused address still leaves the button
        // working.
        QCOMPARE(browser.opened.size(), 1);
        // Of the fallback only the end of the path is compared, which leaves its host open.
        if (used)
            QCOMPARE(browser.opened.at(0), QUrl(configured));
        else
            QVERIFY(
                browser.opened.at(0).toString().endsWith(QLatin1String("/lumtrel/download-win/")));
        // The manager outlives this row, so the address from initTestCase() is put back for the
        // tests that follow.
        StdUpgradeManager::instance()->setDownloadPageUrl(
            QStringLiteral("https://downloads.example.com/lumtrel/download-win/"));
    }

    void availableShowsVersionAndNotes()
    {
        UpgradeDlg dialog(nullptr);
        auto *version = child<QLabel>(&dialog, "lblVersion");
        dialog.setVersion(QString());
        QCOMPARE(version->text(), QStringLiteral("A new version  is available."));
        dialog.setVersion(QStringLiteral("3.1.0"));
        QCOMPARE(version->text(), QStringLiteral("A new version 3.1.0 is available."));
        auto *notes = child<QTextBrowser>(&dialog, "textBrowserReleaseNotes");
        // The lookup by base class would also accept a plain QTextBrowser. The cast makes sure it
        // is the subclass whose link handling releaseNotesFollowNoLinkThemselves() checks.
        QVERIFY(qobject_cast<ReleaseNotesBrowser *>(notes));
        dialog.setRemark(QString());
        QCOMPARE(notes->toPlainText(), QString());
        // The remark is read as HTML, where a line break is only white space, so both lines join
        // with a space.
        dialog.setRemark(QStringLiteral("line one\nline two"));
        QCOMPARE(notes->toPlainText(), QStringLiteral("line one line two"));
        dialog.setRemark(QStringLiteral(
            "<p><b>What's new</b></p><ul><li>Faster <a href=\"https://example.com/n\">"
            "merging</a></li><li>Fixes</li></ul><img src=\"file:///etc/hostname\">"));
        QVERIFY(notes->toPlainText().startsWith(QLatin1String("What's new\n")));

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        testsupport::saveScreenshot(&dialog, QStringLiteral("update-available"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    }

    void releaseNotesFollowNoLinkThemselves()
    {
        UrlRecorder browser;
        ReleaseNotesBrowser notes;
        notes.setHtml(QStringLiteral(
            "<a href=\"https://example.com/n\">web</a> <a href=\"file:///etc\">file</a>"));
        // Asked directly, as the document would ask while laying out an image. An invalid QVariant
        // means that nothing was loaded, whether from disk or from the network.
        QVERIFY(!notes.loadResource(QTextDocument::ImageResource, QUrl("file:///etc/hostname"))
                     .isValid());
        QVERIFY(!notes.loadResource(QTextDocument::ImageResource, QUrl("https://example.com/a.png"))
                     .isValid());
        // Emitting the signal stands for a click on the link. The file address must be dropped,
        // and only the web address may reach the browser.
        emit notes.anchorClicked(QUrl("file:///etc"));
        emit notes.anchorClicked(QUrl("https://example.com/n"));
        QCOMPARE(browser.opened, QList<QUrl> { QUrl("https://example.com/n") });
        // An empty source and the unchanged text show that the widget did not move to the link
        // itself.
        QCOMPARE(notes.source(), QUrl());
        QVERIFY(notes.toPlainText().startsWith(QLatin1String("web")));
    }

    void requiredRefusesToGoAndAsksBeforeLeaving()
    {
        UpgradeForceDlg dialog(nullptr);
        auto *notes = child<QTextBrowser>(&dialog, "releaseNotesText");
        dialog.setVersion(QStringLiteral("9.9.9"));
        dialog.setContent(QString());
        // This sentence always comes first; content from the manifest follows on a new line and
        // never replaces it.
        const QString fixed = QStringLiteral("You are using an outdated version. Please update now "
                                             "to continue. It only takes a few moments.");
        QCOMPARE(notes->toPlainText(), fixed);
        dialog.setContent(QStringLiteral("<ul><li>Required fix</li></ul>"));
        QVERIFY(notes->toPlainText().startsWith(fixed + "\n"));
        QVERIFY(notes->toPlainText().contains(QLatin1String("Required fix")));
        // The version is set to a value that appears nowhere else, so finding it would mean the
        // dialog shows it.
        QVERIFY(!notes->toPlainText().contains(QLatin1String("9.9.9")));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        // Window types share bits: Dialog is 3 and Tool is 11, so testing with & alone would also
        // pass for a plain dialog. Masking and comparing tells them apart.
        QCOMPARE(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Tool);

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        testsupport::saveScreenshot(&dialog, QStringLiteral("update-required"));
        // close() returns false when the window refuses. It also asks nothing, since the list
        // compared after Escape holds a single question.
        QVERIFY(!dialog.close());
        QVERIFY(dialog.isVisible());

        // The close button and Esc ask; "No" and Escape keep the dialog.
        const QString question = QStringLiteral(
            "Exit will close Lumtrel and stop update. \nAre you sure you want to exit?");
        // Queued before the key press, because the question is modal and would otherwise block the
        // test.
        UpgradeBaseDialog::setNextAnswer(
            "UpgradeProgressForceCloseDlg", UpgradeBaseDialog::CloseButton);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QCOMPARE(UpgradeBaseDialog::answeredTexts("UpgradeProgressForceCloseDlg"),
            QStringList { question });
        // Emptied so that the next comparison counts only the two questions raised by the close
        // button.
        UpgradeBaseDialog::clearAnswers();
        UpgradeBaseDialog::setNextAnswer(
            "UpgradeProgressForceCloseDlg", UpgradeBaseDialog::CloseButton);
        click(&dialog, "closeBtn");
        QVERIFY(dialog.isVisible());
        UpgradeBaseDialog::setNextAnswer(
            "UpgradeProgressForceCloseDlg", UpgradeBaseDialog::Dismiss);
        click(&dialog, "closeBtn");
        QVERIFY(dialog.isVisible());
        QCOMPARE(UpgradeBaseDialog::answeredTexts("UpgradeProgressForceCloseDlg"),
            (QStringList { question, question }));
        QCOMPARE(m_quits, 0);
    }

    void exitQuestionNoEscapeAndCrossOnlyCloseIt_data()
    {
        // Holds the object name of the button to press; the Escape row names none, and the test
        // sends the key instead.
        QTest::addColumn<QString>("how");
        QTest::newRow("No") << "noBtn";
        QTest::newRow("close cross") << "closeBtn";
        QTest::newRow("Escape") << "";
    }
    void exitQuestionNoEscapeAndCrossOnlyCloseIt()
    {
        QFETCH(QString, how);
        UpgradeProgressForceCloseDlg question(nullptr);
        question.setText(QStringLiteral(
            "Exit will close Lumtrel and stop update. \nAre you sure you want to exit?"));
        // The label has a fixed size, so the long question depends on word wrap to fit the width
        // of 336.
        QCOMPARE(child<QLabel>(&question, "labContent")->size(), QSize(336, 32));
        QVERIFY(child<QLabel>(&question, "labContent")->wordWrap());
        question.show();
        QVERIFY(QTest::qWaitForWindowExposed(&question));
        // The window looks the same in all three rows, so one picture is enough.
        if (how == "noBtn")
            testsupport::saveScreenshot(&question, QStringLiteral("update-exit-question"));
        if (how.isEmpty())
            QTest::keyClick(&question, Qt::Key_Escape);
        else
            click(&question, how.toLatin1().constData());
        QVERIFY(!question.isVisible());
        QCOMPARE(m_quits, 0);
    }

    void yesEndsTheProgramThroughTheMainWindow()
    {
        testsupport::RecordingMainWindow mainWindow;
        CloseSpy spy;
        // The spy sits on the main window and not on the question, so closing the question is not
        // counted.
        mainWindow.widget()->installEventFilter(&spy);
        mainWindow.widget()->show();
        UpgradeProgressForceCloseDlg question(nullptr);
        question.show();
        QVERIFY(QTest::qWaitForWindowExposed(&question));
        // Yes has to close the question, send the main window one real Close event and then call
        // the quit handler once. A second close or a skipped one would change the counts below.
        click(&question, "okBtn");
        QVERIFY(!question.isVisible());
        QCOMPARE(spy.closes, 1);
        QVERIFY(!mainWindow.widget()->isVisible());
        QCOMPARE(m_quits, 1);
    }
};

// Supplies main() with a QApplication. The moc file included next is needed because UrlRecorder
// and the test class declare Q_OBJECT in a source file.
QTEST_MAIN(tst_UpgradeDialogs)
#include "tst_UpgradeDialogs.moc"
