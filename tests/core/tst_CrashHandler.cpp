/*
 * Tests crash handling from the outside, by starting this same executable again as a child that
 * installs the handler and dies in a chosen way. main() picks the role: with the child argument it
 * runs crashChild(), otherwise the test suite. The parent then examines the child's exit status,
 * its error output and the dump files, which land in a temporary data folder handed over through
 * the environment. The clean-up of old files and the log file handler are tested within the parent
 * process itself.
 */
#include "core/CrashHandler.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Passed by runCrashingChild() as the first argument and looked for by main(), which then acts as
// the child.
const char kCrashArgument[] = "--crash-child";

// The recursion must not be turned into a loop, or the stack never runs out.
__attribute__((noinline)) int exhaustStack(int depth)
{
    // Uses up at least 4 KiB for each call, so a stack of 8 MiB is gone within 2048 calls, long
    // before depth reaches its limit.
    volatile char pad[4096];
    pad[0] = char(depth);
    if (depth == std::numeric_limits<int>::max())
        return 0;
    // Reading pad[0] after the inner call has returned keeps this frame in use, so the call cannot
    // become a tail call that reuses it.
    return exhaustStack(depth + 1) + pad[0];
}

// Runs in the child process: installs the handler as start-up does, then dies the chosen way.
int crashChild(const char *how, const char *name)
{
    // No core files from the test, whatever the machine's limit.
    struct rlimit noCore = { 0, 0 };
    setrlimit(RLIMIT_CORE, &noCore);

    // As start-up does before it installs the handler: the name names the data folder.
    QCoreApplication::setApplicationName(QStringLiteral("Lumtrel"));
    setCrashDumpVersion(QStringLiteral("3.0.0"));
    // The parent passes an empty argument when no name is wanted. The name part then stays empty
    // and the dump file's name begins with the underscore before the version.
    if (name && *name)
        setCrashDumpName(QString::fromLocal8Bit(name));
    installCrashHandler();

    if (std::strcmp(how, "segv") == 0) {
        volatile int *nowhere = nullptr;
        *nowhere = 1;
    } else if (std::strcmp(how, "abort") == 0) {
        std::abort();
    } else if (std::strcmp(how, "overflow") == 0) {
        // The handler has no ordinary stack left to run on here, which makes this case harder than
        // the plain null write, though both end in SIGSEGV.
        return exhaustStack(0);
    } else if (std::strcmp(how, "fpe") == 0) {
        // raise() delivers the signal directly, so this case and the two below do not depend on
        // how the processor reports such a fault.
        raise(SIGFPE);
    } else if (std::strcmp(how, "bus") == 0) {
        raise(SIGBUS);
    } else if (std::strcmp(how, "ill") == 0) {
        raise(SIGILL);
    } else if (std::strcmp(how, "folder") == 0) {
        // The one choice that does not crash: it prints the folder and returns 0, so the parent
        // can read the path from standard output.
        std::printf("%s", crashDumpDirectory().toLocal8Bit().constData());
    }
    return 0;
}

// Creates a one-byte file whose modification time lies ageDays in the past. If the file cannot be
// opened, the result is an empty QFileInfo, whose exists() is false, and that is what the callers
// check.
QFileInfo writeFileAged(const QString &path, int ageDays)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QFileInfo();
    f.write("x");
    // The byte must reach the file before its time is set; written later, at close, it would make
    // the file look new again.
    f.flush();
    const QDateTime when = QDateTime::currentDateTime().addDays(-ageDays);
    f.setFileTime(when, QFileDevice::FileModificationTime);
    f.close();
    return QFileInfo(path);
}

} // namespace

class tst_CrashHandler : public QObject
{
    Q_OBJECT

private:
    // A child's world: the folder it is started in, which holds a "dmp" folder of the user's
    // own, and a data folder of its own.
    struct Place
    {
        // Deleted with all its contents when the Place goes out of scope, so a test has to examine
        // the dumps before that.
        QTemporaryDir root;
        QString current() const { return root.path() + QStringLiteral("/current"); }
        QString dataHome() const { return root.path() + QStringLiteral("/data"); }
        // "Lumtrel" must match the application name set in crashChild(). The slash at the end is
        // needed because callers append file names directly.
        QString dumps() const { return dataHome() + QStringLiteral("/Lumtrel/dmp/"); }
        QString usersOwnDmp() const { return current() + QStringLiteral("/dmp/"); }
        // Creates just the start folder and its "dmp". The data folder is left out on purpose of
        // the tests that expect the child to create it.
        bool make() const { return root.isValid() && QDir().mkpath(usersOwnDmp()); }
    };

