#include "core/Config.h"
#include "core/Database.h"
#include "core/DatabaseStore.h"
#include "core/EarlierChanges.h"
#include "core/ImageUtils.h"
#include "core/KeptChangesFile.h"
#include "core/PendingChanges.h"
#include "core/Settings.h"
#include "core/SqliteFileGuard.h"
#include "platform/EndSignals.h"
#include "tests/support/CraftedPng.h"
#include "tests/support/LegacyKeptFiles.h"
#include "tests/support/MessageCapture.h"

#include <QGuiApplication>
#include <QPolygon>
#include <QProcess>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// Set, the test program is the program as far as its store goes (see runProgram).
const char *const kProgramStore = "TST_DATABASE_HELD_STORE";
const char *const kProgramOutput = "TST_DATABASE_HELD_OUTPUT";
const char *const kProgramQuits = "TST_DATABASE_HELD_QUITS";
// Set to a number, the program is killed at that step of the first making of pending changes
// it does (counted from 1), once it has said the step.
const char *const kProgramKilledAtStep = "TST_DATABASE_HELD_KILLED_AT_STEP";
// Set, the program stops itself (SIGSTOP) at the first row it makes, once it has said so.
const char *const kProgramStoppedMaking = "TST_DATABASE_HELD_STOPPED_MAKING";

QString uniqueName()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Another user of the store's file on a connection of its own: a backup that reads it, a shell
// inside a write, a copy of the program committing one. Each holds the lock such a user holds
// until it lets go.
class Holder
{
public:
    enum Kind {
        Reader, // shared: others may read, nobody may commit
        Writer, // reserved: others may read, nobody else may write
        Committer, // exclusive: nobody else may even read
    };

    explicit Holder(const QString &path)
        : m_name(uniqueName())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    ~Holder()
    {
        letGo();
        QSqlDatabase::removeDatabase(m_name);
    }

    bool hold(Kind kind)
    {
        switch (kind) {
        case Reader:
            return exec("BEGIN") && exec("SELECT count(*) FROM config");
        case Writer:
            return exec("BEGIN IMMEDIATE")
                && exec("INSERT INTO config(param, value) VALUES ('holder', 'committed')");
        case Committer:
            return exec("BEGIN EXCLUSIVE")
                && exec("INSERT INTO config(param, value) VALUES ('holder', 'committed')");
        }
        return false;
    }
    void letGo() { exec("COMMIT"); }

    QVariantList column(const QString &sql)
    {
        QVariantList values;
        QSqlQuery query(QSqlDatabase::database(m_name));
        if (!query.exec(sql))
            qWarning() << sql << query.lastError();
        while (query.next())
            values << query.value(0);
        return values;
    }
    bool exec(const QString &sql)
    {
        QSqlQuery query(QSqlDatabase::database(m_name));
        return query.exec(sql);
    }

private:
    QString m_name;
};

// What the store holds before another process takes its file.
const QString kClientId = QStringLiteral("{5f1d2c3b-0a9e-4e7d-8c6b-1a2b3c4d5e6f}");
const QString kFolder = QStringLiteral("/home/someone/Videos");
// The run of an earlier release whose records another run's changes name.
const QByteArray kFirstRun = "0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f9";

Database::ConvertHistoryItem record(Database::ConvertType type, const QString &dest)
{
    Database::ConvertHistoryItem item;
    item.date = QStringLiteral("2026-12-14");
    item.src_path = QStringLiteral("/src/clip.mp4");
    item.dest_path = dest;
    item.convert_type = type;
    return item;
}

// How long a statement on the connection waits for a lock.
int busyTimeout(const QString &connection)
{
    QSqlQuery query(QSqlDatabase::database(connection));
    return query.exec("PRAGMA busy_timeout") && query.next() ? query.value(0).toInt() : -1;
}

int countOf(const QStringList &messages, const QString &part)
{
    int count = 0;
    for (const QString &message : messages)
        count += message.contains(part) ? 1 : 0;
    return count;
}

// The program as far as its store goes: opens it as start-up does and ends on a signal as the
// program does. An export finishes meanwhile, if one is named; the program says whether its
// record could be stored at once, then quits as when its window is closed, or waits to be ended.
// Told so on its input, it finishes more exports ("add <output>"), deletes the record of the last
// ("delete", said back as "deleted"), sets a setting ("set <key> <value>", said back as "set"),
// or no file of it may grow past a size too small for the copy of
// a page the store keeps before it changes its file ("limit", lifted by "unlimit"), or it may
// open no further file ("nofiles", lifted by "files").
int runProgram(const QString &path)
{
    static int killedAt = qEnvironmentVariableIntValue(kProgramKilledAtStep);
    if (qEnvironmentVariableIsSet(kProgramStoppedMaking)) {
        DatabaseStore::setMakeStepHook([](const char *step) {
            static bool stopped = false;
            if (stopped || std::strcmp(step, "row made") != 0)
                return;
            stopped = true;
            std::fprintf(stdout, "at %s\n", step);
            std::fflush(stdout);
            ::raise(SIGSTOP);
        });
    }
    if (killedAt > 0) {
        DatabaseStore::setMakeStepHook([](const char *step) {
            // Counted from the first row made: the steps before it make nothing yet.
            static int count = 0;
            static bool counting = false;
            if (std::strcmp(step, "row made") == 0)
                counting = true;
            if (!counting || ++count != killedAt)
                return;
            std::fprintf(stdout, "at %s\n", step);
            std::fflush(stdout);
            ::kill(::getpid(), SIGKILL);
        });
    }
    Database::setInstance(new Database(path, QLatin1String(QSqlDatabase::defaultConnection)));
    platform::onEndSignal([](int signal) { QCoreApplication::exit(128 + signal); });
    Database *db = Database::instance();
    const auto say = [](const char *line) {
        std::fputs(line, stdout);
        std::fflush(stdout);
    };
    const auto finish = [db, say](const QString &output) {
        db->addConvertHistory(record(Database::Merge, output));
        say(db->isHeldElsewhere() ? "kept\n" : "stored\n");
    };
    int lastId = 0;
    QObject::connect(db, &Database::sConvertHistoryItemAdded,
        [&lastId](const Database::ConvertHistoryItem &item) { lastId = item.id; });
    db->setConfigValue("language", "fr");
    if (qEnvironmentVariableIsEmpty(kProgramOutput))
        say("started\n");
    else
        finish(qEnvironmentVariable(kProgramOutput));
    if (qEnvironmentVariableIsSet(kProgramQuits))
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QList<int> taken;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[512];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            input.setEnabled(false);
            return;
        }
        pending.append(buffer, int(got));
        for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            if (line.startsWith("add "))
                finish(line.mid(4));
            if (line == "delete") {
                db->deleteConvertHistory(lastId);
                say("deleted\n");
            }
            if (line.startsWith("set ")) {
                const QStringList parts = line.split(' ');
                db->setConfigValue(parts.value(1), parts.value(2));
                say("set\n");
            }
            if (line == "limit" || line == "unlimit") {
                const rlimit limit { line == "limit" ? 4096 : RLIM_INFINITY, RLIM_INFINITY };
                say(setrlimit(RLIMIT_FSIZE, &limit) == 0 ? "limited\n" : "not limited\n");
            }
            if (line == "nofiles") {
                // A limit a little above what is open, and every descriptor below it taken.
                rlimit limit {};
                getrlimit(RLIMIT_NOFILE, &limit);
                int highest = 0;
                for (const QString &fd :
                    QDir("/proc/self/fd").entryList(QDir::Files | QDir::System))
                    highest = qMax(highest, fd.toInt());
                limit.rlim_cur = rlim_t(highest + 16);
                setrlimit(RLIMIT_NOFILE, &limit);
                for (int fd = 0; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
                    taken.append(fd);
                say("limited\n");
            }
            if (line == "files") {
                for (const int fd : qAsConst(taken))
                    ::close(fd);
                taken.clear();
                say("limited\n");
            }
        }
    });
    return QCoreApplication::exec();
}

// A history record as an export's end hands it to the store.
DatabaseChange addition(const QString &dest)
{
    return DatabaseChange { DatabaseChange::AddHistory, -1,
        { { ":date", "2026-12-14" }, { ":src_path", "/src/clip.mp4" }, { ":dest_path", dest },
            { ":convert_type", "Merge" }, { ":resolution", "" }, { ":duration", qint64(0) },
            { ":thumbnail", QByteArray() }, { ":note", QString() } } };
}

// Changes as the last of the earlier releases kept them: at a time, by the clock, and naming a
// record by the run whose file added it where that is not their own.
DatabaseChange keptAt(DatabaseChange change, qint64 order, const QByteArray &run = QByteArray())
{
    change.order = order;
    change.run = run;
    return change;
}
DatabaseChange setting(const QString &key, const QString &value)
{
    return DatabaseChange { DatabaseChange::SetConfig, 0,
        { { ":key", key }, { ":value", value } } };
}
DatabaseChange renaming(int id, const QString &dest)
{
    return DatabaseChange { DatabaseChange::UpdateDestPath, id, { { ":dest_path", dest } } };
}
DatabaseChange removal(int id)
{
    return DatabaseChange { DatabaseChange::DeleteHistory, id, {} };
}
DatabaseChange clearing(const QString &type)
{
    return DatabaseChange { DatabaseChange::ClearHistory, 0, { { ":convert_type", type } } };
}

} // namespace

Q_DECLARE_METATYPE(Holder::Kind)
Q_DECLARE_METATYPE(DatabaseChange)

// Another process holds the store's file while the program starts or runs. The program waits
// for it once, reads what it can, answers the rest from what it read before, keeps its writes
// and puts them into the file when the other lets go, leaving everything stored as it was.
class tst_DatabaseHeld : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString newPath() { return m_dir.filePath(uniqueName() + QLatin1String(".db")); }
    // An output that exists, so that the store keeps the records of it.
    QString output(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return path;
    }
    QString m_connection;

    std::unique_ptr<Database> open(const QString &path)
    {
        m_connection = uniqueName();
        return std::make_unique<Database>(path, m_connection);
    }

    // A copy of the program on the store at path that has finished an export of output, and
    // said whether it kept its record or stored it. Its log is kept apart to be looked into.
    std::unique_ptr<QProcess> startProgram(const QString &path, const QString &output,
        const QProcessEnvironment &extra = QProcessEnvironment())
    {
        auto program = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString &name : extra.keys())
            env.insert(name, extra.value(name));
        env.insert(kProgramStore, path);
        env.insert(kProgramOutput, output);
        program->setProcessEnvironment(env);
        program->start(QCoreApplication::applicationFilePath(), QStringList());
        if (!program->waitForStarted(30000))
            return nullptr;
        return program;
    }
    // The next line the program says.
    static QByteArray said(QProcess &program)
    {
        while (!program.canReadLine()) {
            if (!program.waitForReadyRead(30000))
                return QByteArray();
        }
        return program.readLine();
    }
    static bool end(QProcess &program, int signal)
    {
        ::kill(program.processId(), signal);
        return program.waitForFinished(30000);
    }
    QVariantList stored(Holder &holder)
    {
        return holder.column("SELECT dest_path FROM convert_history ORDER BY dest_path");
    }
    // The pending changes a copy ended while its store was held leaves: the language set and
    // two records added. Made once, copied beside each store a test needs them for.
    QString m_pendingTemplate;
    QString pendingTemplate()
    {
        if (!m_pendingTemplate.isEmpty())
            return m_pendingTemplate;
        const QString path = newPath();
        open(path);
        Holder holder(path);
        if (!holder.hold(Holder::Committer))
            return QString();
        {
            auto db = open(path);
            db->setConfigValue("language", "fr");
            db->addConvertHistory(record(Database::Merge, output("good.mp4")));
            db->addConvertHistory(record(Database::Merge, output("bad.mp4")));
        }
        m_pendingTemplate = m_dir.filePath("template-pending");
        QFile::copy(PendingChanges::pathFor(path), m_pendingTemplate);
        return m_pendingTemplate;
    }
    // How many changes wait beside the store at path, in the pending changes and in files of
    // earlier releases.
    static int waitingBeside(const QString &path)
    {
        int waiting = KeptChangesFile::filesFor(path).size();
        if (QFileInfo::exists(PendingChanges::pathFor(path))) {
            Holder pending(PendingChanges::pathFor(path));
            waiting += pending.column("SELECT count(*) FROM changes").value(0).toInt();
        }
        return waiting;
    }

