// Opening an address or a file with the user's programs, and what the user is told when the
// desktop has none.
#include "tests/support/RefusingDesktop.h"
#include "tests/support/Screenshot.h"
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
    void cleanup() { MessageDialog::clearAnswers(); }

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
};

QTEST_MAIN(tst_DesktopOpen)
#include "tst_DesktopOpen.moc"
