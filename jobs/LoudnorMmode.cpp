/*
 * Levels one audio file into another by piping it through ffmpeg on a worker thread. The owner
 * sets the paths and calls start(), which copies them into a new thread running level(); the
 * outcome returns to the owner's thread as a queued call that emits finish. Owner and worker share
 * one atomic flag per run, and stopWork() ends a run by setting it. Threads of stopped runs stay
 * in m_threads until a later start() finds them finished or the destructor has waited for them.
 */
#include "jobs/LoudnorMmode.h"

#include "jobs/JobFailureText.h"

#include "jobs/HelperArguments.h"
#include "jobs/WaveHeader.h"
#include "platform/ToolLocator.h"
#include "platform/ToolStream.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QThread>

#include <algorithm>

#include <sys/stat.h>

namespace {

// Anything but a plain file (a pipe nobody writes) could keep the pass waiting for ever.
bool isPlainFile(const QString &path)
{
    struct stat info;
    // stat follows symbolic links, so a link to a plain file passes; a path that does not exist
    // gives false.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// Blocks of the file handed to ffmpeg at a time.
constexpr qint64 BlockBytes = 65536;
// After its input has ended, ffmpeg only has its last seconds of audio left to level.
constexpr int EndLimitMs = 120000;

} // namespace

LoudnorMmode::LoudnorMmode(QObject *parent)
    : QObject(parent)
{
}

LoudnorMmode::~LoudnorMmode()
{
    // Stop first, or the waits below would last for the whole pass. The waits are needed because
    // the worker uses this object until it returns.
    stopWork();
    for (const auto &thread : m_threads)
        thread->wait();
}

void LoudnorMmode::setFilePath(const QString &inputPath, const QString &outputPath)
{
    m_inputPath = inputPath;
    m_outputPath = outputPath;
}

void LoudnorMmode::start()
{
    if (m_working)
        return;
    // Only threads that have ended may be destroyed here; one still closing its ffmpeg stays for a
    // later call.
    m_threads.erase(std::remove_if(m_threads.begin(), m_threads.end(),
                        [](const auto &thread) { return thread->isFinished(); }),
        m_threads.end());
    const StopFlag stop = std::make_shared<std::atomic_bool>(false);
    m_stop = stop;
    m_working = true;
    // The worker gets its own copies, so setFilePath() may be called for the next run while this
    // one is going.
    const QString input = m_inputPath;
    const QString output = m_outputPath;
    m_threads.emplace_back(QThread::create([this, input, output, stop] {
        int cause = 0;
        const bool ok = level(input, output, stop, &cause);
        // The stop may come after level() has already succeeded, so a finished output is removed
        // here too.
        if (*stop) {
            QFile::remove(output);
            return;
        }
        // Reported from the owner's thread; a pass stopped meanwhile reports nothing.
        QMetaObject::invokeMethod(
            this,
            [this, input, ok, stop, cause] {
                // The flag can be set after the worker's check but before this call is delivered.
                // By then m_working may belong to a newer run and must not be cleared.
                if (*stop)
                    return;
                // Cleared before the signal, so that a slot called directly by finish can start
                // the next run.
                m_working = false;
                m_failureCause = ok ? 0 : cause;
                emit finish(input, ok);
            },
            Qt::QueuedConnection);
    }));
    m_threads.back()->start();
}

void LoudnorMmode::stopWork()
{
    if (m_stop)
        *m_stop = true;
    // Cleared at once although the thread may still be ending, so start() is accepted straight
    // away; waitStopped() tells when the threads are really done.
    m_working = false;
}

bool LoudnorMmode::waitStopped(int ms)
{
    // One deadline is shared by all threads: with 500 ms, a first thread that takes 300 leaves 200
    // for the next.
    const QDeadlineTimer deadline(ms);
    for (const auto &thread : m_threads)
        if (!thread->wait(deadline))
            return false;
    return true;
}

bool LoudnorMmode::level(
    const QString &inputPath, const QString &outputPath, const StopFlag &stop, int *cause)
{
    QFile input(inputPath);
    if (!isPlainFile(inputPath) || !input.open(QIODevice::ReadOnly)) {
        qWarning() << "levelling: cannot read" << inputPath;
        return false;
    }
    const WaveHeader header = WaveHeader::read(input);
    if (!header.valid)
        qWarning() << "levelling: no WAVE header in" << inputPath;
    // Reading the header moved the position, and ffmpeg has to get the file from its first byte. A
    // file without a valid header is still handed over.
    input.seek(0);
    const qint64 size = input.size();

    platform::ToolStream tool(m_priority);
    tool.setStopCheck([stop] { return bool(*stop); });
    int reported = -1;
    // In steps of a thousandth at the finest.
    const auto report = [this, &reported](double done) {
        // A share of 0.4567 becomes 456 and is sent as 45.6 percent; further blocks within the
        // same thousandth send nothing. Starting from -1 lets the first report of 0 through.
        const int thousandths = int(done * 1000);
        if (thousandths > reported) {
            reported = thousandths;
            emit sProgress(thousandths / 10.0);
        }
    };
    if (!tool.start(platform::ToolLocator::ffmpeg(),
            loudnormArguments(QStringLiteral("pipe:0"), outputPath, header.sampleRate))) {
        return false;
    }
    report(0);
    QByteArray block(int(BlockBytes), Qt::Uninitialized);
    qint64 fed = 0;
    bool fedAll = true;
    for (;;) {
        const qint64 got = input.read(block.data(), BlockBytes);
        if (got < 0) {
            qWarning() << "levelling: read error in" << inputPath;
            fedAll = false;
            break;
        }
        if (got == 0)
            break;
        // A failed write only leaves the loop: ffmpeg must still be finished below to collect its
        // error output.
        if (!tool.write(block.constData(), got)) {
            fedAll = false;
            break;
        }
        fed += got;
        report(size > 0 ? double(fed) / double(size) : 1.0);
    }
    // Closing the pipe is what tells ffmpeg that the audio has ended, so it has to come before the
    // wait in finish().
    tool.closeInput();
    const platform::ToolResult result = tool.finish(EndLimitMs);
    const QString said = platform::errorTail(result.errorOutput);
    // ffmpeg ends well even when it could not write the last of its output: its last words
    // then name the cause.
    *cause = toolFailureCause(said);
    // fedAll is needed because ffmpeg takes input cut short by a read error for a normal end and
    // may report success.
    const bool ok = fedAll && result.succeeded() && *cause == 0;
    if (!ok) {
        // A stopped run is expected to fail, so it is not logged; its partial output is removed
        // all the same.
        if (!*stop)
            qWarning().noquote() << "levelling of" << inputPath << "into" << outputPath
                                 << "failed:" << said;
        QFile::remove(outputPath);
    }
    return ok;
}
