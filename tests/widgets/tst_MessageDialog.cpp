/*
 * Runs message dialogs and checks their form, their results, the links they open and how long
 * texts wrap. A dialog blocks its caller while it is up, so the clicks and key presses are handed
 * over beforehand and run inside the dialog's own event loop. During each test the URL handlers
 * for four schemes lead to one recorder, so an address the dialog opens ends up in a list and
 * starts no program. The tests then compare that list, or the dialog's result, with what the row
 * expects.
 */
#include "tests/support/DialogTesting.h"
#include "tests/support/Screenshot.h"
#include "widgets/MessageDialog.h"
#include "widgets/StdLabel.h"

#include <QApplication>
#include <QDesktopServices>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <functional>

using testsupport::execWith;

// Stands in for the user's browser, mail program and file manager.
class OpenRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Qt calls the handler by its name, given as a string in init(), so this must stay an
    // invokable slot named open that takes a QUrl.
    void open(const QUrl &url) { urls << url; }
};

// Acts on whichever message the static functions put up.
static void actOnNextMessage(const std::function<void(MessageDialog *)> &act)
{
    // The timer has to be queued before the static function is called: it fires once the dialog's
    // event loop runs. The action is captured by copy, because this function has returned by then.
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<MessageDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (QTest::qWaitForWindowExposed(dialog))
            act(dialog);
        // An action that left the dialog open would block the test for good. The result -1 is
        // neither Accepted (1) nor Rejected (0).
        if (dialog->isVisible())
            dialog->done(-1);
    });
}

static StdLabel *messageLabel(QWidget *dialog)
{
    return dialog->findChild<StdLabel *>(QStringLiteral("lblMessage"));
}

// Clicks the middle of the label, so a test that aims at an anchor needs text that lies there.
static void clickMessage(QWidget *dialog)
{
    StdLabel *label = messageLabel(dialog);
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
}

