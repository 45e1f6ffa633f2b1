/*
 * Checks both directions of the messages exchanged with a web page: an object becomes a script
 * that hands its JSON text to window.cToJs as one string, and text coming back counts only when it
 * parses to an object. Both tests are table driven: a _data function fills rows, and Qt Test runs
 * the body once per row. Plain strings are compared, so no page is opened.
 */
#include "player/web/PageMessage.h"

#include <QJsonObject>
#include <QUrl>
#include <QtTest>

// Unescaped, the first expected script reads: window.cToJs ("{\"type\":\"play\",\"value\":true}");
static void addScriptRows()
{
    QTest::newRow("play") << QJsonObject { { "type", "play" }, { "value", true } }
                          << "window.cToJs (\"{\\\"type\\\":\\\"play\\\",\\\"value\\\":true}\");";
    // QJsonObject keeps its keys sorted, so the order written here does not reach the script.
    QTest::newRow("keys in alphabetical order")
        << QJsonObject { { "type", "handleMove" }, { "rightTime", 9 }, { "leftTime", 2 } }
        << "window.cToJs "
           "(\"{\\\"leftTime\\\":2,\\\"rightTime\\\":9,\\\"type\\\":\\\"handleMove\\\"}\");";
    // The value would close a single-quoted argument. Inside double quotes the apostrophes need no
    // escape and the value stays data.
    QTest::newRow("apostrophe and injection")
        << QJsonObject { { "type", "loadAudio" }, { "value", "/x');alert(1)//it's.wav" } }
        << "window.cToJs "
           "(\"{\\\"type\\\":\\\"loadAudio\\\",\\\"value\\\":\\\"/x');alert(1)//it's.wav\\\"}\");";
    // The value is a, one backslash, a quote, b. JSON makes that three backslashes and a quote;
    // quoting the JSON doubles those to six and escapes the quote, which gives seven backslashes
    // and a quote.
    QTest::newRow("backslash and quote")
        << QJsonObject { { "type", "loadAudio" }, { "value", "a\\\"b" } }
        << "window.cToJs "
           "(\"{\\\"type\\\":\\\"loadAudio\\\",\\\"value\\\":\\\"a\\\\\\\\\\\\\\\"b\\\"}\");";
    // JSON writes the break as \n and the quoting doubles its backslash, so no raw line break
    // lands inside the string literal.
    QTest::newRow("line break") << QJsonObject {
        { "type", "loadAudio" }, { "value", "a\nb" }
    } << "window.cToJs (\"{\\\"type\\\":\\\"loadAudio\\\",\\\"value\\\":\\\"a\\\\nb\\\"}\");";
    QTest::newRow("non-Latin letters stay as they are")
        << QJsonObject { { "type", "loadAudio" }, { "value", "/音乐.wav" } }
        << QString::fromUtf8(
               "window.cToJs "
               "(\"{\\\"type\\\":\\\"loadAudio\\\",\\\"value\\\":\\\"/音乐.wav\\\"}\");");
}

class tst_PageMessage : public QObject
{
    Q_OBJECT

private slots:
    void scriptQuotesTheJsonText_data()
    {
        QTest::addColumn<QJsonObject>("message");
        QTest::addColumn<QString>("script");
        addScriptRows();
    }
    void scriptQuotesTheJsonText()
    {
        QFETCH(QJsonObject, message);
        QFETCH(QString, script);
        QCOMPARE(PageMessage::script(message), script);
    }

    void parseKeepsOnlyObjects_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("type");
        QTest::newRow("position") << R"({"type":"curTime","pos":12.7})" << true << "curTime";
        QTest::newRow("non-Latin") << QString::fromUtf8(R"({"type":"标记"})") << true << "标记";
        // From here on the rows must be refused. The array and the number are valid JSON but not
        // objects; the last row lacks its closing brace.
        QTest::newRow("plain text") << "hello" << false << "";
        QTest::newRow("array") << R"([{"type":"curTime"}])" << false << "";
        QTest::newRow("number") << "12" << false << "";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("cut short") << R"({"type":"curTime")" << false << "";
    }
    void parseKeepsOnlyObjects()
    {
        QFETCH(QString, data);
        QFETCH(bool, ok);
        QFETCH(QString, type);
        // Starts with a marker, so a refused text can be seen to leave the caller's object as it
        // was.
        QJsonObject out { { "type", "untouched" } };
        QCOMPARE(PageMessage::parse(data, &out), ok);
        QCOMPARE(out.value("type").toString(), ok ? type : QString("untouched"));
    }
};

QTEST_GUILESS_MAIN(tst_PageMessage)
#include "tst_PageMessage.moc"
