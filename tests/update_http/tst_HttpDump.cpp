/*
 * Checks the text written for debugging HTTP traffic: the indenting, the rendering of bodies by
 * kind, the names, the masking of credentials, and the debug level from which anything is written.
 * Most tests call the text functions directly with tables of input and expected output. The last
 * one sends a real POST to a local server, captures the debug messages, and expects one dump for
 * the request and one for the reply. The layout is compared down to trailing spaces, so changes in
 * formatting show up here.
 */
#include "tests/support/LocalHttpServer.h"
#include "tests/support/MessageCapture.h"
#include "update/http/HttpClient.h"
#include "update/http/HttpDump.h"
#include "update/http/HttpRequest.h"
#include "update/http/HttpResponse.h"

#include <QHttpMultiPart>
#include <QtTest>

using namespace ZelQt;
using testsupport::LocalHttpServer;
using testsupport::MessageCapture;

namespace {

using FileMapBody = QMap<QString, QString>;

// Sends request and waits for its outcome; the debug lines written on the way are returned.
QStringList dumpsOf(HttpRequest request, bool *done)
{
    *done = false;
    // The callback reports through the caller's flag, so the bool behind done has to stay alive
    // until the request has ended.
    request.addFunctionCallback(
        CallbackKind::Repeated, QVariant::fromValue(std::function<void()>([=] { *done = true; })));
    // Capturing has to begin before exec(), or a dump written while the request is being sent
    // would be missed.
    MessageCapture capture;
    request.exec();
    if (!QTest::qWaitFor([=] { return *done; }, 10000))
        qWarning("no outcome within 10 s");
    // Only debug messages are returned, so the timeout warning above doesn't change the number of
    // dumps a test counts.
    return capture.messages(QtDebugMsg);
}

} // namespace

