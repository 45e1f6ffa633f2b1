/*
 * Runs testsupport::linkWebPages against a fresh temporary folder once for each kind of leftover
 * at the name "web", then checks that a symbolic link stands there, that waveform.html is reached
 * through it and that the folder holds nothing unexpected.
 */
#include "tests/support/WebPagesLink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// The link a test binary reaches the web pages through: whatever an earlier run left in its
// place, the pages can be reached afterwards.
class tst_WebPagesLink : public QObject
{
    Q_OBJECT

private slots:
    void leadsToThePages_data()
    {
        QTest::addColumn<QString>("left");
        QTest::newRow("nothing") << QString();
        QTest::newRow("a link to nowhere") << "gone";
        QTest::newRow("a link to a folder without the pages") << "empty";
        QTest::newRow("a link to the pages") << "pages";
    }

    void leadsToThePages()
    {
        QFETCH(QString, left);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir("empty"));
        const QString pages = qEnvironmentVariable("LUMTREL_TEST_BINARY_DIR") + "/web";
        const QString link = dir.filePath("web");
        // The name "gone" is never created, so its link dangles, while "empty" is a real folder
        // without the pages. The "nothing" row carries a null string and makes no link.
        if (left == "pages")
            QVERIFY(QFile::link(pages, link));
        else if (!left.isEmpty())
            QVERIFY(QFile::link(dir.filePath(left), link));

        QVERIFY(testsupport::linkWebPages(dir.path()));
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo::exists(link + "/waveform.html"));
        // QDir::System makes the listing show broken links too.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
            QStringList({ "empty", "web" }));
    }
};

QTEST_GUILESS_MAIN(tst_WebPagesLink)
#include "tst_WebPagesLink.moc"
