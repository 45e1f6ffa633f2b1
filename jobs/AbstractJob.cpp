#include "jobs/AbstractJob.h"

#include <QAtomicInt>
#include <QDebug>
#include <QFile>
#include <QTimer>
#include <QtConcurrent>

namespace {

QAtomicInt g_nextJobId(0);

const int registeredJobState = qRegisterMetaType<AbstractJob::JobState>("AbstractJob::JobState");

} // namespace

AbstractJob::AbstractJob(const QString &name)
    : m_jobId(g_nextJobId.fetchAndAddOrdered(1))
{
    Q_UNUSED(registeredJobState);
    setObjectName(name);
    connect(this, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
        &AbstractJob::onFinished);
    connect(this, &QProcess::readyRead, this, &AbstractJob::onReadyRead);
    connect(this, &QProcess::started, this, &AbstractJob::onStarted);
    connect(this, &AbstractJob::progressUpdated, this,
        [this](double percent) { onProgressUpdated(int(percent)); });
    // Queued: a start failure can be reported inside start(), before the job is Running.
    connect(
        this, &QProcess::errorOccurred, this, &AbstractJob::onErrorOccurred, Qt::QueuedConnection);
    connect(&m_preparation, &QFutureWatcher<void>::finished, this, &AbstractJob::onPrepared);
}

AbstractJob::~AbstractJob()
{
    endProcessForGood();
    // The run's own output under its temporary name, when the owner gave it one.
    const QString name = objectName();
    if (name.contains(QLatin1String(".pending")) && QFile::exists(name)) {
        QFile::remove(name);
        qDebug() << "Remove temp file:" << name;
    }
    removeTemporaryFiles();
}

void AbstractJob::endProcessForGood()
{
    disconnect();
    if (!killAndReap(kEndWaitMs))
        qWarning() << "job" << m_jobId << "could not end" << program();
}

void AbstractJob::addTemporaryFile(const QString &path)
{
    if (!m_temporaryFiles.contains(path))
        m_temporaryFiles << path;
}

void AbstractJob::removeTemporaryFiles()
{
    for (const QString &path : qAsConst(m_temporaryFiles)) {
        if (QFile::exists(path) && !QFile::remove(path))
            qWarning() << "job" << m_jobId << "could not remove" << path;
    }
    m_temporaryFiles.clear();
}

void AbstractJob::setState(JobState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit jobStateChanged(m_jobId, state);
}

void AbstractJob::setWaiting()
{
    setState(Waiting);
}

void AbstractJob::setPostJobAction(PostJobAction *action)
{
    // A preparation in flight keeps its own share of the action it was given.
    if (m_successAction.get() != action)
        m_successAction.reset(action);
}

void AbstractJob::setPostJobFailedAction(PostJobAction *action)
{
    if (m_failureAction.get() != action)
        m_failureAction.reset(action);
}

void AbstractJob::appendLog(const QString &text)
{
    if (m_log.size() < kLogCap)
        m_log += text;
}

QTime AbstractJob::getRemainingTime(int percent) const
{
    if (percent <= m_progressBase)
        return QTime();
    const qint64 perPercent = m_estimateTimer.elapsed() / (percent - m_progressBase);
    return QTime::fromMSecsSinceStartOfDay(int(perPercent * (100 - percent)));
}

void AbstractJob::start()
{
    m_systemError = 0;
    setState(Running);
    m_estimateTimer.restart();
    m_runTimer.restart();
    emit progressUpdated(0);
}

void AbstractJob::startProcess(const QString &program, const QStringList &arguments)
{
    setChildPriority(m_priority);
    ++m_runCount;
    QProcess::start(program, arguments, QIODevice::ReadWrite);
}

