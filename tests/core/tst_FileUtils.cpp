/*
 * Exercises the file helpers on names, paths and folders, mostly through tables of input and
 * expected result. Tests that need real files work in temporary folders, and each uniquePath() row
 * gets a fresh one, so rows cannot take names from each other. Addresses opened through
 * QDesktopServices go to one shared UrlCatcher, registered in initTestCase() and emptied by init()
 * before each test. The length rows count UTF-8 bytes rather than characters, because that is how
 * file names are limited on common Linux file systems.
 */
#include "core/FileUtils.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

// Catches what the helpers hand to the desktop instead of starting real programs.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by its name "open", so it must remain a slot taking a single
    // QUrl.
    void open(const QUrl &url) { urls << url; }
};

class tst_FileUtils : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    UrlCatcher m_catcher;

    // Creates an empty file, or empties an existing one. A failed check returns from this helper
    // only: the test is marked as failed, but the caller carries on.
    void touch(const QString &path)
    {
        QFile f(path);
        QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        for (const char *scheme : { "file", "http", "https", "mailto" })
            QDesktopServices::setUrlHandler(scheme, &m_catcher, "open");
        // Without a session bus the file manager is reached by opening the folder.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        // A session bus can also be found through its socket in this folder, so clearing the
        // address alone would not be enough.
        qunsetenv("XDG_RUNTIME_DIR");
    }
    void init() { m_catcher.urls.clear(); }

    void sanitize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::newRow("plain") << "holiday clip"
                               << "holiday clip";
        QTest::newRow("white space simplified") << "  a \t b\n c  "
                                                << "a b c";
        // Each listed character becomes one blank, so " #" turns into two. White space is
        // simplified before that step and not again after it, which is also why "_x_" keeps its
        // outer blanks.
        QTest::newRow("underscore and number sign") << "my_clip #2"
                                                    << "my clip  2";
        QTest::newRow("blanks from replacement stay") << "_x_"
                                                      << " x ";
        // The list has 13 characters, and all 13 blanks remain, with no trimming even when nothing
        // else is left.
        QTest::newRow("every listed character") << "\\/:*?\"<>|'%_#" << QString(13, ' ');
        QTest::newRow("path parts cannot survive") << "../../etc/passwd"
                                                   << ".. .. etc passwd";
        QTest::newRow("leading dash kept") << "-rf"
                                           << "-rf";
        QTest::newRow("non-Latin letters kept") << "Привет 日本 ünï"
                                                << "Привет 日本 ünï";
        QTest::newRow("200 letters fit whole") << QString(200, 'a') << QString(200, 'a');
        // Cut by the encoded length: 231 bytes, whole characters only.
        QTest::newRow("300 bytes of CJK")
            << QString(100, QChar(0x97F3)) << QString(77, QChar(0x97F3));
        // Each emoji takes 4 bytes: 57 of them make 228, and one more would reach 232, just over
        // the limit of 231.
        QTest::newRow("256 bytes of emoji") << QString::fromUtf8("\U0001F600").repeated(64)
                                            << QString::fromUtf8("\U0001F600").repeated(57);
        // 230 bytes plus "e" would be exactly 231, but the combining accent adds 2 more. Keeping
        // the bare "e" would change the letter, so both go.
        QTest::newRow("an accent stays with its letter")
            << QString(230, 'a') + QString::fromUtf8("e\u0301") << QString(230, 'a');
        // The sequence is two emoji of 4 bytes with a 3-byte joiner, 11 in all, and 221 + 11 =
        // 232. The first emoji would fit alone, yet the whole sequence is dropped.
        QTest::newRow("an emoji sequence stays whole")
            << QString(221, 'a') + QString::fromUtf8("\U0001F469\u200D\U0001F4BB")
            << QString(221, 'a');
        // 115 letters of 2 bytes make 230; the next would reach 232, so one byte stays unused.
        QTest::newRow("two-byte letters up to the limit")
            << QString(200, QChar(0xFC)) << QString(115, QChar(0xFC));
    }
    void sanitize()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        const QString made = sanitizeFileName(name);
        QCOMPARE(made, safe);
        // Ties the table to the constant: raising the limit in the helper without the constant, or
        // the reverse, shows up here or in the rows above.
        QVERIFY(made.toUtf8().size() <= kOutputBaseNameBytes);
    }

    void uniquePath_data()
    {
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("result");
        QTest::newRow("free") << QStringList() << "clip.mp4"
                              << "clip.mp4";
        // The counter starts at 1 and moves up until a name is free.
        QTest::newRow("two taken") << QStringList { "clip.mp4", "clip(1).mp4" } << "clip.mp4"
                                   << "clip(2).mp4";
        QTest::newRow("folder counts as taken") << QStringList { "clip.mp4/" } << "clip.mp4"
                                                << "clip(1).mp4";
        // The base ends at the first dot, not the last, so the counter goes in front of the whole
        // ending. The same rule turns "my.song.mp3" into "my(1).song.mp3".
        QTest::newRow("counter after first dot") << QStringList { "a.tar.gz" } << "a.tar.gz"
                                                 << "a(1).tar.gz";
        QTest::newRow("dotted name") << QStringList { "my.song.mp3" } << "my.song.mp3"
                                     << "my(1).song.mp3";
        // With nothing before the first dot, "unknown" stands in as the base.
        QTest::newRow("no base name") << QStringList() << ".mp4"
                                      << "unknown.mp4";
        QTest::newRow("no suffix keeps the dot") << QStringList() << "clip"
                                                 << "clip.";
        // Whatever writes a linked name writes through the link, so a link is taken, dangling
        // or not.
        QTest::newRow("dangling link") << QStringList { "clip.mp4@" } << "clip.mp4"
                                       << "clip(1).mp4";
        QTest::newRow("dangling links in a row")
            << QStringList { "clip.mp4@", "clip(1).mp4@" } << "clip.mp4"
            << "clip(2).mp4";
        QTest::newRow("link to a file") << QStringList { "clip.mp4>" } << "clip.mp4"
                                        << "clip(1).mp4";
        // The counter never makes a name longer than 255 bytes: the base gives way.
        QTest::newRow("counter on a 254-byte name")
            << QStringList { QString(250, 'a') + ".mp4" } << QString(250, 'a') + ".mp4"
            << QString(248, 'a') + "(1).mp4";
        // 83 characters of 3 bytes plus ".mp3" make 253 bytes, and "(1)" would bring that to 256.
        // Dropping one whole character gives 246 + 3 + 4 = 253. In the row above, 250 letters
        // shrink to 248, which lands on exactly 255.
        QTest::newRow("counter on a CJK name")
            << QStringList { QString(83, QChar(0x97F3)) + ".mp3" }
            << QString(83, QChar(0x97F3)) + ".mp3" << QString(82, QChar(0x97F3)) + "(1).mp3";
        QTest::newRow("odd characters")
            << QStringList { "-a #1 %20 \"q\" 日本.mp4" } << "-a #1 %20 \"q\" 日本.mp4"
            << "-a #1 %20 \"q\" 日本(1).mp4";
    }
    void uniquePath()
    {
        QFETCH(QStringList, taken);
        QFETCH(QString, wanted);
        QFETCH(QString, result);
        QTemporaryDir dir;
        // A trailing "/" makes a folder, "@" a link to nothing, ">" a link to a file.
        touch(dir.filePath("target"));
        // Taken by value because the marker at the end is chopped off; an entry must not be empty,
        // as back() needs a last character.
        for (QString name : taken) {
            const QChar kind = name.back();
            if (kind == '/' || kind == '@' || kind == '>')
                name.chop(1);
            if (kind == '/')
                QVERIFY(QDir(dir.path()).mkpath(name));
            else if (kind == '@')
                QVERIFY(QFile::link(dir.filePath("nowhere"), dir.filePath(name)));
            else if (kind == '>')
                QVERIFY(QFile::link(dir.filePath("target"), dir.filePath(name)));
            else
                touch(dir.filePath(name));
        }
        const QString unique = uniqueFilePath(dir.path() + "/" + wanted);
        QCOMPARE(unique, dir.path() + "/" + result);
        // exists() follows links and is false for a dangling one, so isSymLink() is needed to
        // prove that the name itself is free.
        QVERIFY(!QFileInfo(unique).exists() && !QFileInfo(unique).isSymLink());
        QVERIFY(QFileInfo(unique).fileName().toUtf8().size() <= 255);
    }

    void uniquePathIsAbsolute()
    {
        // A relative name is resolved against the current folder. The result then starts with a
        // slash, so a program given it as an argument cannot take the leading dash for an option.
        const QString unique = uniqueFilePath("-leading dash.mp4");
        QVERIFY(QDir::isAbsolutePath(unique));
        QCOMPARE(unique, QDir::current().absoluteFilePath("-leading dash.mp4"));
        QCOMPARE(pathSeparator(), QString("/"));
    }

    void mediaPathsAreAbsolute_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("absolute");
        QTest::newRow("absolute") << "/tmp/-a.mp4"
                                  << "/tmp/-a.mp4";
        QTest::newRow("leading dash") << "-a.mp4" << QDir::current().absoluteFilePath("-a.mp4");
        // As an absolute path the text no longer begins with "pipe:", so it reads as a file name
        // and not as a protocol.
        QTest::newRow("protocol") << "pipe:1" << QDir::current().absoluteFilePath("pipe:1");
        // An empty path must stay empty; resolving it like the others would yield the current
        // folder.
        QTest::newRow("empty") << QString() << QString();
    }
    void mediaPathsAreAbsolute()
    {
        QFETCH(QString, path);
        QTEST(absoluteMediaPath(path), "absolute");
    }

    void folders()
    {
        const QString nested = m_dir.filePath("x/y/z");
        // Creates the missing parents too and returns the path it was given.
        QCOMPARE(ensureDirExists(nested), nested);
        QVERIFY(QFileInfo(nested).isDir());
        QVERIFY(isDirEmpty(nested));
        touch(nested + "/.hidden");
        // Hidden files do not count, so the folder still passes as empty; a subfolder does count,
        // as the check on "x/y" shows.
        QVERIFY(isDirEmpty(nested));
        touch(nested + "/file.mp3");
        QVERIFY(!isDirEmpty(nested));
        QVERIFY(!isDirEmpty(m_dir.filePath("x/y")));

        const QString missing = m_dir.filePath("missing");
        // The expected text must match the warning exactly, including the quotes Qt adds when a
        // QString is streamed. If the warning does not come, the test fails.
        QTest::ignoreMessage(
            QtWarningMsg, qPrintable("\"Directory does not exist: " + missing + "\""));
        QVERIFY(isDirEmpty(missing));

        QCOMPARE(parentDirPath("/a/b/c.mp4"), QString("/a/b"));
        QCOMPARE(parentDirPath("c.mp4"), QString("."));
        // A folder counts as existing here, not only a regular file.
        QVERIFY(fileExists(nested));
        QVERIFY(!fileExists(missing));
        // Unlike sanitizeFileName(), this removes the characters instead of putting blanks in
        // their place, so "a" and "b" end up joined; the outer blanks go and the double one
        // becomes single.
        QCOMPARE(stripFileNameChars("  a\\*\"<>|'b  c "), QString("ab c"));
    }

    void openUrlPassesWebAddresses()
    {
        openUrl("https://example.com/a?b=c#d");
        // The handler runs inside the call, so the address can be checked at once. The count of 1
        // relies on init() having cleared the list.
        QCOMPARE(m_catcher.urls.size(), 1);
        QCOMPARE(m_catcher.urls.first(), QUrl("https://example.com/a?b=c#d"));
    }
};

QTEST_MAIN(tst_FileUtils)
#include "tst_FileUtils.moc"
