#pragma once

#include "platform/ChildProcess.h"

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace platform {

// What one run of a tool came to.
struct ToolResult
{
    // False when the program is missing or could not be executed.
    bool started = false;
    // True when the run outlasted its limit; it was then killed and reaped.
    bool timedOut = false;
    // True when the caller gave the run up while it streamed (ToolStream); it was then killed
    // and reaped.
    bool cancelled = false;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    // The tool's own exit code; -1 unless it exited normally.
    int exitCode = -1;
    QByteArray output;
    QByteArray errorOutput;

    bool succeeded() const
    {
        return started && !timedOut && !cancelled && exitStatus == QProcess::NormalExit
            && exitCode == 0;
    }
};

// The end of a tool's error output, for a log line: its last lines, each whole, as many as fit
// in about maxChars characters, and the last line whole however long. A line cut at its front
// could hide which file the tool was writing or what it said of it.
QString errorTail(const QByteArray &errorOutput, int maxChars = 400);

// Runs a tool as a child process with standard input closed, so it can never sit at a prompt,
// and waits for it within a limit. A run past its limit is killed and reaped, and so is a run
// still going when the object dies: no child outlives its run, none is left a zombie. This is
// the one place where the program waits for a child process that it does not stream through
// (ToolStream). The child is started without copying the program (ChildSpawn), so tools started
// many times a second from worker threads never hold up the window.
class ToolRun : public QObject
{
    Q_OBJECT
public:
    explicit ToolRun(QObject *parent = nullptr);
    ~ToolRun() override;

    void setPriority(ProcessPriority priority) { m_priority = priority; }
    // Lets the tool write to the program's own output and error output instead of into the
    // result: for a companion that runs as long as the program, whose output must not pile up.
    void setOutputForwarded(bool forwarded);

    // Starts the tool without waiting for its end; the spawn has run it (or failed to) by the
    // time this returns. False when a run is still going or the tool could not be started.
    bool start(const QString &program, const QStringList &arguments);
    bool isRunning() const { return m_pid > 0; }
    qint64 processId() const { return m_pid > 0 ? m_pid : 0; }
    // Waits up to limitMs for the started run to end (its finished signal comes inside this
    // wait); past the limit kills it and waits until it is reaped.
    ToolResult finish(int limitMs);
    // The last run's result, complete once it has ended.
    ToolResult result() const { return m_result; }

    // start() and finish() in one: the usual way to run a tool. limitMs counts from the start.
    static ToolResult run(const QString &program, const QStringList &arguments, int limitMs,
        ProcessPriority priority = ProcessPriority::Normal);

signals:
    void started();
    // Sent once per run when it ends, whether inside finish() or later from the event loop (on a
    // thread that has one; on a plain thread only finish() sees the end).
    void finished(const platform::ToolResult &result);

private:
    // Reads what the pipes hold now; false once both have reached their end.
    bool drain();
    // Takes the child's end if it has come (or waits for it); true once it is reaped.
    bool reap(bool wait);
    void ended(int status);
    void killAndReap();
    void closePipes();

    ProcessPriority m_priority = ProcessPriority::Normal;
    bool m_forwarded = false;
    QString m_program;
    qint64 m_pid = -1;
    int m_outputFd = -1;
    int m_errorFd = -1;
    // Looks for the end of a run the caller does not wait for (finished from the event loop).
    QTimer m_endCheck;
    ToolResult m_result;
};

} // namespace platform

Q_DECLARE_METATYPE(platform::ToolResult)
