// A file's identity tells the very file a name holds from another put there in its place.
#include "platform/FileIdentity.h"

#include "tests/support/FileClock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>

namespace {

// A folder on a file system whose times come from the kernel's tick clock, as every file system's
// do on Debian 12's kernel, for as long as this lives. A later kernel stamps a file it was asked
// about with a finer time when it changes again, on most file systems but not this one.
class CoarseClockFolder
{
public:
    explicit CoarseClockFolder(const QString &path)
        : m_path(path)
    {
        m_mounted = QDir().mkpath(path)
            && ::mount("ramfs", QFile::encodeName(path).constData(), "ramfs", 0, "mode=0700") == 0;
        if (!m_mounted)
            m_error = errno;
    }
    ~CoarseClockFolder()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    bool isMounted() const { return m_mounted; }
    // Why it is not mounted.
    int error() const { return m_error; }

private:
    QString m_path;
    bool m_mounted = false;
    int m_error = 0;
};

} // namespace

class tst_FileIdentity : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Gone before the folder it is mounted in.
    std::unique_ptr<CoarseClockFolder> m_coarse;

    static bool write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // Puts path's modification time back to what before says, as `touch -r` does.
    static bool putTimeBack(const QString &path, const struct stat &before)
    {
        const timespec times[2] = { before.st_atim, before.st_mtim };
        return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void changes_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("coarse");
        QTest::addColumn<bool>("same");
        for (const bool coarse : { false, true }) {
            const char *clock = coarse ? ", tick clock" : "";
            QTest::addRow("untouched%s", clock) << "none" << coarse << true;
            QTest::addRow("written over, same size, time put back%s", clock)
                << "rewrite" << coarse << false;
            QTest::addRow("moved over, same size, time put back%s", clock)
                << "move" << coarse << false;
            QTest::addRow("removed%s", clock) << "remove" << coarse << false;
        }
    }
    void changes()
    {
        QFETCH(QString, change);
        QFETCH(bool, coarse);
        QFETCH(bool, same);
        QString folder = m_dir.path();
        if (coarse) {
            folder = m_dir.filePath("tick");
            if (!m_coarse)
                m_coarse = std::make_unique<CoarseClockFolder>(folder);
            if (m_coarse->error() == EPERM)
                QSKIP("Only a user who may mount gets the file system with the tick clock.");
            QVERIFY2(m_coarse->isMounted(), std::strerror(m_coarse->error()));
        }
        const QString path = folder + '/' + change;
        QVERIFY(write(path, "first words"));
        struct stat before;
        QVERIFY(::stat(QFile::encodeName(path).constData(), &before) == 0);
        const platform::FileIdentity first = platform::fileIdentity(path);
        QVERIFY(first.known);
        QCOMPARE(first.size, qint64(11));
        if (change == "rewrite") {
            // Nothing but the change time tells this write from the first.
            QVERIFY(testsupport::waitUntilFileClockPasses(path));
            QVERIFY(write(path, "other words"));
            QVERIFY(putTimeBack(path, before));
        } else if (change == "move") {
            const QString other = path + ".new";
            QVERIFY(write(other, "other words"));
            QVERIFY(putTimeBack(other, before));
            QCOMPARE(std::rename(
                         QFile::encodeName(other).constData(), QFile::encodeName(path).constData()),
                0);
        } else if (change == "remove") {
            QVERIFY(QFile::remove(path));
        }
        const platform::FileIdentity now = platform::fileIdentity(path);
        QCOMPARE(now == first, same);
        QCOMPARE(now.known, change != "remove");
    }
};

QTEST_GUILESS_MAIN(tst_FileIdentity)
#include "tst_FileIdentity.moc"
