/*
 * Runs ffmpeg for one job and turns what it writes into log text, a count of decode errors and a
 * percentage. The argument lists, and the duration where it is known, have to be set before
 * start(), which picks the first list or the fallback by m_onFallback. While the process runs,
 * onReadyRead() logs its lines and can pass them to parseLine() for progress. At the end
 * onFinished() either hands the result to AbstractJob or sets m_onFallback and calls start()
 * again, so one job can go through start() twice.
 */
#include "jobs/FfmpegJob.h"

#include "core/TextUtils.h"
#include "jobs/SourceDamage.h"
#include "jobs/TemporaryFiles.h"
#include "platform/ToolLocator.h"

#include <QDebug>
#include <QFile>
#include <QUuid>

FfmpegJob::FfmpegJob()
    : AbstractJob(QStringLiteral("ffmpegjob"))
    , m_pendingName(
          QStringLiteral(".pending_") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    m_simulatedTimer.setInterval(1000);
    connect(&m_simulatedTimer, &QTimer::timeout, this, &FfmpegJob::onSimulatedTick);
}

FfmpegJob::~FfmpegJob()
{
    m_simulatedTimer.stop();
    endProcessForGood();
}

void FfmpegJob::setArguments(const QStringList &arguments)
{
    m_arguments = arguments;
    for (const QString &path : TemporaryFiles::takeFrom(arguments))
        addTemporaryFile(path);
}

void FfmpegJob::setFallbackArguments(const QStringList &arguments)
{
    m_fallbackArguments = arguments;
    for (const QString &path : TemporaryFiles::takeFrom(arguments))
        addTemporaryFile(path);
}

void FfmpegJob::setDuration(qint64 milliseconds)
{
    m_totalDuration = milliseconds;
    m_durationSet = true;
    appendLog(QStringLiteral("duration set to: %1 ms\n").arg(milliseconds));
}

void FfmpegJob::start()
{
    AbstractJob::start();
    if (m_simulated)
        m_simulatedTimer.start();
    // parseLine() adds to the total, so a retry has to begin from 0 or the first run's durations
    // would count twice. A total given by setDuration() is kept.
    if (!m_durationSet)
        m_totalDuration = 0;
    // ffmpeg writes its messages and progress to standard error; readLine() and readAll() read
    // whichever channel is chosen here.
    setReadChannel(QProcess::StandardError);
    m_decodeErrors = 0;
    const QStringList &arguments = m_onFallback ? m_fallbackArguments : m_arguments;
    if (arguments.isEmpty()) {
        // Without arguments ffmpeg would only print its usage and fail with nothing to say.
        const QString reason = m_refusal.isEmpty()
            ? QStringLiteral("There is no ffmpeg argument list to run.")
            : m_refusal;
        qWarning().noquote() << "job" << getJobId() << "did not start ffmpeg:" << reason;
        appendLog(reason + QLatin1Char('\n'));
        // Ends after start() has returned, as a run that failed to start does.
        QTimer::singleShot(0, this, [this] {
            // The job may have been stopped before this call comes round. The base version is
            // called directly because this class's own onFinished() could start the fallback.
            if (jobState() == Running)
                AbstractJob::onFinished(-1, QProcess::CrashExit);
        });
        return;
    }
    const QString program = platform::ToolLocator::ffmpeg();
    const QString commandLine = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
    qDebug().noquote() << commandLine;
    appendLog(commandLine + QLatin1Char('\n'));
    startProcess(program, arguments);
}

void FfmpegJob::onReadyRead()
{
    for (;;) {
        const QByteArray bytes = readLine();
        if (bytes.isEmpty())
            break;
        const QString line = QString::fromUtf8(bytes);
        appendLog(line);
        qDebug().noquote() << line.trimmed();
        if (SourceDamage::isDecodeError(line))
            ++m_decodeErrors;
        // A first run with a fallback waiting would report progress that the retry then
        // throws back to 0; it stays silent instead.
        if (!m_simulated && (m_fallbackArguments.isEmpty() || m_onFallback))
            parseLine(line);
    }
}

void FfmpegJob::parseLine(const QString &line)
{
    if (!m_durationSet) {
        const QStringList parts = line.split(QStringLiteral("Duration: "));
        if (parts.size() > 1) {
            const QStringList fields = parts.at(1).split(QStringLiteral(", start:"));
            if (fields.size() > 1) {
                // ffmpeg prints a Duration line for each input, and these add up: inputs of 60 s
                // and 30 s give 90000 ms.
                m_totalDuration += parseTimeToMs(fields.at(0));
                emit progressUpdated(0);
            }
        }
    }

    const QStringList parts = line.split(QStringLiteral("time="));
    if (parts.size() > 1) {
        const int position
            = int(parseTimeToMs(parts.at(1).split(QStringLiteral(" bitrate=")).at(0)));
        if (m_totalDuration > 0) {
            const double percent = double(position) / double(m_totalDuration) * 100.0;
            // At 45000 of 90000 ms this is 50. Positions past the total are dropped rather than
            // clamped, and a repeated value is not sent again.
            if (percent <= 100 && percent != m_lastPercent) {
                m_lastPercent = percent;
                emit progressUpdated(percent);
            }
        }
    }
}

void FfmpegJob::onSimulatedTick()
{
    // Stops at 99, so simulated progress never claims an end that only the process can bring.
    if (m_lastPercent < 99) {
        m_lastPercent += 1;
        emit progressUpdated(m_lastPercent);
    }
}

void FfmpegJob::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    m_simulatedTimer.stop();
    // The result is final after a success, without a fallback, or when the fallback itself has
    // run. Clearing the flag afterwards lets a later start() begin with the first list again.
    if (m_fallbackArguments.isEmpty() || exitCode == 0 || m_onFallback) {
        AbstractJob::onFinished(exitCode, exitStatus);
        m_onFallback = false;
        return;
    }
    // Stopping a job can also end ffmpeg with a non-zero code; that must not set off the retry.
    if (jobState() != Stopped) {
        if (isOpen())
            appendLog(QString::fromUtf8(readAll()));
        qDebug() << "ffmpeg failed with" << exitCode << "- retrying with the fallback arguments";
        m_onFallback = true;
        start();
    }
}
