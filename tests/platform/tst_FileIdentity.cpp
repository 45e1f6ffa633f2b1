// A file's identity tells the very file a name holds from another put there in its place.
#include "platform/FileIdentity.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

class tst_FileIdentity : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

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
    void changes_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("same");
        QTest::newRow("untouched") << "none" << true;
        QTest::newRow("written over, same size, time put back") << "rewrite" << false;
        QTest::newRow("moved over, same size, time put back") << "move" << false;
        QTest::newRow("removed") << "remove" << false;
    }
    void changes()
    {
        QFETCH(QString, change);
        QFETCH(bool, same);
        QVERIFY(m_dir.isValid());
        const QString path = m_dir.filePath(change);
        QVERIFY(write(path, "first words"));
        struct stat before;
        QVERIFY(::stat(QFile::encodeName(path).constData(), &before) == 0);
        const platform::FileIdentity first = platform::fileIdentity(path);
        QVERIFY(first.known);
        QCOMPARE(first.size, qint64(11));
        if (change == "rewrite") {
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
