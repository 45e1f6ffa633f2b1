// Opening an address or a file with the user's programs, and what the user is told when the
// desktop has none.
#include "platform/DesktopServices.h"
#include "tests/support/FakeOpener.h"
#include "tests/support/RefusingDesktop.h"
#include "tests/support/Screenshot.h"
#include "widgets/DesktopOpen.h"
#include "widgets/MessageDialog.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Stands in for the browser and the mail program. QDesktopServices calls the slot by its name, so
// it needs Q_OBJECT, and renaming it means changing the string given to setUrlHandler.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class tst_DesktopOpen : public QObject
{
    Q_OBJECT

private:
    // One directory serves the whole run. The media files named in it are never created; only the
    // folder "my outputs" is, so those rows work with paths alone.
    QTemporaryDir m_dir;

    // Turns the kind column of the data tables into a call. A kind not listed here ends up in
    // openFile, so a misspelt one would silently test the wrong function.
    void open(const QString &kind, const QString &target)
    {
        if (kind == "web")
            DesktopOpen::openWebPage(QUrl(target), nullptr);
        else if (kind == "mail")
            DesktopOpen::openMail(QUrl(target), nullptr);
        else if (kind == "folder")
            DesktopOpen::openFolder(target, nullptr);
        else if (kind == "shown file")
            DesktopOpen::showFile(target, nullptr);
        else
            DesktopOpen::openFile(target, nullptr);
    }

private slots:
    // Runs after each data row, so texts and answers left by one row can't be counted in the next.
    void cleanup() { MessageDialog::clearAnswers(); }

    // The column named holds what the message must show to the user, which is not always the
    // target: the mail row expects the bare address, and the last row the folder instead of the
    // file.
    void refusedOpenSaysWhatToUseInstead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("says");
        QTest::newRow("help page") << "web"
                                   << "https://help.example.test/guide?lang=de"
                                   << "https://help.example.test/guide?lang=de"
                                   << "web browser";
        QTest::newRow("feedback mail") << "mail"
                                       << "mailto:support@example.test?subject=Feedback"
                                       << "support@example.test"
                                       << "mail program";
        QTest::newRow("finished file") << "file" << m_dir.filePath("talk show.mp3")
                                       << m_dir.filePath("talk show.mp3") << "this file";
        QVERIFY(QDir(m_dir.path()).mkpath("my outputs"));
        QTest::newRow("output folder") << "folder" << m_dir.filePath("my outputs")
                                       << m_dir.filePath("my outputs") << "this folder";
        QTest::newRow("file in its folder")
            << "shown file" << m_dir.filePath("talk show.mp3") << m_dir.path() << "this folder";
    }
    void refusedOpenSaysWhatToUseInstead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, target);
        QFETCH(QString, named);
        QFETCH(QString, says);
        testsupport::RefusingDesktop desktop;
        // Must be set before opening, because a message without a prepared answer waits for a
        // click and the test would hang.
        MessageDialog::setNextAnswer(QDialog::Accepted);
        open(kind, target);
        // The message may come some time after open() returns, so the test polls for it and then
        // insists on exactly one.
        QTRY_VERIFY(!MessageDialog::answeredTexts().isEmpty());
        const QStringList told = MessageDialog::answeredTexts();
        QCOMPARE(told.size(), 1);
        // A path's blanks are shown as no-break spaces, which keep it whole in a wrapped line.
        const QString read = QString(told.first()).replace(QChar::Nbsp, ' ');
        QVERIFY2(read.contains(named), qPrintable(read));
        QVERIFY2(read.contains(says), qPrintable(read));
        // The mail target carries a subject, which is no part of the address the user should write
        // to.
        QVERIFY(!read.contains("?subject"));
    }

    // Shows the four messages with long names and paths, where wrapping is hardest. Images are
    // saved only when screenshots are wanted; otherwise the test just proves that each message can
    // be shown.
    void messagesLook()
    {
        testsupport::applyGlobalStyleSheet();
        const QStringList texts { DesktopOpen::noBrowserText(
                                      QUrl("https://help.example.test/guide/lumtrel?lang=en")),
            DesktopOpen::noMailProgramText(QUrl("mailto:support@example.test")),
            DesktopOpen::noPlayerText(m_dir.filePath("Talk Show (enhanced).mp3")),
            DesktopOpen::noFileManagerText(
                "/home/someone/My Music/Podcasts 2026/Season Two Extras/Enhanced Talk Shows") };
        int i = 0;
        for (const QString &text : texts) {
            MessageDialog message(text);
            // show() returns at once, unlike exec(), so no prepared answer is needed; the message
            // goes away at the end of each round.
            message.show();
            QVERIFY(QTest::qWaitForWindowExposed(&message));
            if (testsupport::screenshotsWanted())
                QVERIFY(!testsupport::saveScreenshot(&message, QString("desktop-open-%1").arg(i++))
                             .isEmpty());
        }
    }

    // An opener that finds no program for a file or folder (xdg-open's exit code 3) counts as
    // nothing opened, in the same words as no opener at all.
    void openerWithoutProgramIsTold_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("told");
        QTest::newRow("finished file")
            << "file" << m_dir.filePath("talk show.mp3")
            << DesktopOpen::noPlayerText(m_dir.filePath("talk show.mp3"));
        QTest::newRow("output folder")
            << "folder" << m_dir.path() << DesktopOpen::noFileManagerText(m_dir.path());
        QTest::newRow("file in its folder") << "shown file" << m_dir.filePath("talk show.mp3")
                                            << DesktopOpen::noFileManagerText(m_dir.path());
    }
    void openerWithoutProgramIsTold()
    {
        QFETCH(QString, kind);
        QFETCH(QString, target);
        QFETCH(QString, told);
        testsupport::FakeOpener opener(testsupport::FakeOpener::FindsNothing);
        MessageDialog::setNextAnswer(QDialog::Accepted);
        open(kind, target);
        // Compares the whole list, so a second message or a differing word fails. The wait is
        // needed because the opener's result is known only after it has run.
        QTRY_COMPARE(MessageDialog::answeredTexts(), QStringList { told });
        // A file to be shown in its folder goes to the opener as its folder.
        QCOMPARE(opener.opened(),
            QStringList { kind == "shown file" ? QFileInfo(target).absolutePath() : target });
    }

    // The last row uses a program that keeps running, like a player, which must count as success
    // even though it has not returned an exit code.
    void acceptedOpenSaysNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("target");
        QTest::newRow("help page") << "web"
                                   << "https://help.example.test/";
        QTest::newRow("feedback mail") << "mail"
                                       << "mailto:support@example.test";
        QTest::newRow("finished file") << "file" << m_dir.filePath("clip.mp4");
        QTest::newRow("output folder") << "folder" << m_dir.path();
        QTest::newRow("player that stays up") << "stays up" << m_dir.filePath("clip.mp4");
    }
    void acceptedOpenSaysNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, target);
        UrlCatcher catcher;
        // The handlers take over both schemes for the length of the call, so no real browser or
        // mail program starts.
        for (const char *scheme : { "https", "mailto" })
            QDesktopServices::setUrlHandler(scheme, &catcher, "open");
        testsupport::FakeOpener opener(
            kind == "stays up" ? testsupport::FakeOpener::StaysUp : testsupport::FakeOpener::Opens);
        // A message would take this answer instead of waiting for a click.
        MessageDialog::setNextAnswer(QDialog::Accepted);
        open(kind == "stays up" ? "file" : kind, target);
        // Removed before the first check, since a failed check leaves the function at once and
        // would leave the handlers registered for a catcher that no longer exists. This relies on
        // web and mail addresses being handed over during open() itself.
        for (const char *scheme : { "https", "mailto" })
            QDesktopServices::unsetUrlHandler(scheme);
        const bool local = kind != "web" && kind != "mail";
        // The sum allows one hand-over in total, by whichever way; the next line then tells that
        // it was the right one. Files and folders need the wait, as the opener may record them
        // later.
        QTRY_COMPARE(catcher.urls.size() + opener.opened().size(), 1);
        QCOMPARE(opener.opened().size(), local ? 1 : 0);
        // Past the opener's judging time, still nothing said.
        if (local)
            QTest::qWait(platform::kOpenerJudgedMs + 500);
        // Checked last, because a message that came late would be missed if it were looked for
        // right after the hand-over.
        QVERIFY(MessageDialog::answeredTexts().isEmpty());
    }
};

QTEST_MAIN(tst_DesktopOpen)
#include "tst_DesktopOpen.moc"