class tst_HttpDump : public QObject
{
    Q_OBJECT

private slots:
    void indentLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("indented");
        QTest::newRow("one line") << "a"
                                  << "> a";
        QTest::newRow("two lines") << "a\nb"
                                   << "> a\n> b";
        // An empty line inside the text gets the prefix, but the end of the text after a final
        // line break does not. Empty input still gives one prefix.
        QTest::newRow("empty line inside") << "a\n\nb"
                                           << "> a\n> \n> b";
        QTest::newRow("line break at the end") << "a\nb\n"
                                               << "> a\n> b\n";
        QTest::newRow("nothing") << ""
                                 << "> ";
    }
    void indentLines()
    {
        QFETCH(QString, text);
        QFETCH(QString, indented);
        QCOMPARE(ZelQt::indentLines(text, QStringLiteral("> ")), indented);
    }

    void bodyText_data()
    {
        // The kind is a plain int so that a value outside the enum, such as 9 below, can be
        // passed.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("default body")
            << int(HttpRequest::None) << QVariant(QByteArray()) << "Type: None\nData: \n=>    null";
        QTest::newRow("None ignores its value")
            << int(HttpRequest::None) << QVariant(QByteArray("x"))
            << "Type: None\nData: \n=>    null";
        QTest::newRow("one line of JSON")
            << int(HttpRequest::RawJson) << QVariant(QByteArray("{\"a\":1}"))
            << "Type: RawJson\nData: \n=>    {\"a\":1}";
        // The final line break doesn't produce a third "=>" line.
        QTest::newRow("multi-line raw") << int(HttpRequest::Raw) << QVariant(QByteArray("x\ny\n"))
                                        << "Type: Raw\nData: \n=>    x\n=>    y";
        QTest::newRow("form text")
            << int(HttpRequest::x_www_form_urlencoded) << QVariant(QByteArray("a=1&b=2"))
            << "Type: x_www_form_urlencoded\nData: \n=>    a=1&b=2";
        // QMap keeps its keys sorted, so the lines come out as a, b although b is inserted first.
        QTest::newRow("file map in key order")
            << int(HttpRequest::FileMap)
            << QVariant::fromValue(FileMapBody { { "b", "/p/b.txt" }, { "a", "/p/a.txt" } })
            << "Type: FileMap\nData: \n=>    a: /p/a.txt\n=>    b: /p/b.txt";
        QTest::newRow("form data as text")
            << int(HttpRequest::FormData) << QVariant(QVariantMap { { "n", 5 }, { "s", "x" } })
            << "Type: FormData\nData: \n=>    n: 5\n=>    s: x";
        QTest::newRow("empty raw")
            << int(HttpRequest::Raw) << QVariant(QByteArray()) << "Type: Raw\nData: \n=>    null";
        // An unknown kind is shown as None, and its value is dropped even though it isn't empty.
        QTest::newRow("unknown kind")
            << 9 << QVariant(QByteArray("x")) << "Type: None\nData: \n=>    null";
    }
    void bodyText()
    {
        QFETCH(int, kind);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(ZelQt::bodyText(kind, value), text);
    }

    void multiPartBodyShowsTheVariant()
    {
        QHttpMultiPart multiPart;
        // Only the beginning is compared, because the text goes on with a pointer value that
        // differs from run to run.
        const QString text
            = ZelQt::bodyText(HttpRequest::MultiPart, QVariant::fromValue(&multiPart));
        QVERIFY2(text.startsWith(
                     QLatin1String("Type: MultiPart\nData: \n=>    QVariant(QHttpMultiPart*")),
            qPrintable(text));
    }

    void namesOfVerbsAndKinds()
    {
        // The index is the value of QNetworkAccessManager::Operation, where HEAD is 1 and POST is
        // 4. Values without a name here, including 0, 5 and 6, give an empty string.
        const QStringList verbs { "", "HEAD", "GET", "PUT", "POST", "", "" };
        for (int op = 0; op < verbs.size(); ++op)
            QCOMPARE(methodName(op), verbs.at(op));
        // The last entry is index 7, one past the known kinds, and falls back to None.
        const QStringList kinds { "None", "Raw", "RawJson", "x_www_form_urlencoded", "FileMap",
            "MultiPart", "FormData", "None" };
        for (int kind = 0; kind < kinds.size(); ++kind)
            QCOMPARE(bodyKindName(kind), kinds.at(kind));
    }

    // Header names are matched without regard to case but printed as they were set, as the
    // lower-case proxy-authorization shows. Headers keep their order, Range stays readable, and a
    // request without headers gives "null".
    void requestHeadersMaskCredentials()
    {
        QNetworkRequest request;
        QCOMPARE(requestHeadersText(request), QStringLiteral("null"));
        request.setRawHeader("Range", "bytes=1-");
        request.setRawHeader("Authorization", "Basic dTpw");
        request.setRawHeader("proxy-authorization", "Basic dTpw");
        request.setRawHeader("Cookie", "session=abc");
        QCOMPARE(requestHeadersText(request),
            QStringLiteral("Range: bytes=1-\nAuthorization: ******\nproxy-authorization: ******\n"
                           "Cookie: ******"));
    }

    // Pins the complete layout of a request dump. The request is never executed, so nothing has to
    // listen at that address. General and header lines end in a space, while the body section is
    // the output of bodyText() indented by four spaces.
    void requestDumpExample()
    {
        HttpClient client;
        HttpRequest request = client.get(QStringLiteral("http://127.0.0.1:9/a/b.exe"));
        request.networkRequest.setRawHeader("Range", "bytes=40-");
        const QStringList lines = requestDump(request).split(QLatin1Char('\n'));
        const QStringList expected { "General: ", "    Request URL: http://127.0.0.1:9/a/b.exe ",
            "    Request Method: GET ", "Request Headers: ", "    Range: bytes=40- ",
            "Request Body: ", "    Type: None", "    Data: ", "    =>    null" };
        QCOMPARE(lines, expected);
    }

    void dumpsOnlyFromLevelFour_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("dumps");
        QTest::newRow("default level 3") << 3 << 0;
        // The two dumps are the request and its reply.
        QTest::newRow("level 4") << 4 << 2;
    }
    void dumpsOnlyFromLevelFour()
    {
        QFETCH(int, level);
        QFETCH(int, dumps);
        LocalHttpServer server;
        QVERIFY(server.listen());
        // The reply carries an empty header, which must still be listed, and a cookie whose value
        // must not appear in the dump.
        server.setDefaultReply(LocalHttpServer::answer(200, "{}")
                                   .header("X-Empty", "")
                                   .header("Set-Cookie", "id=secret"));
        HttpClient client;
        HttpRequest request(QNetworkAccessManager::PostOperation, &client);
        request.setUrl(server.baseUrl() + "/form");
        request.networkRequest.setRawHeader("Authorization", "Bearer secret");
        request.bodyKind = HttpRequest::RawJson;
        request.bodyValue = QByteArray("{\"q\":1}\n{\"r\":2}");
        request.debugLevel = level;

        bool done = false;
        const QStringList lines = dumpsOf(request, &done);
        QVERIFY(done);
        QCOMPARE(lines.size(), dumps);
        if (dumps == 0)
            return;
        // Masking applies to the dump alone: the server still receives the real credentials.
        QCOMPARE(server.requests().value(0).header("authorization"), QByteArray("Bearer secret"));
        // Both the bearer token and the cookie contain the word "secret", so one search covers
        // request and reply headers in both dumps.
        for (const QString &dump : lines)
            QVERIFY2(!dump.contains(QLatin1String("secret")), qPrintable(dump));

        const QString requestText = lines.at(0);
        QVERIFY(requestText.contains("    Request Method: POST \n"));
        QVERIFY(requestText.contains("    Authorization: ****** \n"));
        // The two-line body shows that each of its lines gets its own marker and indent.
        QVERIFY(requestText.endsWith("    =>    {\"q\":1}\n    =>    {\"r\":2}"));

        const QStringList reply = lines.at(1).split(QLatin1Char('\n'));
        QCOMPARE(reply.value(1), QString("    Request URL: " + server.baseUrl() + "/form "));
        // This is the network error code and not the HTTP status 200. QNetworkReply::NoError is 0,
        // and a QIODevice with no error set describes itself as "Unknown error", so the odd
        // wording belongs to a successful reply.
        QCOMPARE(reply.value(3), QStringLiteral("    Request Status: 0(Unknown error) "));
        QVERIFY2(reply.contains(QStringLiteral("    X-Empty: ")), qPrintable(lines.at(1)));
        QVERIFY(reply.contains(QStringLiteral("    Set-Cookie: ****** ")));
        QVERIFY(reply.indexOf(QStringLiteral("Response Headers: "))
            > reply.indexOf(QStringLiteral("Request Headers: ")));
    }
};

QTEST_GUILESS_MAIN(tst_HttpDump)
#include "tst_HttpDump.moc"
