/*
 * Checks how an installer file is started, both plainly and with raised rights through pkexec,
 * with small shell scripts playing the installer. The scripts leave marker files beside
 * themselves, and from these the tests learn whether and how they ran. For the elevated start a
 * scripted pkexec goes first on PATH, and the callback's answer is compared with what that script
 * did. The launcher is one shared instance for the whole process, so the test that replaces it has
 * to take its replacement out again.
 */
#include "platform/InstallerLauncher.h"
#include "tests/support/PostedEvents.h"
#include "tests/support/ProcessTable.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using platform::InstallerLauncher;
using testsupport::ProcessTable;

namespace {

bool writeScript(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

class tst_InstallerLauncher : public QObject
{
    Q_OBJECT

private slots:
    // The path is the program, whatever it holds: not a command line split at blanks.
    void startsTheFileItselfWithoutArguments()
    {
        QTemporaryDir root;
        // Blanks, a quote, a leading dash and non-ASCII letters in the folder name, and another
        // blank in the file name, would each trip a start that went through a shell or split the
        // path.
        const QString folder
            = root.filePath(QString::fromUtf8("-a b'c \xc3\xbcn\xc3\xaf \xe6\x97\xa5\xe6\x9c\xac"));
        QVERIFY(QDir().mkpath(folder));
        const QString script = folder + QStringLiteral("/inst b.exe");
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The script writes its argument count to ran.tmp and renames that to ran.txt only when it
        // is complete. Waiting for ran.txt therefore can't catch a file that exists but is still
        // empty.
        file.write("#!/bin/sh\nprintf '%s' \"$#\" > \"$(dirname \"$0\")/ran.tmp\"\n"
                   "mv \"$(dirname \"$0\")/ran.tmp\" \"$(dirname \"$0\")/ran.txt\"\n");
        // Closing flushes the script to disk, and Linux refuses to execute a file that is still
        // open for writing.
        file.close();
        // The file starts out without the owner's execute permission; the last check of this test
        // finds it set, so the launcher must have added it.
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
        // A start that fails at once is told by the return value alone; the callback must not
        // report it a second time.
        bool called = false;
        QVERIFY(!InstallerLauncher::instance()->startElevated(
            root.filePath("none.exe"), [&called](bool) { called = true; }));
        QVERIFY(!called);
    }

    void elevationNeedsPkexec()
    {
        if (!QStandardPaths::findExecutable(QStringLiteral("pkexec")).isEmpty())
            QSKIP("pkexec is installed here; starting it would ask for a password");
        QTemporaryDir root;
        const QString script = root.filePath("inst.exe");
        QVERIFY(writeScript(script, "#!/bin/sh\n"));
        // The script does exist, so what makes this start fail is the absent pkexec and not a
        // missing file.
        QVERIFY(!InstallerLauncher::instance()->startElevated(script, [](bool) {}));
    }

    // A stand-in pkexec on the search path plays the rights prompt: it is up for a moment,
    // then refused (126, 127) or granted, when pkexec becomes the installer. The start is
    // judged by what happened, not by pkexec having run.
    void elevatedStartIsJudgedByTheInstaller_data()
    {
        QTest::addColumn<QByteArray>("prompt"); // what pkexec does after its pause
        QTest::addColumn<QByteArray>("installer"); // the installer's script body
        QTest::addColumn<bool>("started");
        QTest::newRow("prompt cancelled") << QByteArray("exit 126") << QByteArray() << false;
        QTest::newRow("not authenticated") << QByteArray("exit 127") << QByteArray() << false;
        // The two granted rows differ in how long the installer lives. Its own exit code 3 still
        // counts as started, unlike 126 and 127 from the prompt.
        QTest::newRow("granted, still running")
            << QByteArray("exec \"$1\"") << QByteArray("touch \"$0.ran\"; sleep 5") << true;
        QTest::newRow("granted, soon over")
            << QByteArray("exec \"$1\"") << QByteArray("touch \"$0.ran\"; exit 3") << true;
    }
    void elevatedStartIsJudgedByTheInstaller()
    {
        QFETCH(QByteArray, prompt);
        QFETCH(QByteArray, installer);
        QFETCH(bool, started);
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath("bin")));
        // The one-second pause keeps the prompt open long enough for the check that nothing has
        // been decided yet.
        QVERIFY(writeScript(root.filePath("bin/pkexec"), "#!/bin/sh\nsleep 1\n" + prompt + "\n"));
        QFile::setPermissions(root.filePath("bin/pkexec"),
            QFile::permissions(root.filePath("bin/pkexec")) | QFileDevice::ExeOwner);
        const QString path = root.filePath("inst.exe");
        QVERIFY(writeScript(path, "#!/bin/sh\n" + installer + "\n"));
        const QByteArray searchPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(root.filePath("bin")) + ':' + searchPath);

        const QList<qint64> childrenBefore = ProcessTable::ownChildren();
        QList<bool> outcomes;
        const bool asked = InstallerLauncher::instance()->startElevated(
            path, [&outcomes](bool ok) { outcomes << ok; });
        // Put back before any check, because a failing QVERIFY leaves the function at once and
        // later tests would inherit the changed path.
        qputenv("PATH", searchPath);
        QVERIFY(asked);
        // Not decided while the prompt is up.
        QVERIFY(outcomes.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), 1, 10000);
        QCOMPARE(outcomes.first(), started);
        if (started)
            QTRY_VERIFY(QFile::exists(path + ".ran"));
        // The installer's end, however long after the judging, is the last thing that could
        // tell once more: one still up is ended here rather than waited for.
        for (const qint64 pid : ProcessTable::ownChildren())
            if (!childrenBefore.contains(pid))
                ::kill(pid_t(pid), SIGTERM);
        // Once the children are the same as before the start, nothing is left that could report.
        // Delivering the events still queued then brings out a second outcome, if there is one,
        // before the count is compared.
        QTRY_COMPARE_WITH_TIMEOUT(ProcessTable::ownChildren(), childrenBefore, 30000);
        QVERIFY(testsupport::postedEventsDelivered());
        QCOMPARE(outcomes.size(), 1);
        QCOMPARE(QFile::exists(path + ".ran"), started);
    }

    void testsInstallAStandIn()
    {
        struct Fake : InstallerLauncher
        {
            bool startDetached(const QString &) override { return true; }
        } fake;
        InstallerLauncher::setInstance(&fake);
        QCOMPARE(InstallerLauncher::instance(), &fake);
        // The fake lives on this function's stack, so the launcher must let go of it before the
        // function returns.
        InstallerLauncher::setInstance(nullptr);
        QVERIFY(InstallerLauncher::instance() != &fake);
    }
};

QTEST_GUILESS_MAIN(tst_InstallerLauncher)
#include "tst_InstallerLauncher.moc"
