/*
 * Checks which links a dialog may open and where its long texts may wrap. The wrapping tests pass
 * a text, a 14-pixel font and a line width to wrappable, which adds invisible U+200B break marks
 * to words wider than the line. Paths go through pathAsOneWord first, so that their blanks offer
 * no break, and the result is laid out with QTextLayout to see where the lines really end. Taking
 * the marks out again must give back the text that went in.
 */
#include "widgets/DialogText.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTextLayout>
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
        // QUrl lower-cases the scheme while parsing, so HTTP counts as http.
        QTest::newRow("http, upper-case scheme") << "HTTP://example.org" << true;
        QTest::newRow("mailto") << "mailto:support@example.org" << true;
        QTest::newRow("mailto without recipient") << "mailto:" << false;
        // Three slashes leave the host empty, so a right scheme alone is not enough.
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
        // Guards the test itself: with a font in which the name fitted 328 pixels, no marks would
        // be due.
        QVERIFY(metrics.horizontalAdvance(longName) > 328);
        // A mark follows the first letter of the long name, while none stands between its last
        // character and the blank after it.
        QVERIFY(out.startsWith(QStringLiteral("Delete a\u200Ba")));
        QVERIFY(out.endsWith(QStringLiteral("4 now?")));
        // Removing the marks gives the text back.
        QCOMPARE(QString(out).remove(QChar(0x200B)), text);
    }

    // A long path in a message wraps after its separators, never inside a name (not at a blank
    // in it either), unless that name alone is wider than the line. Laid out the way a
    // word-wrapped label lays out its text.
    void aPathWrapsAtItsSeparators_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("tooWide");
        QTest::newRow("names with blanks")
            << "/home/someone/My Music/Podcasts 2026/Season Two Extras/Talk Show (enhanced)"
            << "";
        QTest::newRow("names without blanks")
            << "/home/someone/Music/podcasts-2026/season-two-extras/talk-show-enhanced/output"
            << "";
        QTest::newRow("one name wider than the line")
            << "/srv/media/" + QString(90, QLatin1Char('n')) + "/final takes" << QString(90, 'n');
        const QString longName = "Enhanced Talk Shows for the Long Winter Evenings and Nights";
        QTest::newRow("one name with blanks wider than the line")
            << "/srv/media/" + longName + "/final takes" << longName;
    }
    void aPathWrapsAtItsSeparators()
    {
        QFETCH(QString, path);
        QFETCH(QString, tooWide);
        QFont font;
        font.setPixelSize(14);
        const int width = 328;
        const QString lead = QStringLiteral("You can find it at: ");
        const QString wrapped
            = DialogText::wrappable(lead + DialogText::pathAsOneWord(path), font, width);

        QTextLayout layout(wrapped, font);
        QTextOption option;
        // WordWrap breaks only where the text allows it, so a long name without marks would run
        // past the width instead of being cut anywhere.
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QList<int> breaks;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QVERIFY2(line.naturalTextWidth() <= width,
                qPrintable(wrapped.mid(line.textStart(), line.textLength())));
            breaks << line.textStart() + line.textLength();
        }
        layout.endLayout();
        // The end of the last line is the end of the text, not a break.
        breaks.removeLast();
        QVERIFY2(!breaks.isEmpty(), "the path should need more than one line");

        // Where each break falls in the text without its marks.
        const auto unmarked = [](const QString &text) {
            return QString(text).remove(QChar(0x200B)).remove(QChar(0x2060));
        };
        const QString plain = unmarked(wrapped).replace(QChar::Nbsp, ' ');
        QCOMPARE(plain, lead + path);
        // With the lead of 20 characters and the 11 of /srv/media/ before it, the name of 90
        // letters starts at 31, and breaks with 32 to 121 characters before them count as inside
        // it.
        const int tooWideAt = tooWide.isEmpty() ? -1 : plain.indexOf(tooWide);
        for (const int at : qAsConst(breaks)) {
            // Counts the characters before the break without the marks, which makes it an index
            // into plain. A count of up to 20, the length of the lead, means the break is not in
            // the path.
            const int before = unmarked(wrapped.left(at)).size();
            if (before <= lead.size())
                continue;
            const bool afterSeparator = plain.at(before - 1) == QLatin1Char('/');
            // A name wider than the line breaks at its blanks, if it has any.
            const bool insideTooWide = tooWideAt >= 0 && before > tooWideAt
                && before <= tooWideAt + tooWide.size()
                && (!tooWide.contains(' ') || plain.at(before - 1) == ' ');
            QVERIFY2(afterSeparator || insideTooWide,
                qPrintable(QString("broken before \"%1\"").arg(plain.mid(before, 12))));
        }
    }

    void surrogatePairsStayWhole()
    {
        QFont font;
        font.setPixelSize(14);
        // This character takes two UTF-16 units, so the word has 160 of them; a mark put between
        // the two halves of a pair would corrupt the character.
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
