#include "platform/ToolStream.h"

#include "tests/support/FakeTools.h"
#include "tests/support/ProcessTable.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <future>
#include <mutex>
#include <pthread.h>
#include <thread>

using platform::ToolResult;
using platform::ToolStream;
using testsupport::FakeTools;
using testsupport::ProcessTable;

// A tool fed from the program as it goes, on a thread that waits for its end.
class tst_ToolStream : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString tool(const QString &name, const QString &body)
    {
        return FakeTools::write(m_dir.path(), name, body) ? m_dir.filePath(name) : QString();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void cleanup() { QCOMPARE(ProcessTable::ownChildren(), QList<qint64>()); }

    // Far more than the pipe holds goes through whole, and what the tool says on its error
    // output arrives as it comes.
    void inputArrivesWholeAndErrorsAsTheyCome()
    {
        const QString copier
            = tool("copier", "echo started >&2\ncat >\"$1\"\necho 'ended well' >&2\nexit 3\n");
        ToolStream stream;
        QByteArray heard;
        stream.setErrorHandler([&](const QByteArray &bytes) { heard += bytes; });
        const QString copied = m_dir.filePath("copied");
        QVERIFY(stream.start(copier, { copied }));
        QByteArray sent;
        for (int i = 0; i < 200; ++i) {
            const QByteArray block(10000, char('a' + i % 26));
            QVERIFY(stream.write(block.constData(), block.size()));
            sent += block;
        }
        stream.closeInput();
        const ToolResult result = stream.finish(30000);
        QVERIFY(result.started);
        QCOMPARE(result.exitCode, 3);
        QVERIFY(!result.succeeded());
        QFile file(copied);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == sent);
        QCOMPARE(heard, QByteArray("started\nended well\n"));
        QCOMPARE(result.errorOutput, heard);
    }

    // A tool that stops reading holds the writer only until the run is called off, from
    // another thread; the tool is then killed and reaped, long before it would have ended.
    void stopEndsAToolThatReadsNothing()
    {
        const QString sleeper = tool("sleeper", "exec sleep 60\n");
        std::atomic_bool stop { false };
        std::promise<void> held;
        bool told = false;
        const auto tell = [&] {
            if (!told)
                held.set_value();
            told = true;
        };
        // A write that is not held is asked as it begins and as it ends; asked a third time,
        // it has waited for room in a full pipe, and only then is the run called off.
        int asksInWrite = 0;
        ToolStream stream;
        stream.setStopCheck([&] {
            if (++asksInWrite == 3)
                tell();
            return bool(stop);
        });
        QVERIFY(stream.start(sleeper, {}));
        std::thread caller([&] {
            held.get_future().wait();
            stop = true;
        });
        const QByteArray block(65536, 'x');
        bool accepted = true;
        int writes = 0;
        for (; writes < 1000 && accepted; ++writes) {
            asksInWrite = 0;
            accepted = stream.write(block.constData(), block.size());
        }
        tell(); // when never held, the caller still goes, and the checks below fail
        caller.join();
        QVERIFY(!accepted);
        QVERIFY(writes < 1000);
        const ToolResult result = stream.finish(30000);
        QVERIFY(!result.succeeded());
        QVERIFY(result.cancelled);
        QVERIFY(!result.timedOut);
        QCOMPARE(result.exitCode, -1);
    }

    // Every way a run whose output is handed on can end: what reached the taker and what the
    // result says. A killed run (exit code -1) is over long before its tool would have ended:
    // the silent ones sleep for a minute, and the endless ones are cut off by the test a
    // minute on, which a run that is never killed would reach.
    void outputOutcomes_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("limitMs");
        QTest::addColumn<int>("idleLimitMs");
        // The caller gives up once this much has reached it (below 0: never).
        QTest::addColumn<int>("cancelAfterBytes");
        QTest::addColumn<int>("takenBytes"); // below 0: at least the magnitude
        QTest::addColumn<bool>("timedOut");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("errorBytes");
        QTest::addColumn<bool>("succeeded");

        QTest::newRow("far more than a pipe holds")
            << "head -c 5000000 /dev/zero" << -1 << 5000 << -1 << 5000000 << false << false << 0
            << 0 << true;
        QTest::newRow("exit code and error output kept")
            << "printf abc; echo bad >&2; exit 4" << -1 << 5000 << -1 << 3 << false << false << 4
            << 4 << false;
        QTest::newRow("only the end of a long error output")
            << "head -c 200000 /dev/zero >&2" << -1 << 5000 << -1 << 0 << false << false << 0
            << ToolStream::kKeptErrorBytes << true;
        QTest::newRow("silent past the idle limit") << "printf a; exec sleep 60" << -1 << 300 << -1
                                                    << 1 << true << false << -1 << 0 << false;
        QTest::newRow("output closed, silent past the idle limit")
            << "printf a; exec >&-; exec sleep 60" << -1 << 300 << -1 << 1 << true << false << -1
            << 0 << false;
        QTest::newRow("writing on past the whole limit")
            << "while :; do printf x; sleep 0.05; done" << 600 << 5000 << -1 << -1 << true << false
            << -1 << 0 << false;
        QTest::newRow("given up while writing") << "exec cat /dev/zero" << -1 << 5000 << 100000
                                                << -100000 << false << true << -1 << 0 << false;
        QTest::newRow("given up while silent")
            << "exec sleep 60" << -1 << 30000 << 0 << 0 << false << true << -1 << 0 << false;
    }
    void outputOutcomes()
    {
        QFETCH(QString, body);
        QFETCH(int, limitMs);
        QFETCH(int, idleLimitMs);
        QFETCH(int, cancelAfterBytes);
        QFETCH(int, takenBytes);
        const QString program = tool("outcome", body);
        QVERIFY(!program.isEmpty());

        ToolStream stream;
        qint64 taken = 0;
        const QDeadlineTimer rescue(60000);
        bool rescued = false;
        stream.setOutputHandler([&](const QByteArray &piece) {
            taken += piece.size();
            rescued = rescued || rescue.hasExpired();
            return !rescued;
        });
        stream.setStopCheck([&] {
            rescued = rescued || rescue.hasExpired();
            return rescued || (cancelAfterBytes >= 0 && taken >= cancelAfterBytes);
        });
        QVERIFY(stream.start(program, {}));
        stream.closeInput();
        const ToolResult result = stream.finish(limitMs, idleLimitMs);
        QVERIFY(!rescued);
        if (takenBytes >= 0)
            QCOMPARE(taken, qint64(takenBytes));
        else
            QVERIFY2(taken >= -takenBytes, qPrintable(QString::number(taken)));
        QVERIFY(result.output.isEmpty());
        QTEST(result.timedOut, "timedOut");
        QTEST(result.cancelled, "cancelled");
        QTEST(result.exitCode, "exitCode");
        QTEST(result.errorOutput.size(), "errorBytes");
        QTEST(result.succeeded(), "succeeded");
    }

    // Output reaches the taker while the tool still runs, not at its end: the tool writes its
    // second piece only once the first has been taken (or, never given it, half a minute on).
    // An output handler that refuses a piece ends the run: it is asked no more.
    void outputIsHandedOnAsItComes()
    {
        const QString gate = m_dir.filePath("first-taken");
        const QString program = tool(
            "twice", "printf first\n" + FakeTools::waitForFile(gate, 30) + "printf second\n");
        QList<QByteArray> pieces;
        ToolStream stream;
        stream.setOutputHandler([&](const QByteArray &piece) {
            pieces << piece;
            QFile(gate).open(QIODevice::WriteOnly);
            return true;
        });
        QVERIFY(stream.start(program, {}));
        stream.closeInput();
        QVERIFY(stream.finish(60000).succeeded());
        QCOMPARE(pieces.join(), QByteArray("firstsecond"));
        QCOMPARE(pieces.first(), QByteArray("first"));

        ToolStream refused;
        int asked = 0;
        refused.setOutputHandler([&](const QByteArray &) {
            ++asked;
            return false;
        });
        QVERIFY(refused.start(tool("endless", "exec cat /dev/zero"), {}));
        refused.closeInput();
        const ToolResult result = refused.finish(30000);
        QCOMPARE(asked, 1);
        QVERIFY(result.cancelled);
        QVERIFY(!result.timedOut);
        QCOMPARE(result.exitCode, -1);
        QVERIFY(!result.succeeded());
    }

    // A taker slower than the tool keeps the tool's pipe full, yet the run still hears a stop,
    // or reaches its limit, while the output keeps coming. A stop comes with the first piece,
    // and no piece is handed on after it.
    void endsWhileOutputKeepsComing_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::addColumn<int>("limitMs");
        QTest::newRow("called off") << true << -1;
        QTest::newRow("past the whole limit") << false << 300;
    }
    void endsWhileOutputKeepsComing()
    {
        QFETCH(bool, stop);
        QFETCH(int, limitMs);
        ToolStream stream;
        const QDeadlineTimer rescue(60000);
        bool rescued = false;
        int pieces = 0;
        stream.setOutputHandler([&](const QByteArray &) {
            ++pieces;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            rescued = rescued || rescue.hasExpired();
            return !rescued;
        });
        stream.setStopCheck([&] { return stop && pieces > 0; });
        QVERIFY(stream.start(tool("endless", "exec cat /dev/zero"), {}));
        stream.closeInput();
        const ToolResult result = stream.finish(limitMs);
        QVERIFY(!rescued);
        QCOMPARE(result.cancelled, stop);
        QCOMPARE(result.timedOut, !stop);
        QCOMPARE(result.exitCode, -1);
        if (stop)
            QCOMPARE(pieces, 1);
    }

    // A tool that ends while a child it started still holds its output, or its error output,
    // open and writing: the run ends once what the pipe held at the tool's end has been taken,
    // and the child is not waited for. The child writes in chunks and counts each one it has
    // written, and the taker waits for the count to pass what it has taken, so the pipe never
    // runs dry while it is read; the child stops, and says so, only after far more than any pipe
    // holds, which a run that waited for it would reach.
    void endsThoughAChildKeepsWriting_data()
    {
        QTest::addColumn<bool>("onErrorOutput");
        QTest::newRow("output") << false;
        QTest::newRow("error output") << true;
    }
    void endsThoughAChildKeepsWriting()
    {
        QFETCH(bool, onErrorOutput);
        constexpr int chunk = 32768;
        const QString tag = onErrorOutput ? "error" : "output";
        const QString count = m_dir.filePath("chunks-" + tag);
        const QString wroteAll = m_dir.filePath("wrote-all-" + tag);
        QFile::remove(count);
        QFile::remove(wroteAll);
        const QString program = tool("leaves-a-writer-" + tag,
            QString("(i=0\n"
                    " while [ $i -lt 256 ]; do\n"
                    "  head -c %1 /dev/zero || exit 0\n"
                    "  printf x >>'%2'\n"
                    "  i=$((i+1))\n"
                    " done\n"
                    " touch '%3') %4 &\n")
                    .arg(chunk)
                    .arg(count, wroteAll, onErrorOutput ? ">&2" : "")
                + FakeTools::waitForFile(count, 30) + "exit 0\n");

        ToolStream stream;
        qint64 taken = 0;
        const QDeadlineTimer rescue(60000);
        const auto take = [&](const QByteArray &piece) {
            taken += piece.size();
            while (QFileInfo(count).size() * chunk <= taken && !QFile::exists(wroteAll)
                && !rescue.hasExpired())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
        if (onErrorOutput) {
            stream.setErrorHandler(take);
        } else {
            stream.setOutputHandler([&](const QByteArray &piece) {
                take(piece);
                return true;
            });
        }
        QVERIFY(stream.start(program, {}));
        stream.closeInput();
        const ToolResult result = stream.finish(60000);
        QVERIFY(!rescue.hasExpired());
        QVERIFY2(!QFile::exists(wroteAll), qPrintable(QString::number(taken)));
        QVERIFY(taken > 0);
        QVERIFY(result.succeeded());
        QVERIFY(!result.cancelled);
    }

    // A tool that takes longer than its limit once its input has ended is killed.
    void finishKillsPastItsLimit()
    {
        ToolStream stream;
        QVERIFY(stream.start(tool("slow", "exec sleep 60\n"), {}));
        stream.closeInput();
        const ToolResult result = stream.finish(300);
        QVERIFY(result.timedOut);
        QVERIFY(!result.succeeded());
    }

    // A streamed tool starts without a copy of the program: a fork would stall every thread of
    // a large program while its page tables are copied. What the tool writes into a reader that
    // has gone ends it quietly, as in a shell, even though the program itself ignores SIGPIPE.
    void startsWithoutForkingAndWithDefaultSignals()
    {
        static std::atomic_int forks { 0 };
        static std::once_flag once;
        std::call_once(once, [] { ::pthread_atfork([] { ++forks; }, nullptr, nullptr); });
        ::signal(SIGPIPE, SIG_IGN);
        const int before = forks;
        ToolStream stream;
        QByteArray output;
        stream.setOutputHandler([&](const QByteArray &piece) {
            output += piece;
            return true;
        });
        QVERIFY(stream.start(tool("piper", "yes | head -c 3\necho\n"), {}));
        stream.closeInput();
        const ToolResult result = stream.finish(10000);
        QCOMPARE(forks - before, 0);
        QVERIFY(result.succeeded());
        QCOMPARE(output, QByteArray("y\ny\n"));
        QCOMPARE(result.errorOutput, QByteArray());
    }
};

QTEST_GUILESS_MAIN(tst_ToolStream)
#include "tst_ToolStream.moc"
