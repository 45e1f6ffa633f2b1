#pragma once

#include "platform/ToolRun.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

#include <sys/types.h>

namespace platform {

// A tool run from a worker thread whose input and output stream through the program as it
// goes, for passes over long recordings that never fit in memory: the program may feed its
// standard input, and its standard output is handed on in pieces as it comes (or goes to a file,
// or is thrown away); its error output is kept (its end) and reported as it comes. Everything is
// called on the one thread that started the tool, which waits for its end (so the child, asked
// to die with that thread, lives exactly as long as it is wanted). A run still going when the
// object dies is killed and reaped.
class ToolStream
{
public:
    // The most error output a run keeps (its end, where a tool says why it failed).
    static constexpr int kKeptErrorBytes = 65536;

    explicit ToolStream(ProcessPriority priority = ProcessPriority::Normal);
    ~ToolStream();
    ToolStream(const ToolStream &) = delete;
    ToolStream &operator=(const ToolStream &) = delete;

    // Told each piece of error output as it arrives, on the calling thread.
    void setErrorHandler(std::function<void(const QByteArray &)> handler)
    {
        m_errorHandler = std::move(handler);
    }
    // Each piece of the tool's standard output is handed here as it comes, on the calling
    // thread; false stops the run. Without a handler the output is thrown away.
    void setOutputHandler(std::function<bool(const QByteArray &)> handler)
    {
        m_outputHandler = std::move(handler);
    }
    // Asked in every wait: true when the run is not wanted any more (the caller's flag, set from
    // any thread). The waits then end the tool within a tenth of a second, and the result says
    // cancelled.
    void setStopCheck(std::function<bool()> check) { m_stopCheck = std::move(check); }

    // Starts the tool with its standard input a pipe from the program. False when it could not
    // be started.
    bool start(const QString &program, const QStringList &arguments);
    // Hands size bytes to the tool's input, waiting while the pipe is full. False once the tool has
    // ended or the run was stopped: the rest is not wanted.
    bool write(const char *data, qint64 size);
    // The end of the input (what write() accepted is in the pipe already). A tool that is fed
    // nothing has it closed right after start().
    void closeInput();
    // Waits for the tool's end, handing on its output meanwhile, and then what the tool left in
    // its pipes; a child of the tool that still holds them is not waited for. Past limitMs from
    // this call, or idleLimitMs (the longest wait for the next piece of output) with an output
    // handler, the tool is killed and reaped as timed out; either limit is off below 0. Once
    // stopped, or once the output handler has refused a piece, it is killed and reaped too.
    ToolResult finish(int limitMs, int idleLimitMs = -1);

private:
    // Waits up to waitMs for output, error output or (with writing) room in the input pipe, and
    // takes what came. False when the output handler refused a piece.
    bool pump(int waitMs, bool writing);
    // Reads what one pipe holds now, at most mostBytes of it; closes the pipe at its end. True
    // when something came.
    bool drain(int &fd, bool output, qint64 mostBytes);
    // Whether the tool has ended, reaping it when it has.
    bool reaped(bool wait);
    void killAndReap();
    void closeAll();
    bool running() const { return m_pid > 0; }
    bool stopped() const { return m_stopCheck && m_stopCheck(); }

    ProcessPriority m_priority;
    QString m_program;
    pid_t m_pid = -1;
    int m_inputFd = -1;
    int m_outputFd = -1;
    int m_errorFd = -1;
    // Polls readable once the tool has ended (-1 where the kernel offers none).
    int m_processFd = -1;
    // Set when a piece of output came in the last wait.
    bool m_outputCame = false;
    ToolResult m_result;
    std::function<void(const QByteArray &)> m_errorHandler;
    std::function<bool(const QByteArray &)> m_outputHandler;
    bool m_outputRefused = false;
    std::function<bool()> m_stopCheck;
};

} // namespace platform