class tst_MessageDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. The file scheme is caught as well, so a
    // local file that did get opened would show up in the list.
    void init()
    {
        for (const char *scheme : { "https", "http", "mailto", "file" })
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_opened, "open");
    }
    void cleanup()
    {
        for (const char *scheme : { "https", "http", "mailto", "file" })
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        // The recorder is shared by all tests, so addresses left in it would be counted in the
        // next row.
        m_opened.urls.clear();
    }

    void formAsBuilt()
    {
        MessageDialog dialog(QStringLiteral("File does not exist"));
        QCOMPARE(dialog.size(), QSize(360, 121));
        QCOMPARE(dialog.windowType(), Qt::Tool);
        QCOMPARE(messageLabel(&dialog)->text(), QStringLiteral("File does not exist"));
        auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("btnOk"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isDefault());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.size(), QSize(360, 121));
        // The fixed width of 360 leaves the message 328 pixels, the width that
        // longTextsWrapInsideTheCard() measures with.
        QCOMPARE(messageLabel(&dialog)->width(), 328);
        testsupport::saveScreenshot(&dialog, QStringLiteral("MessageDialog"));
    }

    // The action is either the object name of a button to click or the name of a key; results()
    // tests for the keys first and looks up anything else as a button.
    void results_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << "btnOk" << int(QDialog::Accepted);
        QTest::newRow("close button") << "btnClose" << int(QDialog::Rejected);
        QTest::newRow("Esc") << "Esc" << int(QDialog::Rejected);
        // Return and the keypad's Enter are different key codes in Qt, so each has its own row.
        QTest::newRow("Return") << "Return" << int(QDialog::Accepted);
        QTest::newRow("Enter") << "Enter" << int(QDialog::Accepted);
    }
    void results()
    {
        QFETCH(QString, action);
        QFETCH(int, result);
        MessageDialog dialog(QStringLiteral("This folder has no supported audio or video."));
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

    void buttonTextVariantReportsAcceptance()
    {
        actOnNextMessage([](MessageDialog *d) {
            auto *ok = d->findChild<QPushButton *>(QStringLiteral("btnOk"));
            // A failed comparison returns from this lambda only, before the click;
            // actOnNextMessage() then closes the dialog, so the test fails without hanging.
            QCOMPARE(ok->text(), QStringLiteral("Retry"));
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        QVERIFY(MessageDialog::showMessageWithButtonText(
            QStringLiteral("Failed"), QStringLiteral("Retry")));
        actOnNextMessage([](MessageDialog *d) { QTest::keyClick(d, Qt::Key_Escape); });
        QVERIFY(!MessageDialog::showMessageWithButtonText(
            QStringLiteral("Failed"), QStringLiteral("Retry")));
    }

    // The count is for two clicks on one message: a link that may be opened gives 2, while no
    // link, an empty one or a local file gives 0.
    void clicksOnTheMessage_data()
    {
        QTest::addColumn<bool>("withLink");
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("opened");
        QTest::newRow("plain message") << false << QString() << 0;
        QTest::newRow("mail link, every click") << true << "mailto:support@example.org" << 2;
        QTest::newRow("web link") << true << "https://example.org/help" << 2;
        QTest::newRow("empty link") << true << QString() << 0;
        QTest::newRow("local file is never opened") << true << "file:///etc/passwd" << 0;
    }
    void clicksOnTheMessage()
    {
        QFETCH(bool, withLink);
        QFETCH(QString, link);
        QFETCH(int, opened);
        // Starts as false, so the test also fails if the action never ran.
        bool stayedOpen = false;
        // Capturing by reference works here because the static call below returns only after the
        // dialog has closed, while these locals still exist.
        actOnNextMessage([&](MessageDialog *d) {
            clickMessage(d);
            clickMessage(d);
            stayedOpen = d->isVisible();
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        // The underlined word is not an anchor, so an address can come only from the link passed
        // with the message.
        const QString text = QStringLiteral("Conversion failed. Please contact <u>support</u>.");
        if (withLink)
            MessageDialog::showMessageWithLink(text, QUrl(link));
        else
            MessageDialog::showMessage(text);
        QVERIFY(stayedOpen);
        QCOMPARE(m_opened.urls.size(), opened);
        for (const QUrl &url : m_opened.urls)
            QCOMPARE(url, QUrl(link));
    }

    void linksInsideTheTextAreCheckedToo_data()
    {
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QList<QUrl>>("opened");
        QTest::newRow("mail anchor opens once")
            << "mailto:help@example.org" << QList<QUrl> { QUrl("mailto:help@example.org") };
        QTest::newRow("file anchor opens nothing") << "file:///etc/passwd" << QList<QUrl> {};
    }
    // The text has an anchor and the dialog has a link of its own, so one click could set off
    // both. The mail row allows a single opening, and the file row allows none: a refused anchor
    // must not fall back to the dialog's mail link.
    void linksInsideTheTextAreCheckedToo()
    {
        QFETCH(QString, anchor);
        QFETCH(QList<QUrl>, opened);
        MessageDialog dialog(QStringLiteral("<a href=\"%1\">help@example.org</a>").arg(anchor));
        dialog.setLink(QUrl(QStringLiteral("mailto:help@example.org")));
        execWith(dialog, [&] { clickMessage(&dialog); });
        QCOMPARE(m_opened.urls, opened);
    }

    void longTextsWrapInsideTheCard_data()
    {
        QTest::addColumn<QString>("text");
        // A run of 300 letters has no space to break at, so it fits only if the label can break
        // inside a word.
        QTest::newRow("file name") << QStringLiteral("File does not exist: /media/disk/")
                + QString(300, QLatin1Char('m')) + QStringLiteral(".mov");
        QTest::newRow("translated sentence")
            << QStringLiteral("Dieser Ordner enthält keine unterstützten Audio- oder Videodateien. "
                              "Bitte wählen Sie einen anderen Ordner mit Mediendateien aus.");
    }
    void longTextsWrapInsideTheCard()
    {
        QFETCH(QString, text);
        MessageDialog dialog(text);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        StdLabel *label = messageLabel(&dialog);
        auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("btnOk"));
        QCOMPARE(dialog.width(), 360);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // The dialog may grow in height but not in width, so the label needs at least the height
        // its text takes when wrapped at 328.
        QVERIFY(label->height() >= label->heightForWidth(328));
        // Label and button may have different parents, so both edges are mapped to the dialog
        // before they are compared: the message must end above the OK button.
        QVERIFY(label->mapTo(&dialog, QPoint(0, label->height())).y()
            <= ok->mapTo(&dialog, QPoint(0, 0)).y());
        QVERIFY(dialog.rect().contains(QRect(ok->mapTo(&dialog, QPoint(0, 0)), ok->size())));
        testsupport::saveScreenshot(
            &dialog, QStringLiteral("MessageDialog-long-") + QTest::currentDataTag());
    }

    void linkMessageScreenshot()
    {
        MessageDialog dialog(QStringLiteral("Conversion failed. Please contact "
                                            "<a href=\"mailto:support@example.org\">"
                                            "support@example.org</a> for help."));
        dialog.setLink(QUrl(QStringLiteral("mailto:support@example.org")));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The saved file is checked only when screenshots are asked for; otherwise the test just
        // shows the dialog.
        if (testsupport::screenshotsWanted())
            QVERIFY(!testsupport::saveScreenshot(&dialog, QStringLiteral("MessageDialog-link"))
                         .isEmpty());
    }

private:
    // A member, so that it outlives each test: the URL handlers point to it until cleanup()
    // removes them.
    OpenRecorder m_opened;
};

QTEST_MAIN(tst_MessageDialog)
#include "tst_MessageDialog.moc"
