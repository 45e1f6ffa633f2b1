// Time from process start to the main window on the screen, and idle memory 3 s later, for the
// program beside two bare windows started in the same run: a plain Qt Widgets window and the
// same window linked to the web engine and libmpv (whose loading any program with those views
// pays). "Shown" is the X server's MapNotify of the first top-level window, seen by this
// process, so nothing is added to the programs. Run under an X server (Xvfb is fine):
//
//   bench_startup [rounds]

#include "core/Database.h"
#include "core/Settings.h"
#include "core/StoragePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <poll.h>

namespace {

// The figures of one start. shownMs stays -1 when no window came up, and main takes a negative
// value as failure.
struct Sample
{
    qint64 shownMs = -1;
    // The resident memory of the started process alone, shared pages counted in full.
    qint64 rssKb = 0;
    // Proportional memory summed over the process and its descendants. PSS splits a shared page
    // among the processes that map it, so the sum does not count it once per process as a sum of
    // RSS would.
    qint64 treePssKb = 0;
    int processes = 0;
};

// Reports the mapping of top-level windows on the default screen.
class MapWatcher
{
public:
    MapWatcher()
    {
        // xcb_connect returns an object even when it fails, so the error has to be asked for, and
        // the destructor disconnects in either case.
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        // Selected on the root window, this mask reports changes to its direct children, whichever
        // client owns them. That is how windows of another process are seen here.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &mask);
        // Requests wait in a buffer until flushed; without this the server might not know of the
        // selection when the first program maps its window.
        xcb_flush(m_connection);
        m_ok = true;
    }
    ~MapWatcher() { xcb_disconnect(m_connection); }
    bool isOk() const { return m_ok; }

    // Drops events left over from the program measured before, so that an old map is not taken for
    // the next program's window. Events from xcb are the caller's to free.
    void drain()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            free(event);
    }

    // Returns at the first map of any top-level window, whoever owns it, so nothing else should
    // open windows on the display during a run.
    bool waitForMap(int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                // The high bit marks an event sent by another client and is masked off: 0x93
                // becomes 0x13, which is 19, the code of MapNotify.
                const bool mapped = (event->response_type & ~0x80) == XCB_MAP_NOTIFY;
                free(event);
                if (mapped)
                    return true;
            }
            // Reached only when xcb's own queue is empty, since poll sees the socket and not
            // events already read from it. The 5 ms limit lets the loop check its deadline.
            pollfd fd { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
            poll(&fd, 1, 5);
        }
        return false;
    }

private:
    xcb_connection_t *m_connection = nullptr;
    bool m_ok = false;
};

qint64 statusValueKb(int pid, const QByteArray &key)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // The colon keeps a key from matching a longer one that begins alike. From "VmRSS:   51200
        // kB" the result is 51200; a process that has gone gives 0.
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

qint64 pssKb(int pid)
{
    QFile file(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// The process and all its descendants.
QList<int> processTree(int root)
{
    QMap<int, int> parents;
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool isPid = false;
        const int pid = entry.toInt(&isPid);
        if (!isPid)
            continue;
        // A process can end between the listing and this open, so a failure just skips it.
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The command name stands in parentheses and may itself hold spaces or brackets, so
        // splitting starts after the last one. "42 (a b) S 7 1" leaves "S", "7", "1", and field 1
        // is the parent, 7.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            parents.insert(pid, fields.at(1).toInt());
    }
    QList<int> tree { root };
    // The list grows while it is walked, so children found here are searched for their own
    // children later. With 11 started by 10 and 12 by 11, root 10 gives 10, 11, 12.
    for (int i = 0; i < tree.size(); ++i) {
        for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
            if (it.value() == tree.at(i))
                tree << it.key();
        }
    }
    return tree;
}

