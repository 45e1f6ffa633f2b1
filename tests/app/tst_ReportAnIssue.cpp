/*
 * Fills in and submits the report dialog through its own widgets, then checks either the request a
 * local HTTP server received or the error the dialog shows. Each test builds a fresh dialog, while
 * the server lives for the whole run and keeps counting requests, so tests compare its count with
 * one taken before the click. A reply is queued before Submit is clicked, and the answer is then
 * awaited in the event loop.
 */
#include "app/ReportAnIssue.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/MessageCapture.h"
#include "tests/support/PostedEvents.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QTcpServer>
#include <QtTest>

using testsupport::LocalHttpServer;

namespace {

// What a form-reading server makes of an application/x-www-form-urlencoded body.
QMap<QString, QString> formFields(const QByteArray &body)
{
    QMap<QString, QString> fields;
    for (const QByteArray &pair : body.split('&')) {
        const int equals = pair.indexOf('=');
        QByteArray value = pair.mid(equals + 1);
        // The plus signs go before the percent decoding: "a+%2B+b" becomes "a %2B b" and then "a +
        // b". The other way round, a plus the user typed would come back as a space.
        value.replace('+', ' ');
        fields.insert(QString::fromUtf8(pair.left(equals)),
            QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
    }
    return fields;
}

// Holds the characters that mean something in a form body (& between pairs, = after a name, + for
// a space, % before an escape) and some of several UTF-8 bytes, so a missed escape changes the
// text read back.
const char *const kTyped = "a & b = c + 100% % ü 文字 ✓";

} // namespace

// Lets a Reply travel in a QVariant, which addColumn and QFETCH need. It has to stand outside any
// namespace.
Q_DECLARE_METATYPE(LocalHttpServer::Reply)

// The report dialog as a user fills it in, against a local report service.
class tst_ReportAnIssue : public QObject
{
    Q_OBJECT

private:
    LocalHttpServer m_service;

    static QLabel *errorLine(ReportAnIssue &d)
    {
        // The child is found by its exact object name, so the spelling here has to match the
        // dialog's.
        return d.findChild<QLabel *>("reportAnIssure_errorLabel");
    }
    static QPushButton *submit(ReportAnIssue &d) { return d.findChild<QPushButton *>("btnSubmit"); }
    void fill(ReportAnIssue &d, const QString &email, const QString &description)
    {
        // A test that wants another address calls setServiceUrl() again after fill().
        d.setServiceUrl(m_service.baseUrl() + "/feedback/addFeedback");
        d.setProductInfo("Quorvane", "3.0.0", "linux");
        // The 404 is report data that comes back as ErrorCode in system_info; it has nothing to do
        // with the HTTP status of the reply.
        d.setReportInfo(404, "https://video.test/watch?v=1&t=2", "mp4", 1080);
        d.findChild<QLineEdit *>("emailLineEdit")->setText(email);
        d.findChild<QPlainTextEdit *>("questionTextEdit")->setPlainText(description);
    }
    static bool overlayShown(ReportAnIssue &d)
    {
        // The overlay is recognised by class name among the direct children. A dialog that has no
        // such child counts as not showing one.
        for (QWidget *w : d.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w->inherits("LoadingWd"))
                return w->isVisible();
        }
        return false;
    }

private slots:
    void initTestCase() { QVERIFY(m_service.listen()); }

    void reportTextFollowsTheReportInfo()
    {
        ReportAnIssue d;
        auto *label = d.findChild<QLabel *>("label");
        const QString os = QSysInfo::prettyProductName();
        // Product, platform and version are still empty, but the spaces between them stay, hence
        // three spaces after the colon.
        QCOMPARE(label->text(),
            "Product:   \nOs Version: " + os + "\nErrorCode: 0\nUrl: \nFormat: \nQuality: 0");
        d.setProductInfo("Quorvane", "3.0.0", "linux");
        // The product info alone does not redraw the text; it shows up with the next
        // setReportInfo().
        QVERIFY(label->text().startsWith("Product:   \n"));
        d.setReportInfo(7, "https://v.test/x", "webm", 720);
        QCOMPARE(label->text(),
            "Product: Quorvane linux 3.0.0\nOs Version: " + os
                + "\nErrorCode: 7\nUrl: https://v.test/x\nFormat: webm\nQuality: 720");
        QCOMPARE(d.size(), QSize(560, 573));
        QCOMPARE(errorLine(d)->text(), QString());
    }

