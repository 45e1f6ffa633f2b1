// How long the main window does not answer the window manager's ping while work arrives in
// bulk. A thread of this bench, on an X connection of its own, sends _NET_WM_PING to the real
// main window every 250 ms, as a window manager does; Qt answers only from the GUI thread's
// event loop, so the longest wait for an answer is the longest time the window was frozen.
// Beside it, the same pinging of a bare Qt window in the same run. Hand-overs and folders arrive
// once the window's own start is over; its longest answer is told apart. Run under an X server:
//
//   bench_gui_ping handovers [count]   files handed over to the trimmer through the channel,
//                                      one message after another, as the companion sends them
//   bench_gui_ping history [count]     history records whose output files are gone, at start
//   bench_gui_ping folder [count]      half-second WAV files added by folder on the enhancer,
//                                      as Add Folder does; the program's memory beside it
//
// With QT_NO_GLIB=1 it also prints the GUI thread's longest work between two waits for events,
// in CPU and in time, which tells work that holds the window up from a machine that gives it no
// core, and its longest single pass of the event loop, the longest the window cannot answer.

#include "app/IPCServer.h"
#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "bench/support/BenchSupport.h"
#include "bench/support/WindowPing.h"
#include "core/Database.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "media/intake/AddFileFailedDialog.h"
#include "platform/UserSocket.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/RemoteConfigService.h"
#include "tools/common/ToolListWidget.h"
#include "tools/common/ToolPage.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <unistd.h>

namespace {

using bench::barePing;
using bench::memoryMiB;
using bench::PingProbe;

// The GUI thread's longest stretch of work between two waits for events: a ping answered late
// was either held up by such work or by a machine that gave the thread no core meanwhile, and
// the two figures tell which.
class GuiWork
{
public:
    GuiWork()
    {
        QAbstractEventDispatcher *events = QAbstractEventDispatcher::instance();
        QObject::connect(events, &QAbstractEventDispatcher::awake, events, [this] { begin(); });
        QObject::connect(
            events, &QAbstractEventDispatcher::aboutToBlock, events, [this] { end(); });
    }
    void countFromNow()
    {
        m_longestCpuMs = m_longestWallMs = m_wallOfLongestCpuMs = 0;
        m_longestPassCpuMs = m_wallOfLongestPassMs = 0;
    }
    QString text() const
    {
        // Qt's GLib event loop tells of its waking only for posted events.
        if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
            return QStringLiteral("longest work between waits for events: run with QT_NO_GLIB=1 "
                                  "to measure it");
        return QStringLiteral("longest work between waits for events: %1 ms on the CPU (in %2 "
                              "ms); longest in time: %3 ms\n"
                              "longest pass of the event loop: %4 ms on the CPU (in %5 ms)")
            .arg(m_longestCpuMs, 0, 'f', 1)
            .arg(m_wallOfLongestCpuMs, 0, 'f', 1)
            .arg(m_longestWallMs, 0, 'f', 1)
            .arg(m_longestPassCpuMs, 0, 'f', 1)
            .arg(m_wallOfLongestPassMs, 0, 'f', 1);
    }

private:
    // The loop wakes for every pass, but waits only when nothing is posted: work that posts
    // its next part runs many passes between two waits, and the window answers between them.
    void begin()
    {
        const double cpuNow = bench::threadCpuMs();
        endPass(cpuNow);
        m_pass.start();
        m_cpuAtPass = cpuNow;
        if (m_busy)
            return;
        m_busy = true;
        m_wall.start();
        m_cpuAtBegin = cpuNow;
    }
    void end()
    {
        if (!m_busy)
            return;
        m_busy = false;
        const double cpuNow = bench::threadCpuMs();
        endPass(cpuNow);
        const double wall = m_wall.nsecsElapsed() / 1e6;
        const double cpu = cpuNow - m_cpuAtBegin;
        m_longestWallMs = qMax(m_longestWallMs, wall);
        if (cpu > m_longestCpuMs) {
            m_longestCpuMs = cpu;
            m_wallOfLongestCpuMs = wall;
        }
    }
    void endPass(double cpuNow)
    {
        if (!m_pass.isValid())
            return;
        const double cpu = cpuNow - m_cpuAtPass;
        if (cpu > m_longestPassCpuMs) {
            m_longestPassCpuMs = cpu;
            m_wallOfLongestPassMs = m_pass.nsecsElapsed() / 1e6;
        }
        m_pass.invalidate();
    }