    // Starts this executable as the child and waits up to 60 seconds, so callers normally get a
    // finished process whose status and output can be read. The test object is its parent and
    // deletes it.
    QProcess *runCrashingChild(const QString &how, const Place &place, const QString &name = {})
    {
        auto *child = new QProcess(this);
        child->setWorkingDirectory(place.current());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Qt on Linux derives its data locations from this variable, so the dumps go below the
        // Place and not into the real user's folder.
        env.insert(QStringLiteral("XDG_DATA_HOME"), place.dataHome());
        child->setProcessEnvironment(env);
        child->start(QCoreApplication::applicationFilePath(),
            { QString::fromLatin1(kCrashArgument), how, name });
        child->waitForFinished(60000);
        return child;
    }

    // Hidden files are listed too, so a dump under a dot name would not go unnoticed. A missing
    // folder gives an empty list, the same as an empty one.
    static QStringList filesIn(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private slots:
    void crashLeavesDumpAndMessage_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("signalName");
        QTest::newRow("null write") << "segv"
                                    << "SIGSEGV";
        QTest::newRow("abort") << "abort"
                               << "SIGABRT";
        QTest::newRow("stack overflow") << "overflow"
                                        << "SIGSEGV";
        QTest::newRow("fpe") << "fpe"
                             << "SIGFPE";
        QTest::newRow("bus") << "bus"
                             << "SIGBUS";
        QTest::newRow("ill") << "ill"
                             << "SIGILL";
    }
    void crashLeavesDumpAndMessage()
    {
        QFETCH(QString, how);
        QFETCH(QString, signalName);
        Place place;
        QVERIFY(place.make());

        QProcess *child = runCrashingChild(how, place);
        QCOMPARE(child->state(), QProcess::NotRunning);
        // The handler re-raises, so the process still ends by the signal.
        QCOMPARE(child->exitStatus(), QProcess::CrashExit);

        // The dump goes to the program's own folder, never to a "dmp" of the folder the program
        // was started in.
        QCOMPARE(filesIn(place.usersOwnDmp()), QStringList());
        const QStringList dumps = filesIn(place.dumps());
        QCOMPARE(dumps.size(), 1);
        // With no name set, the file is called "_3.0.0_", then eight digits for the date, an
        // underscore, six digits for the time and ".dmp".
        QVERIFY2(QRegularExpression(QStringLiteral("^_3\\.0\\.0_\\d{8}_\\d{6}\\.dmp$"))
                     .match(dumps.first())
                     .hasMatch(),
            qPrintable(dumps.first()));
        // The name carries today's local date (a crash just before midnight may roll over).
        const QString stamp = dumps.first().mid(7, 8);
        // The stamp was cut out from position 7 because "_3.0.0_" is seven characters long; the
        // eight that follow are the date.
        const QDate today = QDate::currentDate();
        QVERIFY2(stamp == today.toString(QStringLiteral("yyyyMMdd"))
                || stamp == today.addDays(-1).toString(QStringLiteral("yyyyMMdd")),
            qPrintable(stamp));

        const QString dumpPath = place.dumps() + dumps.first();
        QFile dump(dumpPath);
        QVERIFY(dump.open(QIODevice::ReadOnly));
        const QByteArray report = dump.readAll();
        QVERIFY2(report.contains("(" + signalName.toLatin1() + ")"), report.left(200));
        QVERIFY(report.contains("backtrace:\n"));
        QVERIFY(report.contains("memory map:\n"));
        // Linux gives this label to the main thread's stack, usually near the end of the map, so
        // finding it shows that more than the first lines were written.
        QVERIFY(report.contains("[stack]"));

        const QByteArray err = child->readAllStandardError();
        QVERIFY2(err.contains("I'm so sorry, but the program crashed.\r\ndump file path: "
                     + dumpPath.toLocal8Bit() + "\r\nYou can Email it to us."),
            err);
    }

