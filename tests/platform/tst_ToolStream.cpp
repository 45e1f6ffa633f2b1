#include "platform/ToolStream.h"

#include "tests/support/FakeTools.h"
#include "tests/support/ProcessTable.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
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
            = tool("copier", "echo started >&2\ncat\necho 'ended well' >&2\nexit 3\n");
        ToolStream stream;
        QByteArray heard;
        stream.setErrorHandler([&](const QByteArray &bytes) { heard += bytes; });
        const QString copied = m_dir.filePath("copied");
        stream.setOutputFile(copied);
        QVERIFY(stream.start(copier, {}));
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
    // another thread; the tool is then killed and reaped.
    void stopEndsAToolThatReadsNothing()
    {
        const QString sleeper = tool("sleeper", "exec sleep 60\n");
        std::atomic_bool stop { false };
        ToolStream stream;
        stream.setStopCheck([&] { return bool(stop); });
        QVERIFY(stream.start(sleeper, {}));
        std::thread caller([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            stop = true;
        });
        QElapsedTimer clock;
        clock.start();
        const QByteArray block(65536, 'x');
        bool accepted = true;
        for (int i = 0; i < 1000 && accepted; ++i)
            accepted = stream.write(block.constData(), block.size());
        caller.join();
        QVERIFY(!accepted);
        const ToolResult result = stream.finish(30000);
        QVERIFY(clock.elapsed() < 10000);
        QVERIFY(!result.succeeded());
        QVERIFY(!result.timedOut);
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
};

QTEST_GUILESS_MAIN(tst_ToolStream)
#include "tst_ToolStream.moc"
