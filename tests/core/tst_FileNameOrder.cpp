/*
 * Checks that FileNameOrder sorts paths the way a person reads them, with the same result under
 * several default locales. Each table row sets the locale, sorts a shuffled list, then sorts its
 * reverse; a separate test pins down when two paths may compare equal.
 */
#include "core/FileNameOrder.h"

#include <QLocale>
#include <QtTest>

class tst_FileNameOrder : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each row, so the locale a row sets does not leak into the next.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void pathsInReadingOrder_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("ordered");
        struct Case
        {
            const char *name;
            QStringList given;
            QStringList ordered;
        };
        // Equal numbers are ordered by their leading zeros, most first: 004, 04, 4. Paths are
        // compared folder by folder: a plain string comparison would put "/in/a b/c.wav" before
        // "/in/a/b.wav", since a blank sorts before a slash, but here folder "a" comes first.
        const QList<Case> cases {
            { "numbers by their value", { "take 10.wav", "take 2.wav", "take 1.wav" },
                { "take 1.wav", "take 2.wav", "take 10.wav" } },
            { "leading zeros",
                { "take 04.wav", "take 17.wav", "take 15.wav", "take 01.wav", "take 3.wav" },
                { "take 01.wav", "take 3.wav", "take 04.wav", "take 15.wav", "take 17.wav" } },
            { "one value written three ways", { "take 4.wav", "take 004.wav", "take 04.wav" },
                { "take 004.wav", "take 04.wav", "take 4.wav" } },
            { "letter case", { "b.wav", "B.wav", "A.wav", "a.wav", "Take 3.wav", "take 2.wav" },
                { "a.wav", "A.wav", "b.wav", "B.wav", "take 2.wav", "Take 3.wav" } },
            { "numbers inside names", { "v2 take 10.wav", "v10 take 1.wav", "v2 take 9.wav" },
                { "v2 take 9.wav", "v2 take 10.wav", "v10 take 1.wav" } },
            { "folder by folder",
                { "/in/a b/c.wav", "/in/a/z.wav", "/in/disc 10/1.wav", "/in/a/b.wav",
                    "/in/disc 2/9.wav" },
                { "/in/a/b.wav", "/in/a/z.wav", "/in/a b/c.wav", "/in/disc 2/9.wav",
                    "/in/disc 10/1.wav" } },
        };
        // Six cases under three locales give 18 rows; the locale is part of the row name, so a
        // failure shows which one broke.
        for (const char *locale : { "C", "en_US", "de_DE" }) {
            for (const Case &c : cases)
                QTest::addRow("%s, %s", c.name, locale) << locale << c.given << c.ordered;
        }
    }

    void pathsInReadingOrder()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, given);
        QFETCH(QStringList, ordered);
        // Must come before sort(), which is given no locale and can only pick up the default.
        QLocale::setDefault(QLocale(locale));
        FileNameOrder::sort(&given);
        QCOMPARE(given, ordered);
        // Whatever order the names come in.
        std::reverse(given.begin(), given.end());
        // The list now starts as the exact reverse of the expected one, so names whose place
        // depended on the input order would fail one of the two comparisons.
        FileNameOrder::sort(&given);
        QCOMPARE(given, ordered);
    }

    // Names that differ only in zeros or letter case must still differ, or their order would be
    // left to chance.
    void onlyTheSamePathComparesEqual()
    {
        const FileNameOrder order;
        QCOMPARE(order.compare("/in/take 4.wav", "/in/take 4.wav"), 0);
        QVERIFY(order.compare("/in/take 4.wav", "/in/take 04.wav") != 0);
        QVERIFY(order.compare("/in/take 4.wav", "/in/Take 4.wav") != 0);
    }
};

// Sorting needs no windows, so a plain QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_FileNameOrder)
#include "tst_FileNameOrder.moc"
