// Opening an address or a file with the user's programs, and what the user is told when the
// desktop has none.
#include "tests/support/RefusingDesktop.h"
#include "tests/support/Screenshot.h"
#include "tests/support/XdgDesktop.h"
#include "widgets/DesktopOpen.h"
#include "widgets/MessageDialog.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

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
    QTemporaryDir m_dir;
    testsupport::XdgDesktop m_xdg;

    void open(const QString &kind, const QString &target)
    {
        if (kind == "web")
            DesktopOpen::openWebPage(QUrl(target), nullptr);
        else if (kind == "mail")
            DesktopOpen::openMail(QUrl(target), nullptr);
        else
            DesktopOpen::openFile(target, nullptr);
    }

private slots:
    void cleanup()
    {
        m_xdg.uninstall();
        MessageDialog::clearAnswers();
    }

    void refusedOpenSaysWhatToUseInstead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("named");
        QTest::newRow("help page") << "web"
                                   << "https://help.example.test/guide?lang=de"
                                   << "https://help.example.test/guide?lang=de";
        QTest::newRow("feedback mail") << "mail"
                                       << "mailto:support@example.test?subject=Feedback"
                                       << "support@example.test";
        QTest::newRow("finished file")
            << "file" << m_dir.filePath("talk show.mp3") << m_dir.filePath("talk show.mp3");
    }
    void refusedOpenSaysWhatToUseInstead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, target);
        QFETCH(QString, named);
        testsupport::RefusingDesktop desktop;
        MessageDialog::setNextAnswer(QDialog::Accepted);
        open(kind, target);
        const QStringList told = MessageDialog::answeredTexts();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(named), qPrintable(told.first()));
        QVERIFY(!told.first().contains("?subject"));
    }

    void messagesLook()
    {
        testsupport::applyGlobalStyleSheet();
        const QStringList texts { DesktopOpen::noBrowserText(
                                      QUrl("https://help.example.test/guide/lumtrel?lang=en")),
            DesktopOpen::noMailProgramText(QUrl("mailto:support@example.test")),
            DesktopOpen::noPlayerText(m_dir.filePath("Talk Show (enhanced).mp3")) };
        int i = 0;
        for (const QString &text : texts) {
            MessageDialog message(text);
            message.show();
            QVERIFY(QTest::qWaitForWindowExposed(&message));
            QVERIFY(!testsupport::saveScreenshot(&message, QString("desktop-open-%1").arg(i++))
                         .isEmpty());
        }
    }

    void acceptedOpenSaysNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("target");
        QTest::newRow("help page") << "web"
                                   << "https://help.example.test/";
        QTest::newRow("feedback mail") << "mail"
                                       << "mailto:support@example.test";
        QTest::newRow("finished file") << "file" << m_dir.filePath("clip.mp4");
    }
    void acceptedOpenSaysNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, target);
        UrlCatcher catcher;
        for (const char *scheme : { "https", "mailto", "file" })
            QDesktopServices::setUrlHandler(scheme, &catcher, "open");
        // A message would take this answer instead of waiting for a click.
        MessageDialog::setNextAnswer(QDialog::Accepted);
        open(kind, target);
        for (const char *scheme : { "https", "mailto", "file" })
            QDesktopServices::unsetUrlHandler(scheme);
        QCOMPARE(catcher.urls.size(), 1);
        QVERIFY(MessageDialog::answeredTexts().isEmpty());
    }

    // Where xdg-open is the opener, Qt counts its start as success even when it has no program
    // for the address: the user is told as for a refusing desktop, and nothing is started.
    void xdgOpenWithoutAProgram_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("type"); // what xdg-mime is asked for
        QTest::addColumn<bool>("associated");
        QTest::addColumn<bool>("xdgMime");
        const QString help = "https://help.example.test/guide?lang=de";
        const QString mail = "mailto:support@example.test?subject=Feedback";
        const QString sound = m_dir.filePath("talk show.mp3");
        const QString video = m_dir.filePath("clip #1.mp4");
        QTest::newRow("help page, no browser")
            << "web" << help << "x-scheme-handler/https" << false << true;
        QTest::newRow("help page, a browser")
            << "web" << help << "x-scheme-handler/https" << true << true;
        QTest::newRow("feedback mail, no mail program")
            << "mail" << mail << "x-scheme-handler/mailto" << false << true;
        QTest::newRow("feedback mail, a mail program")
            << "mail" << mail << "x-scheme-handler/mailto" << true << true;
        QTest::newRow("finished sound, no player")
            << "file" << sound << "audio/mpeg" << false << true;
        QTest::newRow("finished video, a player") << "file" << video << "video/mp4" << true << true;
        QTest::newRow("nothing to ask: the opener is trusted")
            << "file" << video << "video/mp4" << false << false;
    }
    void xdgOpenWithoutAProgram()
    {
        QFETCH(QString, kind);
        QFETCH(QString, target);
        QFETCH(QString, type);
        QFETCH(bool, associated);
        QFETCH(bool, xdgMime);
        m_xdg.install();
        m_xdg.clearLogs();
        m_xdg.setXdgMimePresent(xdgMime);
        m_xdg.setDefaults(associated ? QStringList { type + "=program.desktop" } : QStringList());
        MessageDialog::setNextAnswer(QDialog::Accepted);

        open(kind, target);
        const QStringList told = MessageDialog::answeredTexts();
        const QStringList asked = xdgMime ? QStringList { "query default " + type } : QStringList();
        if (associated || !xdgMime) {
            QVERIFY2(told.isEmpty(), qPrintable(told.join('\n')));
            QTRY_COMPARE(m_xdg.opened().size(), 1);
            const QString run = m_xdg.opened().first();
            const QUrl expected = kind == "file" ? QUrl::fromLocalFile(target) : QUrl(target);
            QCOMPARE(QUrl(run.section(' ', 1)), expected);
            // Started detached: the program is not our child, so it outlives us and is not
            // sent the signal our own children get when we end.
            QVERIFY(run.section(' ', 0, 0).toLongLong() != QCoreApplication::applicationPid());
            QCOMPARE(m_xdg.queried(), asked);
            return;
        }
        const QString expected = kind == "web" ? DesktopOpen::noBrowserText(QUrl(target))
            : kind == "mail"                   ? DesktopOpen::noMailProgramText(QUrl(target))
                                               : DesktopOpen::noPlayerText(target);
        QCOMPARE(told, QStringList { expected });
        QVERIFY(m_xdg.opened().isEmpty());
        QCOMPARE(m_xdg.queried(), asked);
    }
};

QTEST_MAIN(tst_DesktopOpen)
#include "tst_DesktopOpen.moc"
