// Giving a file a new name on real files in a temporary folder: whatever holds the name (a file,
// a folder, a link that points somewhere or nowhere) stays as it was, and nothing is written
// through a link.
#include "platform/FileEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// The tests share one temporary folder, so each keeps to names of its own in it: numbered
// subfolders, "real" and "linked", and the prefixes "from-" and "never-".
class tst_FileEntry : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Gives each data row a fresh folder, "1" for the first and "10" for the last of the ten, so
    // what one row leaves can't hold a name in the next.
    int m_case = 0;

    static bool write(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }
    // A file that can't be opened reads as empty, just like an empty one, so the contents compared
    // here are never empty.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void newNameIsNeverAnEntry_data()
    {
        QTest::addColumn<bool>("copy");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<bool>("exists");
        for (const bool copy : { false, true }) {
            const char *how = copy ? "copy" : "move";
            // An empty holder matches no branch of the setup below, which leaves the new name
            // free.
            QTest::addRow("%s to a free name", how) << copy << "" << false;
            QTest::addRow("%s onto a file", how) << copy << "file" << true;
            QTest::addRow("%s onto a folder", how) << copy << "folder" << true;
            QTest::addRow("%s onto a link to nothing", how) << copy << "dangling" << true;
            QTest::addRow("%s onto a link to a file", how) << copy << "link" << true;
        }
    }
    void newNameIsNeverAnEntry()
    {
        QFETCH(bool, copy);
        QFETCH(QString, holder);
        QFETCH(bool, exists);
        const QDir dir(m_dir.filePath(QString::number(++m_case)));
        QVERIFY(dir.mkpath("."));
        const QString from = dir.filePath("from.mp3");
        const QString to = dir.filePath("to.mp3");
        const QString outside = dir.filePath("outside/target.mp3");
        // The folder is there even when the target isn't, so a write through the dangling link
        // would succeed and show up as a new file.
        QVERIFY(dir.mkpath("outside"));
        QVERIFY(write(from, "finished output"));
        if (holder == "file")
            QVERIFY(write(to, "someone else's"));
        else if (holder == "folder")
            QVERIFY(dir.mkpath("to.mp3"));
        else if (holder == "dangling")
            QVERIFY(QFile::link(outside, to));
        else if (holder == "link")
            QVERIFY(write(outside, "someone else's") && QFile::link(outside, to));
        // The dangling link is the case that matters: QFile::exists follows links and would call
        // that name free, while entryExists has to report it as held.
        QCOMPARE(platform::entryExists(to), exists);

        QString error;
        // Both ways come down to one bool. For a move only Moved counts as done, so Taken and a
        // failure of another kind look alike here.
        const bool done = copy
            ? platform::copyToNewFile(from, to, &error)
            : (platform::moveNoReplace(from, to, &error) == platform::MoveResult::Moved);
        QCOMPARE(done, !exists);
        // The error text has to agree with the result: filled on a refusal, still empty after
        // success.
        QCOMPARE(error.isEmpty(), !exists);
        // The source goes only when it was moved.
        QCOMPARE(QFile::exists(from), copy || exists);
        if (!exists) {
            QCOMPARE(read(to), QByteArray("finished output"));
            QVERIFY(!QFileInfo(to).isSymLink());
            return;
        }
        if (!copy) {
            // The refused move left its source in place, so the same move can be asked for again,
            // this time to check that the reason given is Taken and not some other failure.
            const platform::MoveResult again = platform::moveNoReplace(from, to, &error);
            QCOMPARE(again, platform::MoveResult::Taken);
        }
        // isSymLink looks at the entry itself, so it still holds for the link to nothing; a link
        // replaced by a file would fail here.
        QCOMPARE(QFileInfo(to).isSymLink(), holder == "dangling" || holder == "link");
        QCOMPARE(QFileInfo(to).isDir(), holder == "folder");
        // Only the "link" rows created the target. In the "dangling" rows, finding it would mean
        // something was written through the link.
        QCOMPARE(QFileInfo::exists(outside), holder == "link");
        if (holder == "link")
            QCOMPARE(read(outside), QByteArray("someone else's"));
        if (holder == "file")
            QCOMPARE(read(to), QByteArray("someone else's"));
    }

    void linkedFolderIsFine()
    {
        // Only the new name itself must not be a link; the folder it lies in may be one.
        const QDir real(m_dir.filePath("real"));
        QVERIFY(real.mkpath("."));
        const QString linked = m_dir.filePath("linked");
        QVERIFY(QFile::link(real.path(), linked));
        QVERIFY(write(linked + "/a.mp3", "a"));
        QString error;
        QCOMPARE(platform::moveNoReplace(linked + "/a.mp3", linked + "/b.mp3", &error),
            platform::MoveResult::Moved);
        QVERIFY(platform::copyToNewFile(linked + "/b.mp3", linked + "/c.mp3", &error));
        // a.mp3 is gone because it was moved to b.mp3, and b.mp3 stays beside its copy c.mp3.
        // Listing the real folder shows that the work went through the linked one.
        QCOMPARE(real.entryList(QDir::Files), (QStringList { "b.mp3", "c.mp3" }));
    }

    // Nothing but a regular file is copied, and nothing waits: a pipe would hold the read for
    // good, a device never end.
    void copyOfWhatIsNoFileLeavesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        // No branch of the test creates this source, so the copy is given a name that nothing
        // holds.
        QTest::newRow("missing") << "missing";
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a link to a device") << "device";
    }

    void copyOfWhatIsNoFileLeavesNothing()
    {
        QFETCH(QString, kind);
        const QString from = m_dir.filePath("from-" + kind);
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(from).constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(from));
        else if (kind == "device")
            QVERIFY(QFile::link("/dev/zero", from));
        const QString to = m_dir.filePath("never-" + kind);
        QString error;
        QVERIFY(!platform::copyToNewFile(from, to, &error));
        QVERIFY(!error.isEmpty());
        // Not even an empty or half-written file may stay under the new name after a refused copy.
        QVERIFY(!platform::entryExists(to));
    }
};

QTEST_MAIN(tst_FileEntry)
#include "tst_FileEntry.moc"