    bool m_busy = false;
    QElapsedTimer m_wall;
    double m_cpuAtBegin = 0;
    double m_longestCpuMs = 0;
    double m_wallOfLongestCpuMs = 0;
    double m_longestWallMs = 0;
    QElapsedTimer m_pass;
    double m_cpuAtPass = 0;
    double m_longestPassCpuMs = 0;
    double m_wallOfLongestPassMs = 0;
};

int refusalsShown()
{
    int shown = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        shown += qobject_cast<AddFileFailedDialog *>(w) && w->isVisible();
    return shown;
}

// Records whose outputs are gone, written straight into the store's file before it opens.
bool writeStaleHistory(const QString &file, int count)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "stale");
        db.setDatabaseName(file);
        if (!db.open())
            return false;
        QSqlQuery query(db);
        query.exec(
            QStringLiteral("CREATE TABLE IF NOT EXISTS convert_history ( id  INTEGER PRIMARY "
                           "KEY AUTOINCREMENT NOT NULL, date TEXT NOT NULL, src_path  TEXT "
                           "NOT NULL, dest_path  TEXT NOT NULL, convert_type TEXT, "
                           "resolution TEXT, duration TEXT, thumbnail BLOB)"));
        query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS config ( id  INTEGER PRIMARY KEY "
                                  "AUTOINCREMENT NOT NULL, param  TEXT NOT NULL, value  TEXT NOT "
                                  "NULL)"));
        query.exec(QStringLiteral("INSERT INTO config(param, value) VALUES ('dbversion', '2')"));
        db.transaction();
        query.prepare(QStringLiteral("INSERT INTO convert_history(date, src_path, dest_path, "
                                     "convert_type, resolution, duration) VALUES ('2026-12-14', "
                                     ":src, :dest, :type, '320*240', '3')"));
        const char *types[] = { "Enhancer", "Convert", "Trim", "Compressor" };
        for (int i = 0; i < count; ++i) {
            query.bindValue(":src", QStringLiteral("/gone/source %1.wav").arg(i));
            query.bindValue(":dest", QStringLiteral("/gone/output %1.mp3").arg(i));
            query.bindValue(":type", QLatin1String(types[i % 4]));
            query.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase("stale");
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    for (const char *name : { "HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME" })
        qputenv(name, (home.path() + "/" + name).toLocal8Bit());
    qputenv("HOME", home.path().toLocal8Bit());
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumtrel"));
    // The look the program starts with: its style sheet puts every widget under the sheet's
    // style, which is much of what a row costs.
    StartUp::loadStyleSheet(app);
    StartUp::registerFonts();
    QApplication::setFont(StartUp::applicationFont());
    bench::showOnlyWarnings("  [program] ");
    QTextStream out(stdout);
    const QString mode = argc > 1 ? QString(argv[1]) : QStringLiteral("handovers");
    const int count = argc > 2 ? QString(argv[2]).toInt()
                               : (mode == "history" ? 20000 : (mode == "folder" ? 3000 : 40));

    testsupport::LocalHttpServer configService;
    configService.listen();
    configService.setDefaultReply(testsupport::LocalHttpServer::answer(
        200, testsupport::remoteConfigAnswer("{\"productUrl\":\"\"}")));
    testsupport::useRemoteConfigService(configService.baseUrl());
    QTemporaryDir noCompanion;
    IPCServer::setProgramDirectory(noCompanion.path());

    const QString store = StoragePath::databaseFile();
    if (mode == "history" && !writeStaleHistory(store, count)) {
        out << "could not write the history\n";
        return 1;
    }
    Database::setInstance(new Database(store, QLatin1String(QSqlDatabase::defaultConnection)));
    GAnalytics::instance()->setEnabled(false);

    QTemporaryDir files;
    const QString clip = files.filePath("clip.mp4");
    QStringList handedOver;
    if (mode == "handovers") {
        if (!testsupport::MediaFactory::makeVideo(clip, 3.0, 640, 360, true)) {
            out << "could not make the clip\n";
            return 1;
        }
        // Copied before the window is made: copying on its thread would freeze it, not the program.
        for (int i = 0; i < count; ++i) {
            handedOver << files.filePath(QStringLiteral("clip %1.mp4").arg(i));
            QFile::copy(clip, handedOver.last());
        }
    }

    const QString wavs = files.filePath("wavs");
    if (mode == "folder" && !(QDir().mkpath(wavs) && bench::makeWavCopies(wavs, count))) {
        out << "could not make the WAV files\n";
        return 1;
    }

    out << "bare window, pinged for 5 s: longest answer " << barePing(5000) << " ms\n";
    out.flush();

    QElapsedTimer clock;
    clock.start();
    auto *window = new MainWindow;
    window->show();
    bench::waitUntil([&] { return window->isVisible(); }, 30000);
    PingProbe probe(quint32(window->winId()));
    probe.start();
    GuiWork work;

    if (mode == "history") {
        const bool gone = bench::waitUntil(
            [] { return Database::instance()->allDestPaths().isEmpty(); }, 120000);
        const qint64 goneMs = clock.elapsed();
        bench::waitUntil([] { return false; }, 2000);
        out << count << " stale history records: "
            << (gone ? QStringLiteral("gone %1 ms after the window was made").arg(goneMs)
                     : QStringLiteral("NOT gone after 120 s"))
            << "; longest ping answer " << probe.longestMs() << " ms (" << probe.answered()
            << " answered)\n";
    } else {
        // The window's own start (its deferred set-up) is over before the work arrives, and
        // is told apart.
        bench::waitUntil([] { return false; }, 3000);
        out << "the window's start: longest ping answer " << probe.longestMs() << " ms\n";
        probe.countFromNow();
        work.countFromNow();
    }
    if (mode == "folder") {
        auto *page = window->findChild<ToolPage *>("audioEnhancerPage");
        auto *list = page ? page->findChild<ToolListWidget *>() : nullptr;
        if (!list) {
            out << "no enhancer list\n";
            return 1;
        }
        QElapsedTimer added;
        added.start();
        page->doAddFileAsync({ wavs });
        const bool all = bench::waitUntil([&] { return list->count() == count; }, 600000);
        const qint64 allMs = added.elapsed();
        const double rss = memoryMiB("VmRSS:");
        // Only rows shown have paid for their style.
        int shown = 0;
        for (int i = 0; i < list->count(); ++i) {
            const QWidget *row = list->itemWidget(list->item(i));
            shown += row && row->isVisible() ? 1 : 0;
        }
        bench::waitUntil([&] { return false; }, 2000);
        out << count << " WAV files added by folder: " << list->count() << " rows"
            << (all ? QStringLiteral(" after %1 ms").arg(allMs) : QStringLiteral(", not all"))
            << "; memory " << qRound(rss) << " MiB (peak " << qRound(memoryMiB("VmHWM:"))
            << " MiB), " << shown << " rows shown; " << refusalsShown()
            << " refusal windows; longest ping answer " << probe.longestMs() << " ms ("
            << probe.answered() << " answered)\n";
    } else if (mode != "history") {
        QWidget *page = window->findChild<QWidget *>("videoTrimmerPage");
        auto *list = page ? page->findChild<ToolListWidget *>() : nullptr;
        QLocalSocket companion;
        companion.connectToServer(platform::userServerName("Quorvane"));
        if (!list || !companion.waitForConnected(30000)) {
            out << "no trimmer list or no channel\n";
            return 1;
        }
        for (const QString &copy : qAsConst(handedOver)) {
            companion.write(
                QJsonDocument(QJsonObject { { "type", "video_trimmer" }, { "filePath", copy } })
                    .toJson());
        }
        companion.flush();
        QElapsedTimer sent;
        sent.start();
        int mostRefusals = 0;
        qint64 firstRowMs = -1;
        QElapsedTimer refusalsCounted;
        refusalsCounted.start();
        const bool all = bench::waitUntil(
            [&] {
                // Walking every top-level widget is work on the GUI thread: not too often.
                if (refusalsCounted.elapsed() > 500) {
                    mostRefusals = qMax(mostRefusals, refusalsShown());
                    refusalsCounted.restart();
                }
                if (firstRowMs < 0 && list->count() > 0)
                    firstRowMs = sent.elapsed();
                return list->count() == count;
            },
            180000);
        const qint64 allMs = sent.elapsed();
        bench::waitUntil([&] { return false; }, 3000);
        mostRefusals = qMax(mostRefusals, refusalsShown());
        out << count << " hand-overs to the trimmer: " << list->count() << " rows"
            << (all ? QStringLiteral(" %1 ms after sending (the first after %2 ms)")
                           .arg(allMs)
                           .arg(firstRowMs)
                    : QString())
            << ", " << mostRefusals << " refusal windows; longest ping answer " << probe.longestMs()
            << " ms (" << probe.answered() << " answered)\n";
    }
    out << "answers over 500 ms (sent at + waited, ms): " << probe.longWaits() << "; "
        << probe.unanswered() << " unanswered at the end; first ping at "
        << QString::number(probe.startedAt(), 'f', 3) << " s monotonic\n";
    out << work.text() << "\n";
    out.flush();
    // The window's jobs and dialogs go with the process.
    ::_exit(0);
}