    void missingDumpFolderIsCreatedForTheUserAlone()
    {
        Place place;
        QVERIFY(place.make());
        QProcess *child = runCrashingChild(QStringLiteral("segv"), place);
        QCOMPARE(child->exitStatus(), QProcess::CrashExit);
        const auto ownerOnly
            = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
        // Qt's permission flags use one hex digit each for owner, user, group and others. The mask
        // 0x0777 drops the owner digit, and read, write and execute for the user alone leave
        // 0x0700.
        QCOMPARE(QFileInfo(place.dumps()).permissions() & 0x0777, ownerOnly);
        QCOMPARE(QFileInfo(place.dataHome() + "/Lumtrel").permissions() & 0x0777, ownerOnly);
        QCOMPARE(filesIn(place.dumps()).size(), 1);
    }

    // Files put in place under the names of the coming seconds stay as they are; the dump
    // goes under a name of its own.
    void plantedDumpFilesAreLeftAlone()
    {
        Place place;
        QVERIFY(place.make());
        const QString dmp = place.dumps();
        QVERIFY(QDir().mkpath(dmp));
        const QDateTime now = QDateTime::currentDateTime();
        QStringList planted;
        // Takes the names of the current second and the 29 after it, so a child that crashes
        // within that time finds its usual name in use.
        for (int s = 0; s < 30; ++s) {
            const QString name = QStringLiteral("_3.0.0_")
                + now.addSecs(s).toString(QStringLiteral("yyyyMMdd_HHmmss"))
                + QStringLiteral(".dmp");
            QFile f(dmp + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("planted");
            f.close();
            // Anyone may write to these files, so file permissions would not stop the child from
            // overwriting them; their contents survive just if the handler declines names that
            // exist.
            QVERIFY(::chmod(QFile::encodeName(dmp + name).constData(), 0666) == 0);
            planted << name;
        }
        QProcess *child = runCrashingChild(QStringLiteral("segv"), place);
        QCOMPARE(child->exitStatus(), QProcess::CrashExit);
        for (const QString &name : planted) {
            QFile f(dmp + name);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("planted"));
        }
        QStringList dumps = filesIn(dmp);
        // What is left after taking out the planted names is the child's own dump.
        for (const QString &name : planted)
            dumps.removeOne(name);
        QCOMPARE(dumps.size(), 1);
        // With the plain name taken, a further underscore and number follow the time.
        QVERIFY2(QRegularExpression(QStringLiteral("^_3\\.0\\.0_\\d{8}_\\d{6}_\\d+\\.dmp$"))
                     .match(dumps.first())
                     .hasMatch(),
            qPrintable(dumps.first()));
        QCOMPARE(QFileInfo(dmp + dumps.first()).permissions() & 0x0777,
            QFileDevice::ReadUser | QFileDevice::WriteUser);
        // The message has to give the name that was finally used, not the one tried first.
        QVERIFY(child->readAllStandardError().contains(dumps.first().toLocal8Bit()));
    }