private slots:
    void heldStore_data()
    {
        QTest::addColumn<Holder::Kind>("kind");
        QTest::addColumn<bool>("openBeforehand");
        // Whether the settings read back as stored while the file is held.
        QTest::addColumn<bool>("settingsRead");
        QTest::addColumn<bool>("historyRead");
        QTest::newRow("backup reading, at start") << Holder::Reader << false << true << true;
        QTest::newRow("shell writing, at start") << Holder::Writer << false << true << true;
        QTest::newRow("copy committing, at start") << Holder::Committer << false << false << false;
        QTest::newRow("backup reading, while open") << Holder::Reader << true << true << true;
        QTest::newRow("shell writing, while open") << Holder::Writer << true << true << true;
        QTest::newRow("copy committing, while open") << Holder::Committer << true << true << false;
    }
    void heldStore()
    {
        QFETCH(Holder::Kind, kind);
        QFETCH(bool, openBeforehand);
        QFETCH(bool, settingsRead);
        QFETCH(bool, historyRead);

        const QString path = newPath();
        int gone = 0;
        {
            auto db = open(path);
            db->setConfigValue("gaClientID", kClientId);
            db->setConfigValue("lastAddFileDir", kFolder);
            db->setConfigValue("language", "de");
            db->addConvertHistory(record(Database::Convert, output("a.mp4")));
            db->addConvertHistory(record(Database::Convert, output("b.mp4")));
            db->addConvertHistory(record(Database::Trim, output("c.mp4")));
            gone = db->convertHistory(Database::Convert).first().id;
        }

        std::unique_ptr<Database> db;
        if (openBeforehand) {
            db = open(path);
            QCOMPARE(db->configValue("language"), QString("de"));
        }
        Holder holder(path);
        QVERIFY(holder.hold(kind));
        testsupport::MessageCapture capture;
        if (!db)
            db = open(path);

        // What start-up and the pages read.
        QCOMPARE(db->configValue("gaClientID"), settingsRead ? kClientId : QString());
        QCOMPARE(db->configValue("lastAddFileDir"), settingsRead ? kFolder : QString());
        QCOMPARE(db->hasConfigKey("language"), settingsRead);
        QVERIFY(!db->hasConfigKey("never set"));
        QCOMPARE(db->knowsConfig(), settingsRead);
        QCOMPARE(db->convertHistory(Database::Convert).size(), historyRead ? 2 : 0);
        QCOMPARE(db->convertHistory(Database::Trim, Database::WithoutThumbnails).size(),
            historyRead ? 1 : 0);
        QCOMPARE(db->allDestPaths().size(), historyRead ? 3 : 0);

        // What the user does meanwhile, read back at once.
        QSignalSpy added(db.get(), &Database::sConvertHistoryItemAdded);
        db->setConfigValue("language", "fr");
        db->setConfigValue("settings_language", "fr");
        QCOMPARE(db->configValue("language"), QString("fr"));
        QCOMPARE(db->configValue("settings_language"), QString("fr"));
        db->addConvertHistory(record(Database::Merge, output("merged.mp4")));
        QCOMPARE(added.size(), 1);
        const int newId = added.first().first().value<Database::ConvertHistoryItem>().id;
        QVERIFY(newId != 0);
        db->updateDestPath(newId, output("merged (1).mp4"));
        db->deleteConvertHistory(gone);
        db->setConfigValue("lastAddFileDir", "/home/someone/Music");
        QCOMPARE(db->configValue("lastAddFileDir"), QString("/home/someone/Music"));

        // One wait for the whole run of reads and writes, not one per statement: once the
        // file was found held, statements fail at once until it is free.
        const QStringList warnings = capture.messages(QtWarningMsg);
        QCOMPARE(countOf(warnings, "is held by another process"), 1);
        QVERIFY(db->isHeldElsewhere());
        QCOMPARE(busyTimeout(m_connection), 0);

        holder.letGo();
        QTRY_VERIFY_WITH_TIMEOUT(!db->isHeldElsewhere(), 30000);
        QVERIFY(busyTimeout(m_connection) > 0);

        // The file has the writes made meanwhile, once each, in their order, and everything
        // else as it was: the other's write too.
        const auto values = [&holder](const QString &key) {
            return holder.column(
                QString("SELECT value FROM config WHERE param = '%1' ORDER BY id").arg(key));
        };
        QCOMPARE(values("gaClientID"), QVariantList { kClientId });
        QCOMPARE(values("language"), QVariantList { "fr" });
        QCOMPARE(values("settings_language"), QVariantList { "fr" });
        QCOMPARE(values("lastAddFileDir"), QVariantList { "/home/someone/Music" });
        QCOMPARE(values("dbversion"), QVariantList { "3" });
        QCOMPARE(values("holder"),
            kind == Holder::Reader ? QVariantList() : QVariantList { "committed" });
        QCOMPARE(holder.column("SELECT dest_path FROM convert_history ORDER BY id"),
            (QVariantList { output("a.mp4"), output("c.mp4"), output("merged (1).mp4") }));

        // And the store goes on from there, by the number it gave the new record.
        QCOMPARE(db->convertHistory(Database::Merge).size(), 1);
        db->deleteConvertHistory(newId);
        QVERIFY(db->convertHistory(Database::Merge).isEmpty());
        QCOMPARE(holder.column("SELECT count(*) FROM convert_history"), QVariantList { 2 });
    }

    // The clean-up of records whose outputs are gone meets a file another process reads: the
    // lists are told at once, the removal waits for the file and goes in once it is free.
    void cleanUpWaitsForAHeldFile()
    {
        const QString path = newPath();
        auto db = open(path);
        QSignalSpy added(db.get(), &Database::sConvertHistoryItemAdded);
        QSignalSpy deleted(db.get(), &Database::sConvertHistoryItemsDeleted);
        db->addConvertHistory(record(Database::Convert, output("kept.mp4")));
        db->addConvertHistory(record(Database::Convert, m_dir.filePath("gone 1.mp4")));
        db->addConvertHistory(record(Database::Trim, m_dir.filePath("gone 2.mp4")));
        const QList<int> gone { added.at(1).first().value<Database::ConvertHistoryItem>().id,
            added.at(2).first().value<Database::ConvertHistoryItem>().id };
        Holder holder(path);
        QVERIFY(holder.hold(Holder::Reader));

        QTRY_COMPARE_WITH_TIMEOUT(deleted.size(), 1, 30000);
        QList<int> told = deleted.first().first().value<QList<int>>();
        std::sort(told.begin(), told.end());
        QCOMPARE(told, gone);
        QVERIFY(db->isHeldElsewhere());
        QCOMPARE(holder.column("SELECT count(*) FROM convert_history"), QVariantList { 3 });

        holder.letGo();
        QTRY_VERIFY_WITH_TIMEOUT(!db->isHeldElsewhere(), 30000);
        QCOMPARE(holder.column("SELECT dest_path FROM convert_history"),
            QVariantList { output("kept.mp4") });
        QTest::qWait(1500);
        QCOMPARE(deleted.size(), 1);
    }

    // The program ends while writes are kept: they go in if the file is free by then, with
    // one more wait; if not, that is said, and the file keeps what it had.
    void keptWritesHaveALastChanceAtTheEnd_data()
    {
        QTest::addColumn<bool>("letGoFirst");
        QTest::newRow("free by the end") << true;
        QTest::newRow("still held at the end") << false;
    }
    void keptWritesHaveALastChanceAtTheEnd()
    {
        QFETCH(bool, letGoFirst);
        const QString path = newPath();
        open(path)->setConfigValue("language", "de");
        Holder holder(path);
        QVERIFY(holder.hold(Holder::Committer));
        auto db = open(path);
        db->setConfigValue("language", "fr");
        QVERIFY(db->isHeldElsewhere());

        if (letGoFirst)
            holder.letGo();
        testsupport::MessageCapture capture;
        db.reset();
        QCOMPARE(
            countOf(capture.messages(QtWarningMsg), "could not be stored"), letGoFirst ? 0 : 1);
        holder.letGo();
        QCOMPARE(holder.column("SELECT value FROM config WHERE param = 'language'"),
            QVariantList { letGoFirst ? "fr" : "de" });
        // Either way the next start has the change, and nothing more waits for it.
        QCOMPARE(open(path)->configValue("language"), QString("fr"));
        QCOMPARE(waitingBeside(path), 0);
    }

    // The program ends while another process holds the file and the record of an export it
    // finished meanwhile waits for it, whether it is ended by a signal, closed or killed: the
    // next start after the other lets go has the record and the setting, once.
    void finishedRecordOutlivesTheProgram_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("ended by a signal") << "terminate";
        QTest::newRow("window closed") << "quit";
        QTest::newRow("killed") << "kill";
    }
    void finishedRecordOutlivesTheProgram()
    {
        QFETCH(QString, end);
        const QString path = newPath();
        open(path)->setConfigValue("language", "de");
        Holder holder(path);
        QVERIFY(holder.hold(Holder::Committer));

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kProgramStore, path);
        env.insert(kProgramOutput, output("finished.mp4"));
        if (end == "quit")
            env.insert(kProgramQuits, "1");
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(program.waitForReadyRead(30000));
        QCOMPARE(program.readAllStandardOutput(), QByteArray("kept\n"));
        if (end == "terminate")
            program.terminate();
        else if (end == "kill")
            program.kill();
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), end == "kill" ? QProcess::CrashExit : QProcess::NormalExit);
        QCOMPARE(holder.column("SELECT count(*) FROM convert_history"), QVariantList { 0 });

        holder.letGo();
        {
            auto db = open(path);
            QVERIFY(!db->isHeldElsewhere());
            const auto listed = db->convertHistory(Database::Merge);
            QCOMPARE(listed.size(), 1);
            QCOMPARE(listed.first().dest_path, output("finished.mp4"));
            QCOMPARE(db->configValue("language"), QString("fr"));
        }
        QCOMPARE(waitingBeside(path), 0);
        QCOMPARE(open(path)->convertHistory(Database::Merge).size(), 1);
    }

    // A start that took the changes an earlier release kept in a file, and ended before it
    // could remove that file, leaves its changes to be made once: not when the file is free at
    // the next start, nor when it is held then and that start keeps changes of its own.
    void keptChangesAreMadeOnce_data()
    {
        QTest::addColumn<bool>("heldAtStart");
        QTest::newRow("free at the start") << false;
        QTest::newRow("held at the start") << true;
    }
    void keptChangesAreMadeOnce()
    {
        QFETCH(bool, heldAtStart);
        const QString path = newPath();
        open(path);
        const QString kept = testsupport::legacykept::runPath(path, uniqueName().toLatin1());
        const QByteArray mark = KeptChangesFile::markOf(kept);
        DatabaseChange add = addition(output("once.mp4"));
        add.order = 1;
        QVERIFY(testsupport::legacykept::write(
            kept, testsupport::legacykept::appendedFile(mark, { add })));
        QVERIFY(QFile::copy(kept, kept + ".left"));
        open(path);
        QVERIFY(!QFileInfo::exists(kept));
        // As if that start had been ended between taking the file and removing it.
        QVERIFY(QFile::rename(kept + ".left", kept));

        Holder holder(path);
        if (heldAtStart)
            QVERIFY(holder.hold(Holder::Committer));
        auto db = open(path);
        QCOMPARE(db->isHeldElsewhere(), heldAtStart);
        QVERIFY(!QFileInfo::exists(kept));
        if (heldAtStart) {
            db->addConvertHistory(record(Database::Merge, output("new.mp4")));
            holder.letGo();
            QTRY_VERIFY_WITH_TIMEOUT(!db->isHeldElsewhere(), 30000);
        }
        QVariantList made { output("once.mp4") };
        if (heldAtStart)
            made << output("new.mp4");
        QCOMPARE(holder.column("SELECT dest_path FROM convert_history ORDER BY id"), made);
        QCOMPARE(waitingBeside(path), 0);
    }

    // The file cannot take the kept changes once the other process lets go: its file system is
    // full, or the program's files may not grow, and neither can the pending changes take the
    // next change. Nothing kept is lost, the store is not taken for free, and why is said; once
    // there is room again the change waiting in memory is kept beside the store without waiting
    // for another, and the next start after the program is ended, or killed, makes them all,
    // once each.
    void keptChangesOutliveAFailingWrite_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("signal");
        QTest::newRow("files may not grow, ended") << "limit" << SIGTERM;
        QTest::newRow("files may not grow, killed") << "limit" << SIGKILL;
        QTest::newRow("file system full, ended") << "full" << SIGTERM;
        QTest::newRow("file system full, killed") << "full" << SIGKILL;
    }
    void keptChangesOutliveAFailingWrite()
    {
        QFETCH(QString, failure);
        QFETCH(int, signal);
        QString folder = m_dir.path();
        std::unique_ptr<QTemporaryDir> small;
        if (failure == "full") {
            if (::geteuid() != 0)
                QSKIP("Only root can mount the small file system this case needs.");
            small = std::make_unique<QTemporaryDir>(m_dir.filePath("small-XXXXXX"));
            folder = small->path();
            QVERIFY(::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                        "size=256k,mode=0700")
                == 0);
        }
        const auto unmount = qScopeGuard([&] {
            if (small)
                ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
        });
        const QString path = small ? QDir(folder).filePath("store.db") : newPath();
        open(path)->setConfigValue("language", "de");
        Holder holder(path);
        QVERIFY(holder.hold(Holder::Committer));
        auto program = startProgram(path, output("first.mp4"));
        QVERIFY(program);
        QCOMPARE(said(*program), QByteArray("kept\n"));

        const QString filler = QDir(folder).filePath("filler");
        const auto noRoom = [&] {
            if (failure == "limit") {
                program->write("limit\n");
                return said(*program) == "limited\n";
            }
            QFile fill(filler);
            if (!fill.open(QIODevice::WriteOnly))
                return false;
            const QByteArray block(4096, 'x');
            while (fill.write(block) == block.size() && fill.flush()) { }
            return true;
        };
        const auto room = [&] {
            if (failure == "limit") {
                program->write("unlimit\n");
                return said(*program) == "limited\n";
            }
            return QFile::remove(filler);
        };
        QVERIFY(noRoom());
        holder.letGo();
        // Until the program has tried the file.
        QByteArray log;
        QTRY_VERIFY_WITH_TIMEOUT((log += program->readAllStandardError()).contains("is free again")
                || log.contains("cannot take writes now"),
            20000);
        QCOMPARE(holder.column("SELECT count(*) FROM convert_history"), QVariantList { 0 });

        // Held once more while a second export finishes, which nothing can take either.
        QVERIFY(holder.hold(Holder::Committer));
        program->write(QString("add %1\n").arg(output("second.mp4")).toUtf8());
        QCOMPARE(said(*program), QByteArray("kept\n"));
        QTRY_VERIFY_WITH_TIMEOUT(
            (log += program->readAllStandardError()).contains("they wait in memory"), 20000);
        // Room again: the change goes beside the store on the store's own timer.
        QVERIFY(room());
        QTRY_VERIFY_WITH_TIMEOUT(
            (log += program->readAllStandardError()).contains("changes that waited in memory"),
            20000);
        QVERIFY(end(*program, signal));
        log += program->readAllStandardError();
        holder.letGo();

        QCOMPARE(open(path)->convertHistory(Database::Merge).size(), 2);
        QCOMPARE(stored(holder), (QVariantList { output("first.mp4"), output("second.mp4") }));
        QCOMPARE(waitingBeside(path), 0);
        QCOMPARE(open(path)->convertHistory(Database::Merge).size(), 2);
        // Said why, never taken for free while it could not take the changes, and never said
        // to be lost or to wait where they did not.
        QVERIFY2(!log.contains("is free again"), log.constData());
        QVERIFY2(!log.contains("are lost"), log.constData());
        QVERIFY(log.contains(failure == "full" ? "database or disk is full" : "disk I/O error"));
    }

    // The disk stays full until the end: nothing could be written anywhere, and the program
    // says so, with how many, instead of saying the change waits somewhere.
    void aChangeNothingCouldTakeIsSaidToBeLost()
    {
        if (::geteuid() != 0)
            QSKIP("Only root can mount the small file system this case needs.");
        QTemporaryDir small(m_dir.filePath("small-XXXXXX"));
        QVERIFY(::mount("tmpfs", QFile::encodeName(small.path()).constData(), "tmpfs", 0,
                    "size=256k,mode=0700")
            == 0);
        const auto unmount = qScopeGuard(
            [&] { ::umount2(QFile::encodeName(small.path()).constData(), MNT_DETACH); });
        const QString path = QDir(small.path()).filePath("store.db");
        open(path)->setConfigValue("language", "de");
        Holder holder(path);
        QVERIFY(holder.hold(Holder::Committer));
        auto db = open(path);
        QFile fill(QDir(small.path()).filePath("filler"));
        QVERIFY(fill.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (fill.write(block) == block.size() && fill.flush()) { }
        testsupport::MessageCapture capture;
        db->setConfigValue("language", "fr");
        db->addConvertHistory(record(Database::Merge, output("lost.mp4")));
        db.reset();
        const QStringList warnings = capture.messages(QtWarningMsg);
        QCOMPARE(countOf(warnings,
                     "2 changes of the history and the settings made meanwhile are "
                     "lost"),
            1);
        QCOMPARE(countOf(warnings, "for the next start"), 0);
        holder.letGo();
        QCOMPARE(open(path)->configValue("language"), QString("de"));
    }

    // Records added while the file was held and stored since are renamed and deleted while it
    // is held again, and the program ends meanwhile: the next start makes both changes, to the
    // records the file holds.
    void aStoredRecordIsChangedInALaterHold()
    {
        const QString path = newPath();
        auto db = open(path);
        Holder holder(path);
        QVERIFY(holder.hold(Holder::Committer));
        QSignalSpy added(db.get(), &Database::sConvertHistoryItemAdded);
        QSignalSpy storedIds(db.get(), &Database::sConvertHistoryItemStored);
        db->addConvertHistory(record(Database::Merge, output("renamed.mp4")));
        db->addConvertHistory(record(Database::Merge, output("deleted.mp4")));
        const int renamed = added.at(0).first().value<Database::ConvertHistoryItem>().id;
        const int deleted = added.at(1).first().value<Database::ConvertHistoryItem>().id;
        holder.letGo();
        QTRY_VERIFY_WITH_TIMEOUT(!db->isHeldElsewhere(), 30000);

        QVERIFY(holder.hold(Holder::Committer));
        // As a list that has not learnt them yet names them.
        db->updateDestPath(renamed, output("renamed (1).mp4"));
        db->deleteConvertHistory(deleted);
        QVERIFY(db->isHeldElsewhere());
        db.reset();
        holder.letGo();

        const auto listed = open(path)->convertHistory(Database::Merge);
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.first().dest_path, output("renamed (1).mp4"));
        // The lists were told the numbers the file gave the records.
        QCOMPARE(storedIds.size(), 2);
        for (const QList<QVariant> &ids : qAsConst(storedIds)) {
            QVERIFY(ids.at(0).toInt() == renamed || ids.at(0).toInt() == deleted);
            QVERIFY(ids.at(1).toInt() > 0);
        }
    }

    // More is kept in one hold than a file of kept changes is read up to: every change is
    // written down all the same, and the next start has them all.
    void keptChangesOfAnyAmountOutliveTheProgram()
    {
        const QString path = newPath();
        auto db = open(path);
        Holder holder(path);
        QVERIFY(holder.hold(Holder::Committer));
        // Records that tell much: together past the size a file of them is read up to.
        Database::ConvertHistoryItem item = record(Database::Merge, output("long.mp4"));
        item.note = QString(1000 * 1000, QLatin1Char('n'));
        const int count = int(KeptChangesFile::kMaxBytes / (2 * item.note.size())) + 4;
        testsupport::MessageCapture capture;
        for (int i = 0; i < count; ++i)
            db->addConvertHistory(item);
        QVERIFY(db->isHeldElsewhere());
        db.reset();
        QCOMPARE(countOf(capture.messages(QtWarningMsg), "cannot write"), 0);
        holder.letGo();

        open(path);
        QCOMPARE(holder.column("SELECT count(*) FROM convert_history"), QVariantList { count });
        QCOMPARE(holder.column("SELECT sum(length(note)) FROM convert_history"),
            QVariantList { qint64(count) * item.note.size() });
        QCOMPARE(waitingBeside(path), 0);
    }

    // An earlier release was ended while it wrote a change down: its file ends in the middle
    // of it. The changes before it are made, and the file is not set aside as damaged.
    void aChangeCutShortLeavesThoseBefore_data()
    {
        QTest::addColumn<bool>("inItsLength");
        QTest::newRow("in its length") << true;
        QTest::newRow("in its values") << false;
    }
    void aChangeCutShortLeavesThoseBefore()
    {
        QFETCH(bool, inItsLength);
        const QString path = newPath();
        open(path);
        const QString kept = testsupport::legacykept::runPath(path, uniqueName().toLatin1());
        QList<DatabaseChange> changes;
        for (const char *name : { "first.mp4", "second.mp4", "cut.mp4" }) {
            changes << addition(output(name));
            changes.last().order = changes.size();
        }
        const QByteArray whole = testsupport::legacykept::appendedFile(
            KeptChangesFile::markOf(kept), changes.mid(0, 2));
        QByteArray bytes
            = testsupport::legacykept::appendedFile(KeptChangesFile::markOf(kept), changes);
        bytes.truncate(inItsLength ? whole.size() + 2 : bytes.size() - 1);
        QVERIFY(testsupport::legacykept::write(kept, bytes));

        testsupport::MessageCapture capture;
        auto db = open(path);
        QCOMPARE(countOf(capture.messages(QtWarningMsg), "refusing"), 0);
        QCOMPARE(countOf(capture.messages(QtWarningMsg), "was cut short"), 1);
        Holder holder(path);
        QCOMPARE(stored(holder), (QVariantList { output("first.mp4"), output("second.mp4") }));
        QCOMPARE(waitingBeside(path), 0);
        QVERIFY(QDir(m_dir.path()).entryList({ "*.unreadable-*" }).isEmpty());
    }

    // Two copies in one hold change one setting, one after the other, and the first keeps a
    // record after that. Ended both, the next start leaves the setting as the last change set
    // it; still running, so do the copies, even when the second finds the store free first.
    void runsAreMadeInTheOrderOfTheirChanges_data()
    {
        QTest::addColumn<bool>("ended");
        QTest::newRow("ended both") << true;
        QTest::newRow("both running") << false;
    }
    void runsAreMadeInTheOrderOfTheirChanges()
    {
        QFETCH(bool, ended);
        const QString path = newPath();
        open(path)->setConfigValue("language", "it");
        Holder holder(path);
        QVERIFY(holder.hold(Holder::Committer));
        auto first = startProgram(path, QString());
        QVERIFY(first);
        QCOMPARE(said(*first), QByteArray("started\n"));
        auto second = startProgram(path, QString());
        QVERIFY(second);
        QCOMPARE(said(*second), QByteArray("started\n"));
        first->write("set language es\n");
        QCOMPARE(said(*first), QByteArray("set\n"));
        second->write("set language de\n");
        QCOMPARE(said(*second), QByteArray("set\n"));
        first->write(QString("add %1\n").arg(output("later.mp4")).toUtf8());
        QCOMPARE(said(*first), QByteArray("kept\n"));
        if (ended) {
            QVERIFY(end(*first, SIGKILL));
            QVERIFY(end(*second, SIGKILL));
            holder.letGo();
        } else {
            ::kill(first->processId(), SIGSTOP);
            holder.letGo();
            // Until the second has found the store free and made what it may.
            QByteArray log;
            QTRY_VERIFY_WITH_TIMEOUT(
                (log += second->readAllStandardError()).contains("is free again"), 20000);
            ::kill(first->processId(), SIGCONT);
            QTRY_COMPARE_WITH_TIMEOUT(waitingBeside(path), 0, 30000);
            QVERIFY(end(*first, SIGTERM));
            QVERIFY(end(*second, SIGTERM));
        }

        auto db = open(path);
        QCOMPARE(db->configValue("language"), QString("de"));
        QCOMPARE(stored(holder), QVariantList { output("later.mp4") });
    }

    // A copy keeps a record, another a setting, then the first deletes the record, makes it all
    // while the other is stopped, and is killed. The record is made with the change to it,
    // never without, and the record is gone.
    void aRecordIsMadeWithTheChangesToIt()
    {
        const QString path = newPath();
        open(path);
        Holder holder(path);
        QVERIFY(holder.hold(Holder::Committer));
        auto first = startProgram(path, output("deleted.mp4"));
        QVERIFY(first);
        QCOMPARE(said(*first), QByteArray("kept\n"));
        auto second = startProgram(path, QString());
        QVERIFY(second);
        QCOMPARE(said(*second), QByteArray("started\n"));
        first->write("delete\n");
        QCOMPARE(said(*first), QByteArray("deleted\n"));
        ::kill(second->processId(), SIGSTOP);
        holder.letGo();
        QByteArray log;
        QTRY_VERIFY_WITH_TIMEOUT(
            (log += first->readAllStandardError()).contains("is free again"), 20000);
        QVERIFY(end(*first, SIGKILL));
        ::kill(second->processId(), SIGCONT);
        QTRY_COMPARE_WITH_TIMEOUT(waitingBeside(path), 0, 30000);
        QVERIFY(end(*second, SIGTERM));

        QCOMPARE(stored(holder), QVariantList());
    }

    // Two copies on one held store change it in turn: the first adds a record, the second sets
    // the language, the first deletes its record and sets the language again. However they end
    // or wait, and whatever their clocks say, the store ends as the last change left it, with
    // no record lost or made twice.
    void interleavedChangesEndAsTheLastLeftThem_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("killed both before the store is free") << "killed";
        QTest::newRow("both running when it is free") << "running";
        QTest::newRow("the last to change stopped meanwhile") << "stopped";
        QTest::newRow("the last to change a day behind") << "clock";
    }
    void interleavedChangesEndAsTheLastLeftThem()
    {
        QFETCH(QString, how);
        const QString faketime = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";
        if (how == "clock" && !QFileInfo::exists(faketime))
            QSKIP("libfaketime is not installed");
        const QString path = newPath();
        open(path)->setConfigValue("language", "it");
        Holder holder(path);
        QVERIFY(holder.hold(Holder::Committer));
        QProcessEnvironment behind;
        if (how == "clock") {
            behind.insert("LD_PRELOAD", faketime);
            behind.insert("FAKETIME", "-1d");
        }
        auto first = startProgram(path, output("added.mp4"), behind);
        QVERIFY(first);
        QCOMPARE(said(*first), QByteArray("kept\n"));
        auto second = startProgram(path, QString());
        QVERIFY(second);
        QCOMPARE(said(*second), QByteArray("started\n"));
        second->write("set language de\n");
        QCOMPARE(said(*second), QByteArray("set\n"));
        first->write("delete\n");
        QCOMPARE(said(*first), QByteArray("deleted\n"));
        first->write("set language es\n");
        QCOMPARE(said(*first), QByteArray("set\n"));

        if (how == "killed") {
            QVERIFY(end(*first, SIGKILL));
            QVERIFY(end(*second, SIGKILL));
            holder.letGo();
            QCOMPARE(open(path)->configValue("language"), QString("es"));
        } else {
            if (how == "stopped")
                ::kill(first->processId(), SIGSTOP);
            holder.letGo();
            // The other copy makes them all, without waiting for the stopped one.
            QTRY_COMPARE_WITH_TIMEOUT(waitingBeside(path), 0, 30000);
            QCOMPARE(holder.column("SELECT value FROM config WHERE param = 'language'"),
                QVariantList { "es" });
            if (how == "stopped")
                ::kill(first->processId(), SIGCONT);
            QVERIFY(end(*first, SIGTERM));
            QVERIFY(end(*second, SIGTERM));
        }
        QCOMPARE(holder.column("SELECT value FROM config WHERE param = 'language'"),
            QVariantList { "es" });
        QCOMPARE(stored(holder), QVariantList());
        QCOMPARE(waitingBeside(path), 0);
    }

    // A copy keeps a setting and is stopped; the store comes free and a new copy starts on it,
    // makes what the stopped copy kept and sets the language anew. The stopped copy goes on and
    // quits: the language stays the last one set.
    void aCopyStartingOnAFreeStoreMakesWhatAStoppedCopyKept()
    {
        const QString path = newPath();
        open(path)->setConfigValue("language", "it");
        Holder holder(path);
        QVERIFY(holder.hold(Holder::Committer));
        auto stopped = startProgram(path, QString());
        QVERIFY(stopped);
        QCOMPARE(said(*stopped), QByteArray("started\n"));
        stopped->write("set language es\n");
        QCOMPARE(said(*stopped), QByteArray("set\n"));
        ::kill(stopped->processId(), SIGSTOP);
        holder.letGo();

        auto db = open(path);
        QVERIFY(!db->isHeldElsewhere());
        QCOMPARE(db->configValue("language"), QString("es"));
        db->setConfigValue("language", "de");
        ::kill(stopped->processId(), SIGCONT);
        QVERIFY(end(*stopped, SIGTERM));
        QCOMPARE(holder.column("SELECT value FROM config WHERE param = 'language'"),
            QVariantList { "de" });
        QCOMPARE(waitingBeside(path), 0);
    }

    // A copy making what was kept is killed at a step of it: the next start finds all of it
    // made or none, and makes what is left, once.
    void aKillWhileMakingLeavesAllOrNone_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("said");
        QTest::newRow("after the first row") << 1 << "at row made";
        QTest::newRow("after the second row") << 2 << "at row made";
        QTest::newRow("after the last row") << 3 << "at row made";
        QTest::newRow("after deleting the rows") << 4 << "at rows deleted";
        QTest::newRow("before the commit") << 5 << "at to commit";
        QTest::newRow("after the commit") << 6 << "at committed";
    }
    void aKillWhileMakingLeavesAllOrNone()
    {
        QFETCH(int, step);
        QFETCH(QString, said);
        const QString path = newPath();
        open(path)->setConfigValue("language", "it");
        Holder holder(path);
        QVERIFY(holder.hold(Holder::Committer));
        auto earlier = startProgram(path, output("once.mp4"));
        QVERIFY(earlier);
        QCOMPARE(this->said(*earlier), QByteArray("kept\n"));
        QVERIFY(end(*earlier, SIGKILL));
        QProcessEnvironment killed;
        killed.insert(kProgramKilledAtStep, QString::number(step));
        auto maker = startProgram(path, QString(), killed);
        QVERIFY(maker);
        QCOMPARE(this->said(*maker), QByteArray("started\n"));
        holder.letGo();
        QCOMPARE(this->said(*maker), (said + "\n").toUtf8());
        QVERIFY(maker->waitForFinished(30000));
        QCOMPARE(maker->exitStatus(), QProcess::CrashExit);

        QCOMPARE(open(path)->configValue("language"), QString("fr"));
        QCOMPARE(stored(holder), QVariantList { output("once.mp4") });
        QCOMPARE(waitingBeside(path), 0);
    }

    // A copy can open no further file for a moment as a change is made while the store is
    // held: the change waits in memory and goes beside the store once it can, on the store's
    // own timer; killed after that, the next start has it.
    void aChangeOutlivesAMomentWithoutDescriptors()
    {
        const QString path = newPath();
        open(path);
        Holder holder(path);
        QVERIFY(holder.hold(Holder::Committer));
        auto program = startProgram(path, QString());
        QVERIFY(program);
        QCOMPARE(said(*program), QByteArray("started\n"));
        program->write("nofiles\n");
        QCOMPARE(said(*program), QByteArray("limited\n"));
        program->write(QString("add %1\n").arg(output("later.mp4")).toUtf8());
        QCOMPARE(said(*program), QByteArray("kept\n"));
        QByteArray log;
        QTRY_VERIFY_WITH_TIMEOUT(
            (log += program->readAllStandardError()).contains("they wait in memory"), 20000);
        program->write("files\n");
        QCOMPARE(said(*program), QByteArray("limited\n"));
        QTRY_VERIFY_WITH_TIMEOUT(
            (log += program->readAllStandardError()).contains("changes that waited in memory"),
            20000);
        QVERIFY(end(*program, SIGKILL));
        holder.letGo();
        open(path);
        QCOMPARE(stored(holder), QVariantList { output("later.mp4") });
    }

    // No descriptor is free for the file of pending changes as the store opens: the changes
    // made while it is held wait in memory until one is, then go beside the store on its
    // timer, and a later start has them.
    void pendingChangesOpenedOnceTheyCanBe()
    {
        const QString path = newPath();
        open(path)->setConfigValue("language", "de");
        QVERIFY(QFile::remove(PendingChanges::pathFor(path)));
        Holder holder(path);
        QVERIFY(holder.hold(Holder::Reader));
        // Every descriptor taken but one: the store's own connection takes that.
        rlimit before {};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &before), 0);
        int highest = 0;
        for (const QString &fd : QDir("/proc/self/fd").entryList(QDir::Files | QDir::System))
            highest = qMax(highest, fd.toInt());
        rlimit few = before;
        few.rlim_cur = rlim_t(highest + 64);
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &few), 0);
        QList<int> taken;
        const auto release = qScopeGuard([&] {
            for (const int fd : qAsConst(taken))
                ::close(fd);
            setrlimit(RLIMIT_NOFILE, &before);
        });
        for (int fd = 0; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            taken.append(fd);
        ::close(taken.takeLast());
        testsupport::MessageCapture capture;
        auto db = open(path);
        QVERIFY(!QFileInfo::exists(PendingChanges::pathFor(path)));
        db->setConfigValue("language", "fr");
        QVERIFY(db->isHeldElsewhere());
        QCOMPARE(countOf(capture.messages(QtWarningMsg), "there is no file for them"), 1);
        for (const int fd : qAsConst(taken))
            ::close(fd);
        taken.clear();
        QTRY_COMPARE_WITH_TIMEOUT(waitingBeside(path), 1, 20000);
        QVERIFY(db->isHeldElsewhere());
        db.reset();
        holder.letGo();
        QCOMPARE(open(path)->configValue("language"), QString("fr"));
        QCOMPARE(waitingBeside(path), 0);
    }

    // Far more files of earlier releases than the process may have open at once: every one is
    // taken, none set aside.
    void manyFilesOfEarlierReleasesAreAllTaken()
    {
        const QString path = newPath();
        open(path);
        rlimit before {};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &before), 0);
        rlimit usual = before;
        usual.rlim_cur = qMin<rlim_t>(before.rlim_max, 1024);
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &usual), 0);
        const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_NOFILE, &before); });
        const int count = 1500;
        for (int i = 0; i < count; ++i) {
            const QString kept = testsupport::legacykept::runPath(path, uniqueName().toLatin1());
            DatabaseChange add = addition(output(QString("made %1.mp4").arg(i)));
            add.order = i + 1;
            QVERIFY(testsupport::legacykept::write(kept,
                testsupport::legacykept::appendedFile(KeptChangesFile::markOf(kept), { add })));
        }
        open(path);
        Holder holder(path);
        QCOMPARE(holder.column("SELECT count(DISTINCT dest_path) FROM convert_history"),
            QVariantList { count });
        QCOMPARE(holder.column("SELECT count(*) FROM convert_history"), QVariantList { count });
        QCOMPARE(waitingBeside(path), 0);
        QVERIFY(QDir(m_dir.path()).entryList({ "*.unreadable-*" }).isEmpty());
    }

    // The files of earlier releases are taken one at a time, a large one's changes committed
    // and its file removed before the next is read: when the file of pending changes cannot
    // take the second, the first's changes are made and its file is gone, and the second waits,
    // with every file after it, for a start that has room for it.
    void earlierFilesAreTakenOneAtATime()
    {
        const QString path = newPath();
        open(path);
        const auto large = [this](const QString &name) {
            DatabaseChange add = addition(output(name));
            add.values[":note"] = QString(int(EarlierChanges::kBytesPerCommit), 'n');
            return add;
        };
        const QList<DatabaseChange> files[] { { keptAt(large("first.mp4"), 1) },
            { keptAt(large("second.mp4"), 2) }, { keptAt(addition(output("third.mp4")), 3) } };
        QStringList kept;
        for (const QList<DatabaseChange> &changes : files) {
            kept << testsupport::legacykept::runPath(path, uniqueName().toLatin1());
            QVERIFY(testsupport::legacykept::write(kept.last(),
                testsupport::legacykept::appendedFile(
                    KeptChangesFile::markOf(kept.last()), changes)));
        }
        {
            rlimit before {};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
            // Room for the rows of one of them, not of two.
            const rlimit small { rlim_t(EarlierChanges::kBytesPerCommit * 3 / 2), before.rlim_max };
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
            const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &before); });
            testsupport::MessageCapture capture;
            open(path);
            QCOMPARE(countOf(capture.messages(QtWarningMsg), "they stay where they are"), 1);
        }
        Holder holder(path);
        QCOMPARE(stored(holder), QVariantList { output("first.mp4") });
        QVERIFY(!QFileInfo::exists(kept[0]));
        QVERIFY(QFileInfo::exists(kept[1]));
        QVERIFY(QFileInfo::exists(kept[2]));

        open(path);
        QCOMPARE(stored(holder),
            (QVariantList { output("first.mp4"), output("second.mp4"), output("third.mp4") }));
        QCOMPARE(waitingBeside(path), 0);
        QVERIFY(QDir(m_dir.path()).entryList({ "*.unreadable-*" }).isEmpty());
    }

    // Two runs of an earlier release kept changes in turn in their files, one file at a time
    // taken: the store ends as the last change kept left it, a setting, a record's name or a
    // kind of record cleared, and a record one run added is changed by the other however early
    // that other began.
    void earlierFilesEndAsTheirChangesLeftThem_data()
    {
        QTest::addColumn<QList<DatabaseChange>>("first");
        QTest::addColumn<QList<DatabaseChange>>("second");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QVariantList>("records");
        // The file of the first run is named by it; a record it added goes by its numbers.
        const QByteArray first = kFirstRun;
        // Stored before either run: the record numbered 1.
        const QString before = output("stored.mp4");
        const QString added = output("added.mp4");
        QTest::newRow("a setting changed back by the run that began")
            << QList<DatabaseChange> { keptAt(setting("language", "es"), 1),
                   keptAt(setting("language", "fr"), 3) }
            << QList<DatabaseChange> { keptAt(setting("language", "de"), 2) } << "fr"
            << QVariantList { before };
        QTest::newRow("a setting changed last by the run that began later")
            << QList<DatabaseChange> { keptAt(setting("language", "es"), 1),
                   keptAt(setting("language", "fr"), 3) }
            << QList<DatabaseChange> { keptAt(setting("language", "de"), 2),
                   keptAt(setting("language", "it"), 4) }
            << "it" << QVariantList { before };
        QTest::newRow("a stored record renamed in turn")
            << QList<DatabaseChange> { keptAt(renaming(1, output("one.mp4")), 1),
                   keptAt(renaming(1, output("three.mp4")), 3) }
            << QList<DatabaseChange> { keptAt(renaming(1, output("two.mp4")), 2) } << ""
            << QVariantList { output("three.mp4") };
        QTest::newRow("a record renamed by a run that began earlier")
            << QList<DatabaseChange> { keptAt(addition(added), 2) }
            << QList<DatabaseChange> { keptAt(setting("language", "de"), 1),
                   keptAt(renaming(-1, output("renamed.mp4")), 3, first) }
            << "de" << QVariantList { output("renamed.mp4"), before };
        QTest::newRow("a record deleted by a run that began earlier")
            << QList<DatabaseChange> { keptAt(addition(added), 2) }
            << QList<DatabaseChange> { keptAt(setting("language", "de"), 1),
                   keptAt(removal(-1), 3, first) }
            << "de" << QVariantList { before };
        QTest::newRow("a kind cleared by a run that began earlier")
            << QList<DatabaseChange> { keptAt(addition(added), 2) }
            << QList<DatabaseChange> { keptAt(setting("language", "de"), 1),
                   keptAt(clearing("Merge"), 3) }
            << "de" << QVariantList { before };
        QTest::newRow("a record added after a kind was cleared")
            << QList<DatabaseChange> { keptAt(addition(added), 3) }
            << QList<DatabaseChange> { keptAt(setting("language", "de"), 1),
                   keptAt(clearing("Merge"), 2) }
            << "de" << QVariantList { added, before };
    }
    void earlierFilesEndAsTheirChangesLeftThem()
    {
        QFETCH(QList<DatabaseChange>, first);
        QFETCH(QList<DatabaseChange>, second);
        QFETCH(QString, language);
        QFETCH(QVariantList, records);
        const QString path = newPath();
        open(path)->addConvertHistory(record(Database::Convert, output("stored.mp4")));
        const QByteArray marks[] { kFirstRun, uniqueName().toLatin1() };
        QVERIFY(testsupport::legacykept::write(testsupport::legacykept::runPath(path, marks[0]),
            testsupport::legacykept::appendedFile(marks[0], first)));
        QVERIFY(testsupport::legacykept::write(testsupport::legacykept::runPath(path, marks[1]),
            testsupport::legacykept::appendedFile(marks[1], second)));

        auto db = open(path);
        Holder holder(path);
        if (!language.isEmpty())
            QCOMPARE(db->configValue("language"), language);
        QCOMPARE(stored(holder), records);
        QCOMPARE(waitingBeside(path), 0);
    }

    // Two copies of the program, each with a runtime folder of its own, run on one store while
    // another process holds it, and each keeps a record, in either order: killed both, the next
    // start has both records.
    void copiesKeepingAtOnceLoseNothing_data()
    {
        QTest::addColumn<bool>("firstKeepsFirst");
        QTest::newRow("the first to start keeps first") << true;
        QTest::newRow("the second to start keeps first") << false;
    }
    void copiesKeepingAtOnceLoseNothing()
    {
        QFETCH(bool, firstKeepsFirst);
        const QString path = newPath();
        open(path)->setConfigValue("language", "de");
        Holder holder(path);
        QVERIFY(holder.hold(Holder::Committer));
        auto first = startProgram(path, QString());
        QVERIFY(first);
        QCOMPARE(said(*first), QByteArray("started\n"));
        auto second = startProgram(path, QString());
        QVERIFY(second);
        QCOMPARE(said(*second), QByteArray("started\n"));
        for (QProcess *program : firstKeepsFirst
                ? QList<QProcess *> { first.get(), second.get() }
                : QList<QProcess *> { second.get(), first.get() }) {
            const QString name = program == first.get() ? "first.mp4" : "second.mp4";
            program->write(QString("add %1\n").arg(output(name)).toUtf8());
            QCOMPARE(said(*program), QByteArray("kept\n"));
        }
        QVERIFY(end(*first, SIGKILL));
        QVERIFY(end(*second, SIGKILL));
        holder.letGo();

        QCOMPARE(open(path)->convertHistory(Database::Merge).size(), 2);
        QCOMPARE(stored(holder), (QVariantList { output("first.mp4"), output("second.mp4") }));
        QCOMPARE(waitingBeside(path), 0);
        QCOMPARE(open(path)->convertHistory(Database::Merge).size(), 2);
    }

    // An earlier run ended with a record kept; two copies start while the store is still held.
    // One of them goes on first (the other is stopped) and makes what it keeps, a later hold's
    // change of its own included; then the other goes on. Every record is in the store once,
    // and a further start adds nothing.
    void copiesStartingOnAnEarlierRunsChangesMakeThemOnce_data()
    {
        QTest::addColumn<bool>("firstGoesOnFirst");
        QTest::newRow("the first to start goes on first") << true;
        QTest::newRow("the second to start goes on first") << false;
    }
    void copiesStartingOnAnEarlierRunsChangesMakeThemOnce()
    {
        QFETCH(bool, firstGoesOnFirst);
        const QString path = newPath();
        open(path)->setConfigValue("language", "de");
        Holder holder(path);
        QVERIFY(holder.hold(Holder::Committer));
        auto earlier = startProgram(path, output("earlier.mp4"));
        QVERIFY(earlier);
        QCOMPARE(said(*earlier), QByteArray("kept\n"));
        QVERIFY(end(*earlier, SIGKILL));

        auto first = startProgram(path, output("first.mp4"));
        QVERIFY(first);
        QCOMPARE(said(*first), QByteArray("kept\n"));
        auto second = startProgram(path, output("second.mp4"));
        QVERIFY(second);
        QCOMPARE(said(*second), QByteArray("kept\n"));
        QProcess &goesOn = firstGoesOnFirst ? *first : *second;
        QProcess &waits = firstGoesOnFirst ? *second : *first;
        ::kill(waits.processId(), SIGSTOP);
        holder.letGo();
        const QString own = firstGoesOnFirst ? output("first.mp4") : output("second.mp4");
        QTRY_VERIFY_WITH_TIMEOUT(stored(holder).contains(own), 30000);
        QVERIFY(holder.hold(Holder::Committer));
        goesOn.write(QString("add %1\n").arg(output("later.mp4")).toUtf8());
        QCOMPARE(said(goesOn), QByteArray("kept\n"));
        holder.letGo();
        QTRY_VERIFY_WITH_TIMEOUT(stored(holder).contains(output("later.mp4")), 30000);

        ::kill(waits.processId(), SIGCONT);
        const QVariantList all { output("earlier.mp4"), output("first.mp4"), output("later.mp4"),
            output("second.mp4") };
        QTRY_COMPARE_WITH_TIMEOUT(stored(holder), all, 30000);
        // Time for a copy that would make the earlier run's record again to do so.
        QTest::qWait(2500);
        QVERIFY(end(*first, SIGTERM));
        QVERIFY(end(*second, SIGTERM));
        QCOMPARE(stored(holder), all);
        QCOMPARE(waitingBeside(path), 0);
        open(path);
        QCOMPARE(stored(holder), all);
    }

    // Kept changes that cannot all be taken as this user's own and as the program writes them
    // are refused whole, said, and put aside where they do not stand in the way of the next
    // ones; none of them is made.
    void damagedKeptChangesAreRefusedWhole_data()
    {
        // The change written down after a good one, and what else befalls the file.
        QTest::addColumn<DatabaseChange>("bad");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("because");
        const DatabaseChange added = addition(output("bad.mp4"));
        const auto with = [&added](const QString &parameter, const QVariant &value) {
            DatabaseChange change = added;
            change.values.insert(parameter, value);
            return change;
        };
        const auto setting = [](const QString &key, const QString &value) {
            return DatabaseChange { DatabaseChange::SetConfig, 0,
                { { ":key", key }, { ":value", value } } };
        };
        const QString damaged = "as damaged";
        QTest::newRow("not kept changes") << added << "other" << damaged;
        QTest::newRow("cut short") << added << "cut" << damaged;
        QTest::newRow("too large") << added << "large"
                                   << "as larger than";
        QTest::newRow("a value no statement binds") << with(":extra", "1") << ""
                                                    << "are not those its statement binds";
        DatabaseChange unknownKind = added;
        unknownKind.kind = DatabaseChange::Kind(77);
        QTest::newRow("a kind of change there is not") << unknownKind << ""
                                                       << "no change of kind 77";

        // Which value of which change is said, so that whoever looks into the file finds it.
        struct Value
        {
            const char *row;
            QString parameter;
            QVariant value;
        };
        const QList<Value> values {
            { "a text as a picture", ":thumbnail", QString("picture") },
            { "a picture that is no PNG", ":thumbnail", QByteArray("GIF89a") },
            { "a picture past the bytes any may have", ":thumbnail",
                QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(int(kStoredPictureBytes), '\0') },
            { "a date that is no day", ":date", "2026-02-30" },
            { "a date in another form", ":date", "14.12.2026" },
            { "a date as a number", ":date", qint64(20261214) },
            { "a length as a text", ":duration", "12" },
            { "a type there is not", ":convert_type", "Rip" },
            { "a type by its class", ":convert_type", "Database::Merge" },
            { "a path as bytes", ":dest_path", QByteArray("/out/x.mp4") },
            { "a size over lines", ":resolution", "1920*1080\nNone" },
        };
        for (const Value &bad : values) {
            const QString because = QString("change 2 of run 1: %1 holds a %2")
                                        .arg(bad.parameter, bad.value.typeName());
            QTest::newRow(bad.row) << with(bad.parameter, bad.value) << "" << because;
        }

        const QList<QPair<QString, QString>> settings {
            { "wallpaper", "sea" }, // never written
            { "dbversion", "1" }, // the schema's version
            { "keptChangesMade", "run" }, // the store's own mark
            { "hwacc_", "h264_qsv" }, // a codec setting without its codec
            { "enalbe_hardware_acceleration", "yes" }, // a switch in another form
            { "av_enhancer_mode", "one" }, // a number in another form
            // Settings the program only reads: where it sends its requests and with what key.
            { "remote_config_base_url", "http://127.0.0.1:9" },
            { "remote_config_key", "00112233445566778899aabbccddeeff" },
            { "ga_collector_url", "http://127.0.0.1:9" },
            { "firstIntallTime", "2026-02-30 08:00:00" }, // a time that is no time
        };
        for (const auto &[key, value] : settings) {
            const QString because = "change 2 of run 1: the setting " + key + " is not one";
            QTest::newRow(qPrintable("setting " + key + " = " + value))
                << setting(key, value) << "" << because;
        }
        const DatabaseChange bytes { DatabaseChange::SetConfig, 0,
            { { ":key", "language" }, { ":value", QByteArray("fr") } } };
        QTest::newRow("a setting as bytes") << bytes << ""
                                            << ":value holds a QByteArray";

        const QString notOwn = "as not this user's alone";
        QTest::newRow("others may write it") << added << "mode 666" << notOwn;
        QTest::newRow("its group may write it") << added << "mode 620" << notOwn;
        QTest::newRow("another user's") << added << "owner" << notOwn;
        QTest::newRow("a link in its place") << added << "link"
                                             << "cannot be opened as a file of their own";

        // A run's file of appended changes, as the last release wrote them.
        QTest::newRow("run: a kind of change there is not") << unknownKind << "run"
                                                            << "no change of kind 77";
        QTest::newRow("run: a text as a picture") << with(":thumbnail", QString("picture")) << "run"
                                                  << ":thumbnail holds a QString";
        QTest::newRow("run: a setting never written") << setting("wallpaper", "sea") << "run"
                                                      << "the setting wallpaper is not one";
        // Values of a type the program never writes, with counts no file of its size holds.
        QTest::newRow("run: a list of 2^31-1 values")
            << with(":note", QVariantList { QVariant(1) }) << "run count"
            << "refusing";
        QTest::newRow("run: a polygon of 2^31-1 points")
            << with(":note", QVariant::fromValue(QPolygon(QVector<QPoint> { QPoint(1, 2) })))
            << "run count"
            << "refusing";
        QTest::newRow("run: a record length no writer writes") << added << "run length"
                                                               << "refusing";
    }
    void damagedKeptChangesAreRefusedWhole()
    {
        QFETCH(DatabaseChange, bad);
        QFETCH(QString, damage);
        QFETCH(QString, because);
        if (damage == "owner" && ::geteuid() != 0)
            QSKIP("only an administrator can give a file to another user");
        const QString path = newPath();
        open(path);
        const bool run = damage.startsWith("run");
        const QString kept = run ? testsupport::legacykept::runPath(path, uniqueName().toLatin1())
                                 : testsupport::legacykept::wholePath(path);
        const QString written = damage == "link" ? m_dir.filePath(uniqueName()) : kept;
        if (run) {
            DatabaseChange good = addition(output("good.mp4"));
            good.order = 1;
            DatabaseChange last = bad;
            last.order = 2;
            QByteArray bytes = testsupport::legacykept::appendedFile(
                KeptChangesFile::markOf(kept), { good, last });
            if (damage == "run count") {
                // The one-element list or polygon, claiming 2^31-1 elements: found by its type,
                // its null flag and its count, which the element's own bytes may also end like.
                QByteArray one;
                QDataStream head(&one, QIODevice::WriteOnly);
                head << quint32(bad.values.value(":note").userType()) << qint8(0) << quint32(1);
                const int at = bytes.lastIndexOf(one);
                QVERIFY(at > 0);
                bytes.replace(at + 5, 4, QByteArray::fromHex("7fffffff"));
            } else if (damage == "run length") {
                bytes += QByteArray::fromHex("80000000") + QByteArray(64, '\0');
            }
            QVERIFY(testsupport::legacykept::write(written, bytes));
        } else {
            QVERIFY(testsupport::legacykept::write(written,
                testsupport::legacykept::wholeFile(
                    { { "run", { addition(output("good.mp4")), bad } } })));
        }
        QFile file(kept);
        if (damage == "other") {
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("SQLite format 3");
            file.close();
        } else if (damage == "cut") {
            QVERIFY(file.resize(file.size() / 2));
        } else if (damage == "large") {
            QVERIFY(file.resize(KeptChangesFile::kMaxBytes + 1));
        } else if (damage.startsWith("mode ")) {
            QCOMPARE(
                ::chmod(QFile::encodeName(kept).constData(), damage.mid(5).toUInt(nullptr, 8)), 0);
        } else if (damage == "owner") {
            const struct passwd *nobody = ::getpwnam("nobody");
            QVERIFY(nobody);
            QCOMPARE(
                ::chown(QFile::encodeName(kept).constData(), nobody->pw_uid, nobody->pw_gid), 0);
        } else if (damage == "link") {
            QVERIFY(QFile::link(written, kept));
        }

        testsupport::MessageCapture capture;
        auto db = open(path);
        const QStringList warnings = capture.messages(QtWarningMsg);
        QCOMPARE(countOf(warnings, "refusing the kept changes"), 1);
        QCOMPARE(countOf(warnings, because), 1);
        QVERIFY(db->convertHistory(Database::Merge).isEmpty());
        if (bad.kind == DatabaseChange::SetConfig) {
            const QString key = bad.values.value(":key").toString();
            QVERIFY(db->configValue(key) != bad.values.value(":value").toString());
        }
        QCOMPARE(db->dbVersion(), 3);
        QVERIFY(!QFileInfo::exists(kept) && !QFileInfo(kept).isSymLink());
        QCOMPARE(QDir(m_dir.path())
                     .entryList({ QFileInfo(kept).fileName() + ".unreadable-*" },
                         QDir::Files | QDir::System)
                     .size(),
            1);
    }

    // A file of pending changes that is not the program's own, or holds a row that is not in
    // the program's forms, is set aside whole and said; none of it is made, the store is left as
    // it was, and a fresh file takes the changes from then on.
    void untrustedPendingChangesAreSetAsideWhole_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("sql");
        QTest::newRow("no database") << "garbage"
                                     << "";
        QTest::newRow("cut short") << "cut"
                                   << "";
        QTest::newRow("a folder in its place") << "folder"
                                               << "";
        QTest::newRow("another user's") << "owner"
                                        << "";
        QTest::newRow("a table of another making") << "sql"
                                                   << "CREATE TABLE extra(x)";
        QTest::newRow("a trigger")
            << "sql"
            << "CREATE TRIGGER t AFTER DELETE ON changes BEGIN SELECT 1; END";
        QTest::newRow("a column more") << "sql"
                                       << "ALTER TABLE changes ADD COLUMN extra TEXT";
        QTest::newRow("in another journal mode") << "sql"
                                                 << "PRAGMA journal_mode = WAL";
        QTest::newRow("its texts in UTF-16") << "utf-16"
                                             << "";
        QTest::newRow("its key counter at the end")
            << "sql"
            << "UPDATE sqlite_sequence SET seq = 9223372036854775807";
        QTest::newRow("a view of a megabyte")
            << "sql" << QString("CREATE VIEW v AS SELECT '%1'").arg(QString(1 << 20, 'v'));
        // A link to anything but a regular file of the user's own.
        for (const char *what : { "nowhere", "a folder", "a FIFO" })
            QTest::newRow(qPrintable(QString("a link to %1 in its place").arg(what)))
                << QString("link to %1").arg(what) << "";
        // Hundreds of megabytes to unpack in a few, that a list showing it would freeze on.
        testsupport::CraftedPng bomb;
        bomb.width = kStoredPictureLimit.width();
        bomb.height = kStoredPictureLimit.height();
        bomb.colourType = 6; // with alpha
        bomb.depth = 8;
        bomb.unpackedBytes = 512 << 20;
        const QString bombHex = QString::fromLatin1(bomb.bytes().toHex());
        const QList<QPair<const char *, QString>> rows {
            { "a picture unpacking to hundreds of megabytes", "thumbnail = x'" + bombHex + "'" },
            { "a text as a picture", "thumbnail = 'picture'" },
            { "a picture that is no PNG", "thumbnail = x'474946383961'" },
            { "a picture too large to read", "thumbnail = zeroblob(20000000)" },
            { "a note too long to read", "note = printf('%.*c', 20000000, 'n')" },
            { "a date that is no day", "date = '2026-02-30'" },
            { "a date as a number", "date = 20261214" },
            { "a length as a text", "duration = 'twelve'" },
            { "a length as a fraction", "duration = 1.5" },
            { "a type there is not", "convert_type = 'Rip'" },
            { "a path as bytes", "dest_path = x'2f6f7574'" },
            { "a size over lines", "resolution = '1920*1080' || char(10) || 'None'" },
            { "a value its kind does not bind", "param = 'language'" },
            { "a kind there is not", "kind = 77" },
            { "a record named by an add", "record_key = 1" },
            { "a key that is no number", "kind = 'add'" },
            { "a setting never written",
                "kind = 4, date = NULL, src_path = NULL, dest_path = "
                "NULL, convert_type = NULL, resolution = NULL, duration "
                "= NULL, thumbnail = NULL, note = NULL, param = "
                "'wallpaper', value = 'sea'" },
            { "a store setting",
                "kind = 4, date = NULL, src_path = NULL, dest_path = NULL, "
                "convert_type = NULL, resolution = NULL, duration = NULL, "
                "thumbnail = NULL, note = NULL, param = 'dbversion', value = "
                "'1'" },
        };
        for (const auto &[row, change] : rows)
            QTest::newRow(row) << "row"
                               << QString("UPDATE changes SET %1 WHERE seq = "
                                          "(SELECT max(seq) FROM changes)")
                                      .arg(change);
    }
    void untrustedPendingChangesAreSetAsideWhole()
    {
        QFETCH(QString, damage);
        QFETCH(QString, sql);
        if (damage == "owner" && ::geteuid() != 0)
            QSKIP("only an administrator can give a file to another user");
        const QString path = newPath();
        const QString pending = PendingChanges::pathFor(path);
        open(path)->setConfigValue("language", "de");
        // The changes a copy ended while the store was held left: a setting and two records.
        QVERIFY(QFile::remove(pending));
        QVERIFY(QFile::copy(pendingTemplate(), pending));
        QCOMPARE(waitingBeside(path), 3);
        const QByteArray path8 = QFile::encodeName(pending);
        if (damage == "garbage") {
            QFile file(pending);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(8192, 'x'));
        } else if (damage == "cut") {
            QVERIFY(QFile(pending).resize(QFileInfo(pending).size() / 2));
        } else if (damage.startsWith("link to ")) {
            const QString elsewhere = m_dir.filePath(uniqueName());
            if (damage == "link to a folder")
                QVERIFY(QDir().mkdir(elsewhere));
            else if (damage == "link to a FIFO")
                QCOMPARE(::mkfifo(QFile::encodeName(elsewhere).constData(), 0600), 0);
            QVERIFY(QFile::remove(pending));
            QVERIFY(QFile::link(elsewhere, pending));
        } else if (damage == "folder") {
            QVERIFY(QFile::remove(pending));
            QVERIFY(QDir().mkdir(pending));
        } else if (damage.startsWith("mode ")) {
            QCOMPARE(::chmod(path8.constData(), damage.mid(5).toUInt(nullptr, 8)), 0);
        } else if (damage == "owner") {
            const struct passwd *nobody = ::getpwnam("nobody");
            QVERIFY(nobody);
            QCOMPARE(::chown(path8.constData(), nobody->pw_uid, nobody->pw_gid), 0);
        } else if (damage == "utf-16") {
            // The same tables and rows, made anew in a file whose texts are in UTF-16.
            const QString remade = m_dir.filePath(uniqueName());
            {
                Holder from(pending);
                Holder to(remade);
                QVERIFY(to.exec("PRAGMA encoding = 'UTF-16le'"));
                for (const QVariant &table : from.column("SELECT sql FROM sqlite_master WHERE "
                                                         "type = 'table' AND name != "
                                                         "'sqlite_sequence'"))
                    QVERIFY(to.exec(table.toString()));
                // Each row as a statement of literals, which the other encoding reads alike.
                for (const QVariant &insert : from.column(
                         "SELECT 'INSERT INTO changes VALUES (' || quote(seq) || ',' || "
                         "quote(kind) || ',' || quote(record_id) || ',' || quote(record_key) || "
                         "',' || quote(date) || ',' || quote(src_path) || ',' || quote(dest_path) "
                         "|| ',' || quote(convert_type) || ',' || quote(resolution) || ',' || "
                         "quote(duration) || ',' || quote(thumbnail) || ',' || quote(note) || ',' "
                         "|| quote(param) || ',' || quote(value) || ')' FROM changes"))
                    QVERIFY(to.exec(insert.toString()));
                QCOMPARE(to.column("PRAGMA encoding").value(0).toString(), QString("UTF-16le"));
                QCOMPARE(to.column("SELECT count(*) FROM changes").value(0).toInt(), 3);
            }
            QVERIFY(QFile::remove(pending));
            QVERIFY(QFile::rename(remade, pending));
        } else {
            Holder crafter(pending);
            QVERIFY2(crafter.exec(sql), qPrintable(sql));
        }

        testsupport::MessageCapture capture;
        auto db = open(path);
        QCOMPARE(
            countOf(capture.messages(QtWarningMsg), "set the changes kept beside the store aside"),
            1);
        QVERIFY(db->convertHistory(Database::Merge).isEmpty());
        QCOMPARE(db->configValue("language"), QString("de"));
        QCOMPARE(db->dbVersion(), 3);
        QStringList aside = QDir(m_dir.path())
                                .entryList({ QFileInfo(pending).fileName() + ".unreadable-*" },
                                    QDir::AllEntries | QDir::System);
        aside.erase(std::remove_if(aside.begin(), aside.end(),
                        [](const QString &name) {
                            return name.endsWith("-journal") || name.endsWith("-wal")
                                || name.endsWith("-shm");
                        }),
            aside.end());
        QCOMPARE(aside.size(), 1);
        for (const char *side : { "-journal", "-wal", "-shm" })
            QVERIFY(!QFileInfo(pending + side).isSymLink() && !QFileInfo(pending + side).isDir());
        // A fresh one, the program's own, takes what is kept from now on.
        QFileInfo fresh(pending);
        QVERIFY(fresh.isFile() && !fresh.isSymLink());
        QCOMPARE(
            fresh.permissions() & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
        QCOMPARE(waitingBeside(path), 0);
        // Its keys go on past those of the file it replaces, which a copy may still know.
        Holder template_(pendingTemplate());
        Holder freshKeys(pending);
        QVERIFY(freshKeys.column("SELECT seq FROM sqlite_sequence").value(0).toLongLong()
            > template_.column("SELECT max(seq) FROM changes").value(0).toLongLong());
    }

    // A file of the pending changes that cannot be reached at the start, for want of a
    // descriptor, memory or a working disk, is no worse for it: it stays where it is with every
    // row, the session's writes wait behind them without the store taken as held, and all are
    // made as soon as the file can be read again.
    void aPendingFileOutOfReachForAMomentStaysWhereItIs_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("code");
        QTest::newRow("it cannot be opened") << "" << SQLITE_CANTOPEN;
        QTest::newRow("an I/O error") << "" << SQLITE_IOERR;
        QTest::newRow("no memory") << "" << SQLITE_NOMEM;
        // The rows are read; making them fails as their deletion cannot be journalled.
        QTest::newRow("its journal cannot be made") << "-journal" << SQLITE_CANTOPEN;
        QTest::newRow("an I/O error on its journal") << "-journal" << SQLITE_IOERR;
    }
    void aPendingFileOutOfReachForAMomentStaysWhereItIs()
    {
        QFETCH(QString, file);
        QFETCH(int, code);
        const QString path = newPath();
        const QString pending = PendingChanges::pathFor(path);
        open(path)->setConfigValue("language", "de");
        QVERIFY(QFile::remove(pending));
        QVERIFY(QFile::copy(pendingTemplate(), pending));
        const auto reachable = qScopeGuard([] { SqliteFileGuard::failOpensOf(QString(), 0); });
        SqliteFileGuard::failOpensOf(pending + file, code);

        testsupport::MessageCapture capture;
        auto db = open(path);
        QVERIFY(!db->isHeldElsewhere());
        QCOMPARE(countOf(capture.messages(QtWarningMsg), "aside"), 0);
        QVERIFY(QDir(m_dir.path())
                    .entryList({ QFileInfo(pending).fileName() + ".unreadable-*" },
                        QDir::AllEntries | QDir::System)
                    .isEmpty());
        QSignalSpy added(db.get(), &Database::sConvertHistoryItemAdded);
        db->addConvertHistory(record(Database::Merge, output("meanwhile.mp4")));
        QVERIFY(added.first().first().value<Database::ConvertHistoryItem>().id < 0);
        QVERIFY(!db->isHeldElsewhere());

        SqliteFileGuard::failOpensOf(QString(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(db->convertHistory(Database::Merge).size(), 3, 30000);
        QCOMPARE(db->configValue("language"), QString("fr"));
        QCOMPARE(waitingBeside(path), 0);
    }

    // A copy quits with changes kept while the store was held; the next start finds the store
    // free but the pending changes out of reach for a moment, and the user changes the same
    // things meanwhile: each change is made after the older ones, and what is read meanwhile is
    // the newest.
    void aChangeMadeWhileOlderOnesWaitGoesInAfterThem_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("records");
        for (const char *file : { "", "-journal" }) {
            const QString what = *file ? "its journal" : "the file";
            QTest::addRow("a setting, %s out of reach", qPrintable(what))
                << file << "setting"
                << "es" << QStringList { "kept.mp4", "older.mp4" };
            QTest::addRow("a re-pointed record, %s out of reach", qPrintable(what))
                << file << "re-point"
                << "fr" << QStringList { "kept.mp4", "newer.mp4" };
            QTest::addRow("the history cleared, %s out of reach", qPrintable(what))
                << file << "clear"
                << "fr" << QStringList();
        }
    }
    void aChangeMadeWhileOlderOnesWaitGoesInAfterThem()
    {
        QFETCH(QString, file);
        QFETCH(QString, change);
        QFETCH(QString, language);
        QFETCH(QStringList, records);
        const QString path = newPath();
        int id = 0;
        {
            auto db = open(path);
            QSignalSpy spy(db.get(), &Database::sConvertHistoryItemAdded);
            db->setConfigValue("language", "de");
            db->addConvertHistory(record(Database::Merge, output("first.mp4")));
            id = spy.first().first().value<Database::ConvertHistoryItem>().id;
        }
        Holder holder(path);
        QVERIFY(holder.hold(Holder::Committer));
        {
            auto older = open(path);
            older->setConfigValue("language", "fr");
            older->updateDestPath(id, output("older.mp4"));
            older->addConvertHistory(record(Database::Merge, output("kept.mp4")));
        }
        holder.letGo();
        QCOMPARE(waitingBeside(path), 3);
        const auto reachable = qScopeGuard([] { SqliteFileGuard::failOpensOf(QString(), 0); });
        SqliteFileGuard::failOpensOf(PendingChanges::pathFor(path) + file, SQLITE_CANTOPEN);

        auto db = open(path);
        if (change == "setting") {
            db->setConfigValue("language", "es");
            QCOMPARE(db->configValue("language"), QString("es"));
        } else if (change == "re-point") {
            db->updateDestPath(id, output("newer.mp4"));
        } else {
            db->clearConvertHistory(Database::Merge);
        }
        QVERIFY(!db->isHeldElsewhere());

        SqliteFileGuard::failOpensOf(QString(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(waitingBeside(path), 0, 30000);
        QVariantList outputs;
        for (const QString &name : records)
            outputs << output(name);
        QTRY_COMPARE_WITH_TIMEOUT(stored(holder), outputs, 30000);
        QCOMPARE(holder.column("SELECT value FROM config WHERE param = 'language'"),
            QVariantList { language });
        QCOMPARE(db->configValue("language"), language);
    }

    // A copy is making the rows kept while the store was held as another starts and the user
    // makes changes in it: each waits for that make at most, and lands once it is done.
    void aChangeMadeWhileAnotherCopyMakesRowsWaitsOnlyForIt()
    {
        const QString path = newPath();
        open(path)->setConfigValue("language", "de");
        Holder holder(path);
        QVERIFY(holder.hold(Holder::Committer));
        QProcessEnvironment stops;
        stops.insert(kProgramStoppedMaking, "1");
        auto maker = startProgram(path, output("made.mp4"), stops);
        QVERIFY(maker);
        QCOMPARE(said(*maker), QByteArray("kept\n"));
        holder.letGo();
        QCOMPARE(said(*maker), QByteArray("at row made\n"));

        // The start and the first change may each wait the while a make may take; those after
        // them know the make goes on.
        auto db = open(path);
        db->setConfigValue("language", "es");
        QVERIFY(db->isHeldElsewhere());
        const int waits = SqliteFileGuard::waitsForLocks();
        db->addConvertHistory(record(Database::Merge, output("meanwhile.mp4")));
        db->setConfigValue("language", "it");
        db->addConvertHistory(record(Database::Merge, output("later.mp4")));
        QCOMPARE(SqliteFileGuard::waitsForLocks(), waits);
        QCOMPARE(db->configValue("language"), QString("it"));

        // Quitting while the make goes on, the changes wait for it longer than any statement
        // waits and are kept beside the store. The make goes on once the quit has waited past
        // that, by SQLite's own count of its sleeps.
        const qint64 sleptBefore = SqliteFileGuard::sleptForLocksUs();
        const qint64 makerPid = maker->processId();
        std::atomic<bool> quit { false };
        std::thread resume([&] {
            while (!quit && SqliteFileGuard::sleptForLocksUs() - sleptBefore < 4000000)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ::kill(pid_t(makerPid), SIGCONT);
        });
        db.reset();
        quit = true;
        resume.join();
        QTRY_COMPARE_WITH_TIMEOUT(stored(holder),
            QVariantList({ output("later.mp4"), output("made.mp4"), output("meanwhile.mp4") }),
            30000);
        QTRY_COMPARE_WITH_TIMEOUT(waitingBeside(path), 0, 30000);
        QCOMPARE(holder.column("SELECT value FROM config WHERE param = 'language'"),
            QVariantList { "it" });
        QVERIFY(end(*maker, SIGTERM));
    }

    // Rows that wait beside a free store are made at the start whatever lies beside them that
    // is not theirs, and a file of the user's own that only lost its write permission is the
    // user's still.
    void pendingRowsBesideAFreeStoreAreMade_data()
    {
        QTest::addColumn<QString>("beside");
        QTest::newRow("the file only to be read") << "mode 400";
        QTest::newRow("the file with no right at all") << "mode 000";
        QTest::newRow("the file only to be written") << "mode 200";
        QTest::newRow("a log of nobody's") << "-wal";
        QTest::newRow("an index of nobody's") << "-shm";
        QTest::newRow("a note of 9 MB kept before") << "note";
        QTest::newRow("another database's journal") << "journal";
        // The user's own, where a copy or a restore left others the right to write it.
        QTest::newRow("others may write it") << "mode 666";
        QTest::newRow("its group may write it") << "mode 660";
        QTest::newRow("its group may write but not read it") << "mode 620";
        // As a dotfile manager lays it out: SQLite keeps its journal beside the file named.
        QTest::newRow("a link to a file of the user's own in its place") << "link";
        QTest::newRow("a link to it, its journal a FIFO beside the file named")
            << "link, -journal fifo";
        // No file of the user's own beside it: moved aside alone.
        for (const char *side : { "-journal", "-wal", "-shm" }) {
            for (const char *what : { "fifo", "link nowhere", "link", "folder" })
                QTest::newRow(qPrintable(QString("%1 as a %2").arg(side, what)))
                    << QString("%1 %2").arg(side, what);
        }
        QTest::newRow("-journal as a link to the store") << "-journal link to the store";
        QTest::newRow("-journal as a link to a device") << "-journal link to a device";
        QTest::newRow("-journal as a socket") << "-journal socket";
    }
    void pendingRowsBesideAFreeStoreAreMade()
    {
        QFETCH(QString, beside);
        const QString path = newPath();
        const QString pending = PendingChanges::pathFor(path);
        open(path)->setConfigValue("language", "de");
        QVERIFY(QFile::remove(pending));
        QVERIFY(QFile::copy(pendingTemplate(), pending));
        QString place = pending;
        if (beside.startsWith("link")) {
            place = m_dir.filePath(uniqueName() + "/pending");
            QVERIFY(QDir().mkpath(QFileInfo(place).path()));
            QVERIFY(QFile::rename(pending, place));
            QVERIFY(QFile::link(place, pending));
        }
        if (beside.startsWith("mode ")) {
            QCOMPARE(
                ::chmod(QFile::encodeName(pending).constData(), beside.mid(5).toUInt(nullptr, 8)),
                0);
        } else if (beside.contains(" ")) {
            const QStringList parts = beside.mid(beside.indexOf('-')).split(' ');
            const QString side = place + parts.at(0);
            const QByteArray side8 = QFile::encodeName(side);
            const QString what = parts.mid(1).join(' ');
            if (what == "fifo") {
                QCOMPARE(::mkfifo(side8.constData(), 0600), 0);
            } else if (what == "link nowhere") {
                QVERIFY(QFile::link(m_dir.filePath(uniqueName()), side));
            } else if (what == "link") {
                QVERIFY(QFile::link(pendingTemplate(), side));
            } else if (what == "link to the store") {
                QVERIFY(QFile::link(path, side));
            } else if (what == "link to a device") {
                QVERIFY(QFile::link("/dev/null", side));
            } else if (what == "socket") {
                const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                QVERIFY(fd >= 0);
                sockaddr_un address {};
                address.sun_family = AF_UNIX;
                QVERIFY(side8.size() < int(sizeof address.sun_path));
                std::strcpy(address.sun_path, side8.constData());
                QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
                ::close(fd);
            } else {
                QVERIFY(QDir().mkdir(side));
            }
        } else if (beside == "journal") {
            // As a writer killed inside its write leaves it beside its own file.
            const QString other = m_dir.filePath(uniqueName());
            Holder writer(other);
            QVERIFY(writer.exec("CREATE TABLE other(x)"));
            QVERIFY(writer.exec("INSERT INTO other VALUES (randomblob(20000))"));
            // A cache too small for the write has it sync its journal, valid from then on.
            QVERIFY(writer.exec("PRAGMA cache_size = 1"));
            QVERIFY(writer.exec("BEGIN IMMEDIATE"));
            QVERIFY(writer.exec("UPDATE other SET x = randomblob(60000)"));
            QVERIFY(QFile::copy(other + "-journal", pending + "-journal"));
            QVERIFY(writer.exec("ROLLBACK"));
        } else if (beside == "note") {
            Holder crafter(pending);
            QVERIFY(crafter.exec("UPDATE changes SET note = printf('%.*c', 9000000, 'n') WHERE "
                                 "seq = (SELECT max(seq) FROM changes)"));
        } else if (beside != "link") {
            QFile side(pending + beside);
            QVERIFY(side.open(QIODevice::WriteOnly));
            side.write(QByteArray(40000, 'w'));
        }

        testsupport::MessageCapture capture;
        auto db = open(path);
        QVERIFY(!db->isHeldElsewhere());
        QCOMPARE(countOf(capture.messages(QtWarningMsg), "set the changes kept beside"), 0);
        QCOMPARE(db->convertHistory(Database::Merge).size(), 2);
        QCOMPARE(db->configValue("language"), QString("fr"));
        QCOMPARE(waitingBeside(path), 0);
        // The user's alone to read and write, through the link where there is one.
        QCOMPARE(QFileInfo(pending).isSymLink(), beside.startsWith("link"));
        QCOMPARE(QFileInfo(pending).permissions()
                & (QFile::ReadOwner | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
            QFile::ReadOwner | QFile::WriteOwner);
        for (const QString &beside : { pending, place }) {
            for (const char *side : { "-journal", "-wal", "-shm" })
                QVERIFY(!QFileInfo::exists(beside + side) && !QFileInfo(beside + side).isSymLink());
        }
        // The file itself stays where it is.
        QCOMPARE(QDir(QFileInfo(pending).path())
                     .entryList({ QFileInfo(pending).fileName() + ".unreadable-*" },
                         QDir::AllEntries | QDir::System),
            QStringList());
    }

    // The journal a killed write left beside the pending changes is played back into a trial
    // copy of the file before SQLite plays it back into the file itself. Where that copy cannot
    // be made, it is not made again on each try until the file, its journal or the room beside
    // them changed; a disk without room for it is said as that, and nothing is set aside.
    void aTrialOfAJournalIsMadeOnceUntilSomethingChanges_data()
    {
        QTest::addColumn<QString>("hindrance");
        QTest::addColumn<int>("trialsMeanwhile");
        QTest::addColumn<QString>("said");
        QTest::newRow("the copy cannot be written")
            << "size limit" << 1 << "cannot try the journal beside";
        QTest::newRow("no room on the disk for it")
            << "larger than the disk" << 0 << "there is no room beside";
    }
    void aTrialOfAJournalIsMadeOnceUntilSomethingChanges()
    {
        QFETCH(QString, hindrance);
        QFETCH(int, trialsMeanwhile);
        QFETCH(QString, said);
        const QString path = newPath();
        const QString pending = PendingChanges::pathFor(path);
        open(path);
        QVERIFY(QFile::remove(pending));
        QVERIFY(QFile::copy(pendingTemplate(), pending));
        {
            // A write to the file killed after its journal was synced.
            Holder writer(pending);
            QVERIFY(writer.exec("PRAGMA cache_size = 1"));
            QVERIFY(writer.exec("BEGIN IMMEDIATE"));
            QVERIFY(writer.exec("UPDATE changes SET note = hex(randomblob(30000))"));
            QVERIFY(QFile::copy(pending, pending + ".killed"));
            QVERIFY(QFile::copy(pending + "-journal", pending + ".killed-journal"));
            QVERIFY(writer.exec("ROLLBACK"));
        }
        QVERIFY(QFile::remove(pending));
        QVERIFY(QFile::rename(pending + ".killed", pending));
        QVERIFY(QFile::rename(pending + ".killed-journal", pending + "-journal"));
        const qint64 size = QFileInfo(pending).size();

        // Every trial is a folder of its own beside the file.
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        const auto unwatch = qScopeGuard([watch] { ::close(watch); });
        QVERIFY(::inotify_add_watch(watch, QFile::encodeName(m_dir.path()).constData(), IN_CREATE)
            >= 0);
        int trials = 0;
        const auto countTrials = [watch, &trials] {
            alignas(inotify_event) char events[64 * 1024];
            for (ssize_t got; (got = ::read(watch, events, sizeof events)) > 0;) {
                for (char *at = events; at < events + got;) {
                    const auto *event = reinterpret_cast<const inotify_event *>(at);
                    if (event->len > 0 && QByteArray(event->name).startsWith(".pending-trial-"))
                        ++trials;
                    at += sizeof(inotify_event) + event->len;
                }
            }
            return trials;
        };

        const rlimit unlimited { RLIM_INFINITY, RLIM_INFINITY };
        const auto lift = qScopeGuard([&unlimited] { setrlimit(RLIMIT_FSIZE, &unlimited); });
        std::signal(SIGXFSZ, SIG_IGN);
        if (hindrance == "size limit") {
            const rlimit limit { rlim_t(size / 2), RLIM_INFINITY };
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        } else {
            const qint64 beyond = QStorageInfo(m_dir.path()).bytesAvailable() + (qint64(1) << 30);
            if (!QFile(pending).resize(beyond))
                QSKIP("the file system takes no file larger than its room");
        }
        testsupport::MessageCapture capture;
        // Tried as the store tries it, once a second.
        PendingChanges changes;
        for (int tick = 0; tick < 4; ++tick) {
            QVERIFY(!changes.open(path, uniqueName()));
            QCOMPARE(countTrials(), trialsMeanwhile);
        }
        const QStringList warnings = capture.messages(QtWarningMsg);
        QCOMPARE(countOf(warnings, said), 1);
        QCOMPARE(countOf(warnings.filter(pending), said), 1);
        QCOMPARE(countOf(warnings, "aside"), 0);
        QCOMPARE(countOf(warnings, "is held"), 0);

        // The hindrance gone: a copy that failed for a moment is tried again a while later, one
        // that wanted room once the file changed. The journal, the file's own, is played back.
        setrlimit(RLIMIT_FSIZE, &unlimited);
        if (hindrance == "size limit")
            QTRY_VERIFY_WITH_TIMEOUT(changes.open(path, uniqueName()), 10000);
        else
            QVERIFY(QFile(pending).resize(size));
        if (hindrance != "size limit")
            QVERIFY(changes.open(path, uniqueName()));
        QCOMPARE(countTrials(), trialsMeanwhile + 1);
        QCOMPARE(changes.countFrom(1, 0), 3);
        QVERIFY(!QFileInfo::exists(pending + "-journal"));
    }

    // A file of the pending changes judged not the program's while another copy has it open
    // stays where it is, and is neither read nor kept in: each copy writes to the free store
    // meanwhile, and the file is set aside once it is the last copy's.
    void aBadPendingFileAnotherCopyHasOpenLeavesTheStoreFree_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("a row of no kind the program keeps")
            << "INSERT INTO changes(kind) VALUES (99)";
        QTest::newRow("a table of another making") << "CREATE TABLE extra(x)";
    }
    void aBadPendingFileAnotherCopyHasOpenLeavesTheStoreFree()
    {
        QFETCH(QString, sql);
        const QString path = newPath();
        const QString pending = PendingChanges::pathFor(path);
        open(path)->setConfigValue("language", "de");
        auto first = open(path);
        {
            Holder crafter(pending);
            QVERIFY2(crafter.exec(sql), qPrintable(sql));
        }
        testsupport::MessageCapture capture;
        auto second = open(path);
        Holder store(path);
        const auto language = [&store] {
            return store.column("SELECT value FROM config WHERE param = 'language'");
        };
        second->setConfigValue("language", "es");
        QVERIFY(!second->isHeldElsewhere());
        QCOMPARE(language(), QVariantList { "es" });
        first->setConfigValue("language", "it");
        QVERIFY(!first->isHeldElsewhere());
        QCOMPARE(language(), QVariantList { "it" });
        first.reset();
        QTRY_COMPARE_WITH_TIMEOUT(
            countOf(capture.messages(QtWarningMsg), "set the changes kept beside the store aside"),
            1, 30000);
        second->setConfigValue("language", "pt");
        QTRY_COMPARE_WITH_TIMEOUT(language(), QVariantList { "pt" }, 30000);
        QCOMPARE(second->configValue("language"), QString("pt"));
        second.reset();
        const QStringList warnings = capture.messages(QtWarningMsg);
        QCOMPARE(countOf(warnings, "lost"), 0);
        QCOMPARE(countOf(warnings, "no file for them"), 0);
        QCOMPARE(waitingBeside(path), 0);
    }

    // What lies beside the store in place of its journal, log or index and is no file of the
    // user's own is moved aside, said, and the store starts free: nothing there holds the start.
    // A store that is a link to a file of the user's own is that file, its journal beside it.
    void whatLiesBesideTheStoreIsMovedAside_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("linked");
        for (const char *side : { "-journal", "-wal", "-shm" }) {
            for (const char *what : { "fifo", "link nowhere", "folder" })
                QTest::newRow(qPrintable(QString("%1 as a %2").arg(side, what)))
                    << side << what << false;
        }
        QTest::newRow("the store a link, -journal as a fifo beside the file named")
            << "-journal"
            << "fifo" << true;
        QTest::newRow("the store a link, -wal as a link nowhere beside the file named")
            << "-wal"
            << "link nowhere" << true;
        QTest::newRow("the store a link, -shm as a folder beside the file named")
            << "-shm"
            << "folder" << true;
    }
    void whatLiesBesideTheStoreIsMovedAside()
    {
        QFETCH(QString, side);
        QFETCH(QString, what);
        QFETCH(bool, linked);
        const QString path = newPath();
        open(path)->setConfigValue("language", "de");
        QString place = path;
        if (linked) {
            place = m_dir.filePath(uniqueName() + "/store.db");
            QVERIFY(QDir().mkpath(QFileInfo(place).path()));
            QVERIFY(QFile::rename(path, place));
            QVERIFY(QFile::link(place, path));
        }
        const QString file = place + side;
        if (what == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else if (what == "folder")
            QVERIFY(QDir().mkdir(file));
        else
            QVERIFY(QFile::link(m_dir.filePath(uniqueName()), file));

        testsupport::MessageCapture capture;
        {
            auto db = open(path);
            QCOMPARE(countOf(capture.messages(QtWarningMsg), "opens without it"), 1);
            QCOMPARE(db->setAsideFile(), QString());
            QVERIFY(!db->isHeldElsewhere());
            QCOMPARE(db->configValue("language"), QString("de"));
            db->setConfigValue("language", "fr");
            QVERIFY(!db->isHeldElsewhere());
        }
        QCOMPARE(open(path)->configValue("language"), QString("fr"));
        QVERIFY(!QFileInfo(file).isSymLink() && !QFileInfo(file).isDir());
        QCOMPARE(QFileInfo(path).isSymLink(), linked);
        QCOMPARE(Holder(place).column("SELECT value FROM config WHERE param = 'language'"),
            QVariantList { "fr" });
    }

    // The journal a write killed halfway leaves beside the store takes that write back at the
    // next start, even where others may write it: the store is the user's alone from then on.
    void aJournalLeftByAKilledWriteIsPlayedBack()
    {
        const QString path = newPath();
        open(path)->setConfigValue("language", "de");
        const QString killed = newPath();
        {
            Holder writer(path);
            QVERIFY(writer.exec("INSERT INTO config(param, value) SELECT 'filler', "
                                "hex(randomblob(4000)) FROM (WITH RECURSIVE n(x) AS (SELECT 1 "
                                "UNION ALL SELECT x + 1 FROM n WHERE x < 40) SELECT x FROM n)"));
            // A cache too small for the write has it write the store's pages before its end.
            QVERIFY(writer.exec("PRAGMA cache_size = 1"));
            QVERIFY(writer.exec("BEGIN IMMEDIATE"));
            QVERIFY(writer.exec("UPDATE config SET value = 'torn' || value"));
            QVERIFY(QFile::copy(path, killed));
            QVERIFY(QFile::copy(path + "-journal", killed + "-journal"));
            QVERIFY(writer.exec("ROLLBACK"));
        }
        QCOMPARE(::chmod(QFile::encodeName(killed + "-journal").constData(), 0664), 0);
        testsupport::MessageCapture capture;
        QCOMPARE(open(killed)->configValue("language"), QString("de"));
        QCOMPARE(countOf(capture.messages(QtWarningMsg), "aside"), 0);
        QVERIFY(!QFileInfo::exists(killed + "-journal"));
    }

    // A store someone turned to a write-ahead log is put back in its journal mode at the start;
    // where it cannot be, that is said, and the changes made meanwhile are kept beside it all the
    // same: only making them waits for that mode, in which a transaction over both files is whole.
    void theStoreIsKeptInItsJournalMode()
    {
        const QString path = newPath();
        open(path)->setConfigValue("language", "de");
        {
            Holder turner(path);
            QCOMPARE(
                turner.column("PRAGMA journal_mode = WAL").value(0).toString(), QString("wal"));
        }
        open(path).reset();
        {
            Holder looker(path);
            QCOMPARE(looker.column("PRAGMA journal_mode").value(0).toString(), QString("delete"));
            QCOMPARE(
                looker.column("PRAGMA journal_mode = WAL").value(0).toString(), QString("wal"));
        }
        testsupport::MessageCapture capture;
        {
            // A writer in the log keeps it from being put back, and the store held.
            Holder holder(path);
            QVERIFY(holder.hold(Holder::Committer));
            auto db = open(path);
            const QStringList said = capture.messages(QtWarningMsg)
                                         .filter("cannot be put back in rollback-journal mode now");
            QCOMPARE(said.size(), 1);
            QVERIFY2(
                said.first().contains(PendingChanges::pathFor(path)), qPrintable(said.first()));
            QSignalSpy added(db.get(), &Database::sConvertHistoryItemAdded);
            for (const char *name : { "deleted.mp4", "kept.mp4", "older.mp4" })
                db->addConvertHistory(record(Database::Merge, output(name)));
            QVERIFY(db->isHeldElsewhere());
            db->deleteConvertHistory(added.at(0).first().value<Database::ConvertHistoryItem>().id);
            db->updateDestPath(
                added.at(2).first().value<Database::ConvertHistoryItem>().id, output("newer.mp4"));
            db->setConfigValue("language", "fr");
            QCOMPARE(waitingBeside(path), 6);
        }
        QCOMPARE(countOf(capture.messages(QtWarningMsg), "are lost"), 0);
        QCOMPARE(countOf(capture.messages(QtWarningMsg), "for the next start"), 1);
        QCOMPARE(open(path)->configValue("language"), QString("fr"));
        Holder looker(path);
        QCOMPARE(stored(looker), QVariantList({ output("kept.mp4"), output("newer.mp4") }));
        QCOMPARE(looker.column("PRAGMA journal_mode").value(0).toString(), QString("delete"));
        QCOMPARE(waitingBeside(path), 0);
    }

    // A change is kept beside the store only where SQLite takes each of its values as Qt binds
    // it, a text in UTF-16, and as the file keeps it, in UTF-8.
    void aChangeIsKeptOnlyWhereItsValuesCanBeBound_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("fits");
        QTest::newRow("7 M letters") << QString(7 << 20, 'n') << true;
        QTest::newRow("9 M letters, 18 MB bound") << QString(9 << 20, 'n') << false;
        QTest::newRow("5 M characters of 3 UTF-8 bytes") << QString(5 << 20, QChar(0x4e2d)) << true;
        QTest::newRow("6 M characters of 3 UTF-8 bytes")
            << QString(6 << 20, QChar(0x4e2d)) << false;
    }
    void aChangeIsKeptOnlyWhereItsValuesCanBeBound()
    {
        QFETCH(QString, note);
        QFETCH(bool, fits);
        DatabaseChange change = addition("/out/clip.mp4");
        change.values.insert(":note", note);
        QCOMPARE(PendingChanges::fits(change), fits);
    }

    // A copy that has the pending changes open keeps them where they are: another copy that
    // finds them not to its liking leaves them for it, rather than set them aside under it.
    void aFileAnotherCopyHasOpenIsNeverSetAsideUnderIt()
    {
        const QString path = newPath();
        const QString pending = PendingChanges::pathFor(path);
        open(path)->setConfigValue("language", "de");
        Holder holder(path);
        QVERIFY(holder.hold(Holder::Committer));
        auto first = open(path);
        first->setConfigValue("language", "fr");
        {
            Holder crafter(pending);
            QVERIFY(crafter.exec("CREATE TABLE extra(x)"));
        }
        testsupport::MessageCapture capture;
        auto second = open(path);
        QCOMPARE(
            countOf(capture.messages(QtWarningMsg), "another copy of the program has it open"), 1);
        first->setConfigValue("language", "it");
        QVERIFY(QDir(m_dir.path())
                    .entryList({ QFileInfo(pending).fileName() + ".unreadable-*" },
                        QDir::AllEntries | QDir::System)
                    .isEmpty());
        QCOMPARE(waitingBeside(path), 2);
        holder.letGo();
        QTRY_VERIFY_WITH_TIMEOUT(!first->isHeldElsewhere(), 30000);
        QCOMPARE(holder.column("SELECT value FROM config WHERE param = 'language'"),
            QVariantList { "it" });
    }

    // A copy adds many records while the store is held and another copy makes them all: the
    // adder still learns each record's number, so its later changes to the oldest of them are
    // made to them.
    void everyRecordAnotherCopyMadeStaysKnownToItsAdder()
    {
        const int count = 1100;
        const QString path = newPath();
        auto adder = open(path);
        Holder holder(path);
        QVERIFY(holder.hold(Holder::Committer));
        QSignalSpy added(adder.get(), &Database::sConvertHistoryItemAdded);
        for (int i = 0; i < count; ++i)
            adder->addConvertHistory(record(Database::Merge, output(QString("%1.mp4").arg(i))));
        QCOMPARE(added.size(), count);
        const int oldest = added.first().first().value<Database::ConvertHistoryItem>().id;
        holder.letGo();
        auto maker = open(path);
        QCOMPARE(maker->convertHistory(Database::Merge).size(), count);
        QVERIFY(holder.hold(Holder::Committer));
        // As the list that has not learnt the number yet names the record.
        adder->updateDestPath(oldest, output("renamed.mp4"));
        holder.letGo();
        QTRY_VERIFY_WITH_TIMEOUT(!adder->isHeldElsewhere(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(waitingBeside(path), 0, 30000);
        QCOMPARE(stored(holder).count(output("renamed.mp4")), 1);
        QCOMPARE(stored(holder).count(output("0.mp4")), 0);
    }

    // A change that had to wait in memory for a record whose add is a pending row is made to
    // that record once the store is free, not to a number no record has.
    void aChangeWaitingInMemoryIsMadeToTheRecordAddedBeforeIt()
    {
        const QString path = newPath();
        auto db = open(path);
        Holder holder(path);
        QVERIFY(holder.hold(Holder::Committer));
        QSignalSpy added(db.get(), &Database::sConvertHistoryItemAdded);
        db->addConvertHistory(record(Database::Merge, output("deleted.mp4")));
        QCOMPARE(waitingBeside(path), 1);
        {
            // No file may grow: the pending changes cannot take the delete, which waits.
            rlimit before {};
            getrlimit(RLIMIT_FSIZE, &before);
            const rlimit small { 4096, before.rlim_max };
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
            db->deleteConvertHistory(
                added.first().first().value<Database::ConvertHistoryItem>().id);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &before), 0);
        }
        QCOMPARE(waitingBeside(path), 1);
        holder.letGo();
        QTRY_VERIFY_WITH_TIMEOUT(!db->isHeldElsewhere(), 30000);
        QCOMPARE(stored(holder), QVariantList());
    }

    // The last line of a copy that quits while the store is held counts what that copy kept,
    // not the rows other copies kept beside it.
    void theQuitLineCountsOnlyThisCopysChanges()
    {
        const QString path = newPath();
        open(path)->setConfigValue("language", "de");
        Holder holder(path);
        QVERIFY(holder.hold(Holder::Committer));
        auto first = open(path);
        auto second = open(path);
        first->setConfigValue("language", "fr");
        second->addConvertHistory(record(Database::Merge, output("second.mp4")));
        first->addConvertHistory(record(Database::Merge, output("first.mp4")));
        second->setConfigValue("language", "it");
        second->setConfigValue("language", "es");
        QCOMPARE(waitingBeside(path), 5);
        testsupport::MessageCapture capture;
        first.reset();
        const QStringList warnings = capture.messages(QtWarningMsg);
        QCOMPARE(countOf(warnings, "cannot take writes now; 2 changes"), 1);
        QCOMPARE(countOf(warnings, "are lost"), 0);
    }

    // What the program keeps is taken as it was kept, whatever it holds: a record with its
    // picture, size, length and note, one with none of them, a rename, a clearing, every setting
    // the program writes as it runs, in the form it writes it; and a file others may only read is
    // the user's still.
    void keptChangesOfTheProgramAreTaken()
    {
        const QString path = newPath();
        auto db = open(path);
        Holder holder(path);
        QVERIFY(holder.hold(Holder::Committer));
        QSignalSpy added(db.get(), &Database::sConvertHistoryItemAdded);
        Database::ConvertHistoryItem full = record(Database::Convert, output("full.mp4"));
        full.date = Database::dateText(QDate::currentDate());
        full.resolution = "1920*1080";
        full.duration = 42;
        full.note = "The source is damaged: 0:03 of 0:05 could be read";
        QImage picture(16, 9, QImage::Format_RGB32);
        picture.fill(Qt::red);
        full.thumbnail = QPixmap::fromImage(picture);
        db->addConvertHistory(full);
        db->addConvertHistory(record(Database::Enhancer, output("take.wav")));
        db->updateDestPath(
            added.last().first().value<Database::ConvertHistoryItem>().id, output("take (1).wav"));
        db->clearConvertHistory(Database::Trim);
        Settings settings(db.get());
        Config config(&settings);
        const QString clientId = QUuid::createUuid().toString(QUuid::WithBraces);
        config.setGaClientId(clientId);
        const QString installed
            = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        config.setFirstInstallTime(installed);
        config.setImageConvertLastSuffix("WEBP");
        config.setEnhancerSetting(true, true);
        config.setHardwareAcceleration(true);
        config.setUltrafastConversion(false);
        config.setLastAddFileDir(m_dir.path());
        config.setStoragePath(m_dir.path() + "/out/");
        config.setLanguage("fr");
        config.setSettingsLanguage("");
        config.setDontShowDeleteMessageBox(true);
        config.setEnhancerMode(0);
        config.setVolumeEqualizer(-3);
        config.setEnhancerSuffix("mp3");
        // Every encoder the program may find, the last of them staying; none for another codec.
        for (const QString &backEnd : Settings::hardwareBackEnds())
            settings.setText(Setting::HardwareEncoder, "h264_" + backEnd, "h264");
        settings.setText(Setting::HardwareEncoder, "", "vp9");
        QVERIFY(db->isHeldElsewhere());

        // The same changes waiting for another store, as a program that ended would leave them.
        const QString other = newPath();
        const QString kept = PendingChanges::pathFor(other);
        QVERIFY(QFile::copy(PendingChanges::pathFor(path), kept));
        QCOMPARE(::chmod(QFile::encodeName(kept).constData(), 0644), 0);
        holder.letGo();

        testsupport::MessageCapture capture;
        auto taken = open(other);
        QCOMPARE(countOf(capture.messages(QtWarningMsg), "aside"), 0);
        QCOMPARE(waitingBeside(other), 0);
        const auto converted = taken->convertHistory(Database::Convert);
        QCOMPARE(converted.size(), 1);
        QCOMPARE(converted.first().date, full.date);
        QCOMPARE(converted.first().resolution, full.resolution);
        QCOMPARE(converted.first().duration, full.duration);
        QCOMPARE(converted.first().note, full.note);
        QCOMPARE(
            converted.first().thumbnail.toImage().convertToFormat(QImage::Format_RGB32), picture);
        const auto enhanced = taken->convertHistory(Database::Enhancer);
        QCOMPARE(enhanced.size(), 1);
        QCOMPARE(enhanced.first().dest_path, output("take (1).wav"));
        QCOMPARE(enhanced.first().resolution, QString());
        Settings read(taken.get());
        Config taker(&read);
        QCOMPARE(taker.getGaClientId(), clientId);
        QCOMPARE(taker.getFirstInstallTime(), installed);
        QCOMPARE(taker.getImageConvertLastSuffix(), QString("WEBP"));
        bool music = false;
        bool autoVolume = false;
        taker.getEnhancerSetting(music, autoVolume);
        QVERIFY(music && autoVolume);
        QVERIFY(taker.hardwareAcceleration());
        QVERIFY(read.contains(Setting::UltrafastConversion));
        QCOMPARE(taker.getLastAddFileDir(), m_dir.path());
        QCOMPARE(taker.getStoragePath(), m_dir.path() + "/out/");
        QCOMPARE(taker.getLanguage(), QString("fr"));
        QVERIFY(read.contains(Setting::SettingsLanguage));
        QVERIFY(taker.dontShowDeleteMessageBox());
        QCOMPARE(taker.getEnhancerMode(), 0);
        QCOMPARE(taker.getVolumeEqualizer(), -3);
        QCOMPARE(taker.getEnhancerSuffix(), QString("mp3"));
        QCOMPARE(read.text(Setting::HardwareEncoder, "h264"),
            "h264_" + Settings::hardwareBackEnds().last());
        QVERIFY(read.contains(Setting::HardwareEncoder, "vp9"));
    }

    // A file of an older version found held is upgraded once it is free, and only then: the
    // upgrade goes by the version it reads, never by a read that could not be done.
    void olderFileHeldAtStartIsUpgradedWhenFree()
    {
        const QString path = newPath();
        Holder holder(path);
        QVERIFY(holder.exec("CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT "
                            "NULL, param  TEXT NOT NULL, value  TEXT NOT NULL)"));
        QVERIFY(holder.exec("CREATE TABLE convert_history ( id  INTEGER PRIMARY KEY "
                            "AUTOINCREMENT NOT NULL, date TEXT NOT NULL, src_path  TEXT NOT "
                            "NULL, dest_path  TEXT NOT NULL)"));
        QVERIFY(holder.exec("INSERT INTO config(param, value) VALUES ('dbversion', '1')"));
        QVERIFY(holder.exec("INSERT INTO config(param, value) VALUES ('gaClientID', 'abc')"));
        QVERIFY(holder.hold(Holder::Committer));

        testsupport::MessageCapture capture;
        auto db = open(path);
        db->addConvertHistory(record(Database::Compressor, output("small.mp4")));
        QCOMPARE(db->dbVersion(), 0);
        QCOMPARE(countOf(capture.messages(QtWarningMsg), "is held by another process"), 1);

        holder.letGo();
        QTRY_VERIFY_WITH_TIMEOUT(!db->isHeldElsewhere(), 30000);
        QCOMPARE(db->dbVersion(), 3);
        QCOMPARE(holder.column("SELECT value FROM config WHERE param = 'dbversion'"),
            QVariantList { "3" });
        QCOMPARE(holder.column("SELECT value FROM config WHERE param = 'gaClientID'"),
            QVariantList { "abc" });
        QCOMPARE(db->convertHistory(Database::Compressor).size(), 1);
        QCOMPARE(db->convertHistory(Database::Compressor).first().dest_path, output("small.mp4"));
    }

    // A file one version behind that another process reads at the start cannot take its new
    // column yet; its records are listed all the same, and those told meanwhile keep what they
    // tell once the file is free and upgraded.
    void previousVersionHeldAtStartListsItsRecords()
    {
        const QString path = newPath();
        Holder holder(path);
        QVERIFY(holder.exec("CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT "
                            "NULL, param  TEXT NOT NULL, value  TEXT NOT NULL)"));
        QVERIFY(holder.exec("CREATE TABLE convert_history ( id  INTEGER PRIMARY KEY "
                            "AUTOINCREMENT NOT NULL, date TEXT NOT NULL, src_path  TEXT NOT "
                            "NULL, dest_path  TEXT NOT NULL, convert_type TEXT, resolution "
                            "TEXT, duration TEXT, thumbnail BLOB)"));
        QVERIFY(holder.exec("INSERT INTO config(param, value) VALUES ('dbversion', '2')"));
        QVERIFY(holder.exec(QString("INSERT INTO convert_history(date, src_path, dest_path, "
                                    "convert_type) VALUES ('2026-12-14', '/src/old.wav', '%1', "
                                    "'Enhancer')")
                                .arg(output("old.wav"))));
        QVERIFY(holder.hold(Holder::Reader));

        testsupport::MessageCapture capture;
        auto db = open(path);
        QVERIFY(db->isHeldElsewhere());
        for (const auto thumbnails : { Database::WithThumbnails, Database::WithoutThumbnails }) {
            const auto listed = db->convertHistory(Database::Enhancer, thumbnails);
            QCOMPARE(listed.size(), 1);
            QCOMPARE(listed.first().dest_path, output("old.wav"));
            QCOMPARE(listed.first().note, QString());
        }
        auto told = record(Database::Enhancer, output("told.wav"));
        told.note = QStringLiteral("The source is damaged: 0:03 of 0:05 could be read");
        db->addConvertHistory(told);

        holder.letGo();
        QTRY_VERIFY_WITH_TIMEOUT(!db->isHeldElsewhere(), 30000);
        QCOMPARE(db->dbVersion(), 3);
        const auto listed = db->convertHistory(Database::Enhancer, Database::WithoutThumbnails);
        QCOMPARE(listed.size(), 2);
        QCOMPARE(listed[0].dest_path, output("told.wav"));
        QCOMPARE(listed[0].note, told.note);
        QCOMPARE(listed[1].note, QString());
    }
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kProgramStore))
        return runProgram(qEnvironmentVariable(kProgramStore));
    tst_DatabaseHeld test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_DatabaseHeld.moc"
