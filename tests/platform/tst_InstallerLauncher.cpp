#include "platform/InstallerLauncher.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using platform::InstallerLauncher;

class tst_InstallerLauncher : public QObject
{
    Q_OBJECT

private slots:
    // The path is the program, whatever it holds: not a command line split at blanks.
    void startsTheFileItselfWithoutArguments()
    {
        QTemporaryDir root;
        const QString folder
            = root.filePath(QString::fromUtf8("-a b'c \xc3\xbcn\xc3\xaf \xe6\x97\xa5\xe6\x9c\xac"));
        QVERIFY(QDir().mkpath(folder));
        const QString script = folder + QStringLiteral("/inst b.exe");
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nprintf '%s' \"$#\" > \"$(dirname \"$0\")/ran.tmp\"\n"
                   "mv \"$(dirname \"$0\")/ran.tmp\" \"$(dirname \"$0\")/ran.txt\"\n");
        file.close();
        QVERIFY(!(QFile::permissions(script) & QFileDevice::ExeOwner));

        QVERIFY(InstallerLauncher::instance()->startDetached(script));
        const QString ran = folder + QStringLiteral("/ran.txt");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ran), 10000);
        QFile result(ran);
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(result.readAll(), QByteArray("0"));
        QVERIFY(QFile::permissions(script) & QFileDevice::ExeOwner);
    }

    void missingFileDoesNotStart()
    {
        QTemporaryDir root;
        QVERIFY(!InstallerLauncher::instance()->startDetached(root.filePath("none.exe")));
        QVERIFY(!InstallerLauncher::instance()->startElevated(root.filePath("none.exe")));
    }

    void elevationNeedsPkexec()
    {
        if (!QStandardPaths::findExecutable(QStringLiteral("pkexec")).isEmpty())
            QSKIP("pkexec is installed here; starting it would ask for a password");
        QTemporaryDir root;
        const QString script = root.filePath("inst.exe");
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        QVERIFY(!InstallerLauncher::instance()->startElevated(script));
    }

    void testsInstallAStandIn()
    {
        struct Fake : InstallerLauncher
        {
            bool startDetached(const QString &) override { return true; }
        } fake;
        InstallerLauncher::setInstance(&fake);
        QCOMPARE(InstallerLauncher::instance(), &fake);
        InstallerLauncher::setInstance(nullptr);
        QVERIFY(InstallerLauncher::instance() != &fake);
    }
};

QTEST_GUILESS_MAIN(tst_InstallerLauncher)
#include "tst_InstallerLauncher.moc"