    void serviceReadsBackExactlyWhatWasTyped()
    {
        // The error code "00000" is the answer the dialog accepts as success; the failing rows
        // below use another code or none.
        m_service.enqueueReply(LocalHttpServer::answer(200, "{\"code\":{\"error\":\"00000\"}}"));
        ReportAnIssue d;
        d.show();
        const QString email = QString::fromUtf8("ä+1&x=y%@mail.test");
        fill(d, email, QString::fromUtf8(kTyped));
        const int before = m_service.requestCount();
        // The capture starts before the click so that it covers everything logged while the report
        // is sent.
        testsupport::MessageCapture capture;
        QTest::mouseClick(submit(d), Qt::LeftButton);
        // The click is handled at once, while the answer needs the event loop, so the next two
        // checks see the report still under way.
        QVERIFY(!submit(d)->isEnabled());
        QVERIFY(overlayShown(d));
        // A new dialog's result is already Rejected, so waiting for Accepted cannot succeed too
        // early.
        QTRY_COMPARE_WITH_TIMEOUT(d.result(), int(QDialog::Accepted), 30000);
        QCOMPARE(m_service.requestCount(), before + 1);

        const LocalHttpServer::Request r = m_service.requests().last();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, QByteArray("/feedback/addFeedback"));
        QCOMPARE(r.header("content-type"), QByteArray("application/x-www-form-urlencoded"));
        // formFields() would let a raw space through unchanged, so the comparisons below would not
        // notice one.
        QVERIFY(!r.body.contains(' '));
        const QMap<QString, QString> fields = formFields(r.body);
        // QMap sorts its keys, so the order of the fields in the body does not matter, but a
        // missing or additional field fails here.
        QCOMPARE(fields.keys(),
            QStringList({ "description", "email", "format", "quality", "system_info" }));
        QCOMPARE(fields.value("description"), QString::fromUtf8(kTyped));
        QCOMPARE(fields.value("email"), email);
        QCOMPARE(fields.value("format"), QString("mp4"));
        QCOMPARE(fields.value("quality"), QString("1080"));
        QCOMPARE(fields.value("system_info"),
            "{ \"ErrorCode\": 404, \"Os Version\": \"" + QSysInfo::prettyProductName()
                + "\", \"Product\": \"Quorvane linux 3.0.0\", \"Url\": "
                  "\"https://video.test/watch?v=1&t=2\" }");

        // The address the user typed must not show up in the log; its domain is enough to
        // recognise it.
        for (const auto &message : capture.messages())
            QVERIFY2(!message.second.contains("mail.test"), qPrintable(message.second));
    }

    void failedReportsLetTheUserTryAgain_data()
    {
        QTest::addColumn<LocalHttpServer::Reply>("reply");
        // A null service means the local server answers with the row's reply; with any other value
        // the reply column is not used.
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("error");
        const QString network = "Network error. Please try again.";
        QTest::newRow("refused by the service")
            << LocalHttpServer::answer(200, "{\"code\":{\"error\":\"10001\",\"msg\":\"Too many\"}}")
            << QString() << "Too many";
        // An answer with status 200 that cannot be understood leaves the error line empty, but the
        // user still gets Submit back.
        QTest::newRow("code not an object")
            << LocalHttpServer::answer(200, "{\"code\":5}") << QString() << QString();
        QTest::newRow("not JSON") << LocalHttpServer::answer(200, "<html>") << QString()
                                  << QString();
        QTest::newRow("empty answer")
            << LocalHttpServer::answer(200, "  ") << QString() << QString();
        QTest::newRow("server error") << LocalHttpServer::answer(500, "{}") << QString() << network;
        QTest::newRow("dead address") << LocalHttpServer::Reply() << "dead" << network;
        QTest::newRow("not an address") << LocalHttpServer::Reply() << "report service" << network;
        QTest::newRow("no address") << LocalHttpServer::Reply() << "" << network;
    }
    void failedReportsLetTheUserTryAgain()
    {
        QFETCH(LocalHttpServer::Reply, reply);
        QFETCH(QString, service);
        QFETCH(QString, error);
        ReportAnIssue d;
        d.show();
        fill(d, "me@mail.test", "text");
        if (service == "dead") {
            // Listening picks a free port, and the server is gone at the end of this block, so a
            // connection to that port is refused.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            service = QString("http://127.0.0.1:%1/report").arg(closed.serverPort());
        }
        // Tests for null, not for empty: an empty address is one of the cases to try.
        if (!service.isNull())
            d.setServiceUrl(service);
        else
            m_service.enqueueReply(reply);
        QTest::mouseClick(submit(d), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(submit(d)->isEnabled(), 30000);
        QCOMPARE(errorLine(d)->text(), error);
        QVERIFY(!overlayShown(d));
        QVERIFY(d.isVisible());
        // What the user typed has to survive the failure, or trying again would mean writing it
        // anew.
        QCOMPARE(d.findChild<QPlainTextEdit *>("questionTextEdit")->toPlainText(), QString("text"));
    }

    void emptyAddressIsAskedFor()
    {
        ReportAnIssue d;
        d.show();
        fill(d, "", "text");
        const int before = m_service.requestCount();
        QTest::mouseClick(submit(d), Qt::LeftButton);
        QCOMPARE(errorLine(d)->text(), QString("Email can't be empty."));
        // Refused within the click: no report is under way (a report holds Submit and shows
        // the overlay until its answer), so none can reach the service later.
        QVERIFY(submit(d)->isEnabled());
        QVERIFY(!overlayShown(d));
        QVERIFY(testsupport::postedEventsDelivered());
        QCOMPARE(m_service.requestCount(), before);
    }

    void cancelAndCloseReject()
    {
        for (const char *button : { "btnCancel", "btnClose" }) {
            ReportAnIssue d;
            d.show();
            QTest::mouseClick(d.findChild<QPushButton *>(button), Qt::LeftButton);
            // Rejected is also the result of a dialog nobody touched, so this check is the one
            // that shows the button closed it.
            QVERIFY(!d.isVisible());
            QCOMPARE(d.result(), int(QDialog::Rejected));
        }
    }
};

QTEST_MAIN(tst_ReportAnIssue)
#include "tst_ReportAnIssue.moc"