// Starts the program, waits for its window, lets it idle, reads its memory and then ends it. When
// it does not start or show a window, the untouched sample goes back and the destructor of
// QProcess kills what is running.
Sample measure(MapWatcher &watcher, const QString &program, const QProcessEnvironment &env)
{
    Sample sample;
    QProcess process;
    process.setProcessEnvironment(env);
    // QProcess would not empty a pipe during the sleep below, so a talkative program could block
    // on a full one; the null device avoids that.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    watcher.drain();
    QElapsedTimer timer;
    timer.start();
    process.start(program, QStringList());
    if (!process.waitForStarted(30000) || !watcher.waitForMap(60000))
        return sample;
    // Read before the sleep, so the idle time is not part of the figure.
    sample.shownMs = timer.elapsed();
    QThread::msleep(3000);
    const QList<int> tree = processTree(int(process.processId()));
    sample.rssKb = statusValueKb(int(process.processId()), "VmRSS");
    for (int pid : tree)
        sample.treePssKb += pssKb(pid);
    sample.processes = tree.size();
    process.terminate();
    // Waits for the end, by force after 10 s, so that this process does not run on beside the next
    // one measured.
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(10000);
    }
    return sample;
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    // For an even number of values this takes the upper of the middle two: 1, 2, 3, 4 gives 3.
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// A settings store whose outside services are a closed local port, so nothing leaves the
// machine while the program runs.
void seedSettings(const QString &home)
{
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    // Has to be the same folder that main later gives the programs as XDG_DATA_HOME, or they would
    // not find these settings.
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toUtf8());
    {
        // The settings use the database through a pointer, so it is declared first and destroyed
        // last. The block closes both before any program starts.
        Database database(StoragePath::databaseFile(), QStringLiteral("bench-settings"));
        Settings settings(&database);
        settings.setText(Setting::AnalyticsCollectorUrl, "http://127.0.0.1:9");
        settings.setText(Setting::RemoteConfigBaseUrl, "http://127.0.0.1:9");
    }
    qputenv("XDG_DATA_HOME", saved);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Lumtrel"));
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 5;
    QTextStream out(stdout);

    MapWatcher watcher;
    if (!watcher.isOk()) {
        out << "bench_startup: no X server (set DISPLAY)\n";
        return 1;
    }

    const QString dir = QCoreApplication::applicationDirPath();
    const QString binaryDir = QDir(dir + QStringLiteral("/../..")).absolutePath();
    const struct
    {
        const char *name;
        QString path;
    } subjects[] = {
        { "plain window", dir + QStringLiteral("/bench_startup_plain") },
        { "linked window", dir + QStringLiteral("/bench_startup_linked") },
        { "lumtrel", binaryDir + QStringLiteral("/lumtrel") },
    };

    QTemporaryDir scratch;
    const QString home = scratch.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    seedSettings(home);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));

    QMap<QString, QList<Sample>> samples;
    // Round 0 warms the file cache for all three and is not counted.
    for (int round = 0; round <= rounds; ++round) {
        // The subjects take turns within a round, so a slow change in the machine's load falls on
        // all three alike.
        for (int index = 0; index < 3; ++index) {
            const auto &subject = subjects[index];
            // A temporary and a runtime folder of its own: no other copy of the program can
            // stand in the way of this one.
            const QString run = scratch.filePath(QStringLiteral("run%1-%2").arg(round).arg(index));
            QDir().mkpath(run + QStringLiteral("/tmp"));
            QDir().mkpath(run + QStringLiteral("/runtime"));
            // The XDG base directory rules ask for a runtime folder that only its owner can enter.
            QFile::setPermissions(run + QStringLiteral("/runtime"),
                QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QProcessEnvironment runEnv = env;
            runEnv.insert(QStringLiteral("TMPDIR"), run + QStringLiteral("/tmp"));
            runEnv.insert(QStringLiteral("XDG_RUNTIME_DIR"), run + QStringLiteral("/runtime"));
            const Sample sample = measure(watcher, subject.path, runEnv);
            // One failed start ends the whole run, so no median is made from an incomplete set.
            if (sample.shownMs < 0) {
                out << "bench_startup: " << subject.name << " never showed a window\n";
                return 1;
            }
            if (round > 0)
                samples[QLatin1String(subject.name)] << sample;
        }
    }

    // The member pointer chooses the figure, so one lambda serves time and memory. With no counted
    // rounds it gives 0.
    auto column = [&](const char *name, qint64 Sample::*field) {
        QList<qint64> values;
        for (const Sample &s : samples.value(QLatin1String(name)))
            values << s.*field;
        return median(values);
    };
    out << "medians of " << rounds << " rounds (ms to window shown; memory 3 s later, MiB)\n";
    // A negative width aligns to the left. The widths here must match those of the rows below.
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
               .arg("", -14)
               .arg("shown ms", 9)
               .arg("self RSS", 9)
               .arg("tree PSS", 9)
               .arg("procs", 6);
    for (const auto &subject : subjects) {
        // Only the process count is read from this list, and it is that of the first counted
        // round, not a median.
        const QList<Sample> list = samples.value(QLatin1String(subject.name));
        out << QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg(QLatin1String(subject.name), -14)
                   .arg(column(subject.name, &Sample::shownMs), 9)
                   .arg(column(subject.name, &Sample::rssKb) / 1024.0, 9, 'f', 1)
                   .arg(column(subject.name, &Sample::treePssKb) / 1024.0, 9, 'f', 1)
                   .arg(list.isEmpty() ? 0 : list.first().processes, 6);
    }
    // 600 ms against a base of 400 ms gives 1.50; a base of 0 gives 0.0 instead of a division by
    // zero.
    auto ratio = [&](const char *to, qint64 Sample::*field) {
        const qint64 base = column(to, field);
        return base > 0 ? double(column("lumtrel", field)) / base : 0.0;
    };
    out << QStringLiteral("lumtrel / linked window: time %1x (target <= 2), memory %2x (target "
                          "<= 1.5, tree PSS)\n")
               .arg(ratio("linked window", &Sample::shownMs), 0, 'f', 2)
               .arg(ratio("linked window", &Sample::treePssKb), 0, 'f', 2);
    out << QStringLiteral("lumtrel / plain window:  time %1x, memory %2x\n")
               .arg(ratio("plain window", &Sample::shownMs), 0, 'f', 2)
               .arg(ratio("plain window", &Sample::treePssKb), 0, 'f', 2);
    return 0;
}