    // A dump folder that others may write to is taken back at start; one that is another
    // user's gets no dump.
    void sharedOrForeignDumpFolder_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("foreign");
        QTest::newRow("writable by others") << 0777 << false;
        QTest::newRow("writable by the group") << 0770 << false;
        QTest::newRow("another user's") << 0700 << true;
    }
    void sharedOrForeignDumpFolder()
    {
        QFETCH(int, mode);
        QFETCH(bool, foreign);
        Place place;
        QVERIFY(place.make());
        QVERIFY(QDir().mkpath(place.dumps()));
        const QByteArray dmp = QFile::encodeName(place.dumps());
        QVERIFY(::chmod(dmp.constData(), mode_t(mode)) == 0);
        if (foreign) {
            // Only root may give a folder away, so for other users this row is skipped and not
            // counted as a failure.
            if (::geteuid() != 0)
                QSKIP("handing a folder to another user needs root");
            // The child runs as root here and could write into the folder regardless of its mode,
            // so the missing dump must come from a check of the owner, not from a failed open.
            QVERIFY(::chown(dmp.constData(), 65534, 65534) == 0);
        }
        QProcess *child = runCrashingChild(QStringLiteral("segv"), place);
        QCOMPARE(child->exitStatus(), QProcess::CrashExit);
        if (foreign) {
            QCOMPARE(filesIn(place.dumps()), QStringList());
            QVERIFY(child->readAllStandardError().contains("(no dump written)"));
        } else {
            // The mask 0x0077 covers the digits for group and others. Both rows start with group
            // bits set and must end with none, and the dump is still written.
            QCOMPARE(QFileInfo(place.dumps()).permissions() & 0x0077, QFileDevice::Permissions());
            QCOMPARE(filesIn(place.dumps()).size(), 1);
        }
    }

    // Start-up expires the folder the dumps really go to, and no other.
    void dumpFolderIsThePrograms()
    {
        Place place;
        QVERIFY(place.make());
        QProcess *child = runCrashingChild(QStringLiteral("folder"), place);
        QCOMPARE(child->exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(child->readAllStandardOutput()), place.dumps());
    }

    // The name part cannot lead the dump out of its folder, and a long one is cut, not
    // written past its buffer.
    void namePartStaysInsideDumpFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileStart");
        // The slash becomes an underscore, so "../up" turns into ".._up" and stays a plain file
        // name.
        QTest::newRow("slashes") << "../up"
                                 << ".._up_3.0.0_";
        // Of the 400 characters 127 are kept, and the version still follows them in full.
        QTest::newRow("long") << QString(400, QLatin1Char('n'))
                              << QString(127, QLatin1Char('n')) + "_3.0.0_";
    }
    void namePartStaysInsideDumpFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileStart);
        Place place;
        QVERIFY(place.make());
        QProcess *child = runCrashingChild(QStringLiteral("segv"), place, name);
        QCOMPARE(child->exitStatus(), QProcess::CrashExit);
        // Taken as a path, "../up" would have placed the dump beside "dmp", so "dmp" must be the
        // sole entry here.
        QCOMPARE(QDir(place.dataHome() + "/Lumtrel")
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList { "dmp" });
        const QStringList dumps = filesIn(place.dumps());
        QCOMPARE(dumps.size(), 1);
        QVERIFY2(dumps.first().startsWith(fileStart), qPrintable(dumps.first()));
    }

    // The rows show two rules. Directly in the folder, an old file goes if it has the given suffix
    // or none at all; in subfolders, just files without a suffix go, so "sub/d.log" stays while
    // "sub/plain" is removed. The age limit lies between 89 and 91 days.
    void removeExpiredFiles_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<int>("ageDays");
        QTest::addColumn<bool>("removed");
        QTest::newRow("old log") << "a.log" << 91 << true;
        QTest::newRow("old other suffix") << "a.txt" << 91 << false;
        QTest::newRow("old no suffix") << "plain" << 91 << true;
        QTest::newRow("recent log") << "b.log" << 89 << false;
        QTest::newRow("suffix is case-sensitive") << "c.LOG" << 91 << false;
        QTest::newRow("subfolder old log") << "sub/d.log" << 91 << false;
        QTest::newRow("subfolder old no suffix") << "sub/plain" << 91 << true;
        QTest::newRow("deeper old no suffix") << "sub/deeper/plain" << 91 << true;
        QTest::newRow("subfolder recent no suffix") << "sub/fresh" << 10 << false;
    }
    void removeExpiredFiles()
    {
        QFETCH(QString, relativePath);
        QFETCH(int, ageDays);
        QFETCH(bool, removed);
        QTemporaryDir root;
        const QString logs = root.path() + QStringLiteral("/logs/");
        const QString path = logs + relativePath;
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(writeFileAged(path, ageDays).exists());

        // The leading colons reach the function under test, which the test function of the same
        // name would otherwise hide. It returns true even for the rows where nothing is removed.
        QVERIFY(::removeExpiredFiles(logs, QStringLiteral("log")));
        QCOMPARE(QFileInfo::exists(path), !removed);
        // Folders are never removed, not even emptied ones.
        QVERIFY(QFileInfo(QFileInfo(path).absolutePath()).isDir());
    }

    void missingFolderReportsFalse()
    {
        QTemporaryDir root;
        QVERIFY(
            !::removeExpiredFiles(root.path() + QStringLiteral("/none/"), QStringLiteral("dmp")));
    }

    // A link inside the pruned folder must not let the clean-up reach outside it.
    void symbolicLinksAreLeftAlone()
    {
        QTemporaryDir root;
        const QString dmp = root.path() + QStringLiteral("/dmp/");
        const QString outside = root.path() + QStringLiteral("/outside/");
        QVERIFY(QDir().mkpath(dmp));
        QVERIFY(QDir().mkpath(outside));
        // Old and without a suffix, this file would be removed if the clean-up followed the linked
        // folder and treated it as a subfolder.
        QVERIFY(writeFileAged(outside + QStringLiteral("precious"), 200).exists());
        QVERIFY(writeFileAged(outside + QStringLiteral("precious.dmp"), 200).exists());

        QVERIFY(QFile::link(outside, dmp + QStringLiteral("linkedFolder")));
        QVERIFY(QFile::link(
            outside + QStringLiteral("precious.dmp"), dmp + QStringLiteral("linked.dmp")));
        // An ordinary old file, whose removal shows that the clean-up really ran and did not
        // merely leave everything alone.
        QVERIFY(writeFileAged(dmp + QStringLiteral("old.dmp"), 200).exists());

        QVERIFY(::removeExpiredFiles(dmp, QStringLiteral("dmp")));
        QVERIFY(!QFileInfo::exists(dmp + QStringLiteral("old.dmp")));
        QVERIFY(QFileInfo(dmp + QStringLiteral("linkedFolder")).isSymLink());
        QVERIFY(QFileInfo(dmp + QStringLiteral("linked.dmp")).isSymLink());
        QVERIFY(QFileInfo::exists(outside + QStringLiteral("precious")));
        QVERIFY(QFileInfo::exists(outside + QStringLiteral("precious.dmp")));
    }

    void logFileHandlerWritesOneLinePerMessage()
    {
        const QString path = logDirectory() + QStringLiteral("unit_")
            + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log");
        // An earlier run on the same day could have left lines under this name, and the count
        // below expects just two.
        QFile::remove(path);
        // Keeps Qt Test's own message handler so that it can be put back after the two messages;
        // until then its output handling is out of action.
        const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
        installLogFileHandler(QStringLiteral("unit"));
        qWarning("first %s", "message");
        qInfo("second");
        qInstallMessageHandler(testHandler);

        QFile log(logDirectory() + QStringLiteral("unit_")
            + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log"));
        QVERIFY2(log.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(log.fileName()));
        const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3); // two lines and the empty rest after the last line end
        // The level is padded to eight characters, so the bars line up: "Warning" gets one blank
        // and "Info" four, before the blank that precedes the bar.
        const QRegularExpression shape(QStringLiteral(
            "^(Warning |Info    ) \\| \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3} \\S+ \\| "
            ".*:\\d+, .* \\| (first message|second)$"));
        QVERIFY2(shape.match(lines.at(0)).hasMatch(), qPrintable(lines.at(0)));
        QVERIFY(lines.at(0).startsWith(QLatin1String("Warning  | ")));
        QVERIFY(lines.at(0).endsWith(QLatin1String(" | first message")));
        QVERIFY2(shape.match(lines.at(1)).hasMatch(), qPrintable(lines.at(1)));
        QVERIFY(lines.at(1).startsWith(QLatin1String("Info     | ")));
    }

    void logDirectoryIsUnderAppData()
    {
        QVERIFY(logDirectory().endsWith(QStringLiteral("/logs/")));
        QVERIFY(logDirectory().startsWith(
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)));
    }
};

int main(int argc, char *argv[])
{
    // Checked before any application object exists, so the child goes straight to crashChild() and
    // never runs the test suite. The way to die is required; the name after it may be absent.
    if (argc >= 3 && std::strcmp(argv[1], kCrashArgument) == 0)
        return crashChild(argv[2], argc >= 4 ? argv[3] : nullptr);

    QCoreApplication app(argc, argv);
    tst_CrashHandler test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_CrashHandler.moc"
