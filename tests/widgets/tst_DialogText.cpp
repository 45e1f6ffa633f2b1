#include "widgets/DialogText.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QUrl>
#include <QtTest>

class tst_DialogText : public QObject
{
    Q_OBJECT

private slots:
    void openableLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("openable");
        QTest::newRow("https") << "https://example.org/help" << true;
        QTest::newRow("http, upper-case scheme") << "HTTP://example.org" << true;
        QTest::newRow("mailto") << "mailto:support@example.org" << true;
        QTest::newRow("mailto without recipient") << "mailto:" << false;
        QTest::newRow("https without host") << "https:///path" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("bare path") << "/usr/bin/xterm" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("other program") << "ssh://example.org" << false;
        QTest::newRow("empty") << "" << false;
    }
    void openableLinks()
    {
        QFETCH(QString, link);
        QFETCH(bool, openable);
        QCOMPARE(DialogText::isOpenableLink(QUrl(link)), openable);
    }

    void onlyWordsTooWideGetBreakMarks()
    {
        QFont font;
        font.setPixelSize(14);
        const QFontMetrics metrics(font);
        const QString shortWords = QStringLiteral("Sure to delete clip.mp4?");
        QCOMPARE(DialogText::wrappable(shortWords, font, 328), shortWords);

        const QString longName = QString(120, QLatin1Char('a')) + QStringLiteral(".mp4");
        const QString text = QStringLiteral("Delete ") + longName + QStringLiteral(" now?");
        const QString out = DialogText::wrappable(text, font, 328);
        QVERIFY(metrics.horizontalAdvance(longName) > 328);
        QVERIFY(out.startsWith(QStringLiteral("Delete a\u200Ba")));
        QVERIFY(out.endsWith(QStringLiteral("4 now?")));
        // Removing the marks gives the text back.
        QCOMPARE(QString(out).remove(QChar(0x200B)), text);
    }

    void surrogatePairsStayWhole()
    {
        QFont font;
        font.setPixelSize(14);
        const QString emoji = QString::fromUcs4(U"\U0001F3AC");
        const QString word = emoji.repeated(80);
        const QString out = DialogText::wrappable(word, font, 100);
        QCOMPARE(QString(out).remove(QChar(0x200B)), word);
        for (int i = 0; i < out.size(); ++i)
            if (out.at(i).isHighSurrogate())
                QVERIFY(i + 1 < out.size() && out.at(i + 1).isLowSurrogate());
    }
};

QTEST_MAIN(tst_DialogText)
#include "tst_DialogText.moc"