void AbstractJob::stop()
{
    // Ask first: a tool reading its input ends on its own when the input closes. A tool that has
    // not ended is told to terminate, and one that ignores that too is killed. The timers belong
    // to this run only: a later run of the same job is left alone.
    closeWriteChannel();
    const int run = m_runCount;
    QTimer::singleShot(kTerminateAfterMs, this, [this, run] {
        if (run == m_runCount && state() != QProcess::NotRunning)
            terminate();
    });
    QTimer::singleShot(kTerminateAfterMs + kKillAfterMs, this, [this, run] {
        if (run == m_runCount && state() != QProcess::NotRunning) {
            qWarning() << "job" << m_jobId << "ignored the stop; killing" << program();
            kill();
        }
    });
    setState(Stopped);
}

void AbstractJob::onErrorOccurred(QProcess::ProcessError error)
{
    // A process that never started sends no finished signal; without this the job would stay
    // Running and hold its place in the queue for ever.
    if (error != QProcess::FailedToStart || state() != QProcess::NotRunning)
        return;
    if (m_state != Running && m_state != Stopped)
        return;
    qWarning() << "job" << m_jobId << "could not start" << program() << ":" << errorString();
    appendLog(QStringLiteral("Could not start %1: %2\n").arg(program(), errorString()));
    onFinished(-1, QProcess::CrashExit);
}

void AbstractJob::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    const QString runTime
        = QTime::fromMSecsSinceStartOfDay(int(m_runTimer.elapsed())).toString(Qt::TextDate);
    if (isOpen())
        m_log += QString::fromUtf8(readAll());
    removeTemporaryFiles();

    if (exitStatus == QProcess::CrashExit || exitCode != 0 || m_state == Stopped) {
        if (m_state == Stopped) {
            if (m_failureAction)
                m_failureAction->run();
            qDebug() << "job stopped";
            appendLog(QStringLiteral("Stopped by user at %1\n").arg(runTime));
            setState(Stopped);
        } else {
            if (m_failureAction)
                m_failureAction->run();
            qDebug() << "job failed with" << exitCode;
            appendLog(QStringLiteral("Failed with exit code %1\n").arg(exitCode));
            setState(Failed);
        }
        return;
    }

    m_runTimeText = runTime;
    if (m_successAction && m_successAction->hasPreparation()) {
        // The slow part of the action runs off the GUI thread; the job stays Running until it
        // is done, so the order of what follows is the same as without one.
        std::shared_ptr<PostJobAction> action = m_successAction;
        m_preparation.setFuture(QtConcurrent::run([action] { action->prepare(); }));
        return;
    }
    finishSuccessfully();
}

void AbstractJob::onPrepared()
{
    if (m_state == Stopped || !m_successAction) {
        // Stopped while the output was being looked at: it is dropped like any stopped run's.
        if (m_failureAction)
            m_failureAction->run();
        appendLog(QStringLiteral("Stopped by user at %1\n").arg(m_runTimeText));
        setState(Stopped);
        return;
    }
    finishSuccessfully();
}

void AbstractJob::finishSuccessfully()
{
    if (m_successAction) {
        m_successAction->run();
        if (!m_successAction->error().isEmpty()) {
            qWarning().noquote() << "job" << m_jobId
                                 << "failed after its run:" << m_successAction->error();
            appendLog(m_successAction->error() + QLatin1Char('\n'));
            appendLog(QStringLiteral("Failed with exit code 0\n"));
            m_systemError = m_successAction->systemError();
            // An output that did not reach its folder is of no use where it lies: nothing can
            // reach it there, and it may be as large as what filled the disk.
            if (m_failureAction)
                m_failureAction->run();
            setState(Failed);
            return;
        }
    }
    const QString line = QStringLiteral("Completed successfully in %1\n").arg(m_runTimeText);
    appendLog(line);
    qDebug().noquote() << line.trimmed();
    emit progressUpdated(100);
    setState(Completed);
}

void AbstractJob::onReadyRead()
{
    for (;;) {
        const QByteArray line = readLine();
        if (line.isEmpty())
            break;
        appendLog(QString::fromUtf8(line));
    }
}

void AbstractJob::onStarted()
{
    // The priority was set in the child before the tool ran (see startProcess), so that every
    // thread the tool creates inherits it.
}

void AbstractJob::onProgressUpdated(int percent)
{
    if (percent == 1) {
        m_estimateTimer.restart();
        m_progressBase = 1;
    }
}
