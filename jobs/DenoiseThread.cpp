#include "jobs/DenoiseThread.h"

#include "jobs/DenoiseCores.h"
#include "jobs/EnhancerMode.h"
#include "jobs/PcmStream.h"

#include "media/FFProbe.h"
#include "platform/Cores.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>

#include <thread>

namespace {

// Off the GUI thread, so a busy machine may take its time.
constexpr int ProbeTimeoutMs = 10000;
// How long a failed stream keeps the encoder's pipe open for its owner to stop the encoder.
constexpr int FailedStreamHoldMs = 30000;

bool isFinal(AbstractJob::JobState state)
{
    return state == AbstractJob::Completed || state == AbstractJob::Failed
        || state == AbstractJob::Stopped;
}

} // namespace

DenoiseThread::DenoiseThread(
    const QString &sourcePath, const QString &outputPath, IAVConvertRecord *item)
    : m_driver(std::make_unique<EnhancerMode>(sourcePath, outputPath, item))
{
    connect(m_driver.get(), &EnhancerMode::sChangeState, this, &DenoiseThread::onChangeState);
    // On the run's own thread as the file is reported, so a cancel cannot come in between.
    connect(m_driver.get(), &EnhancerMode::sRunState, this, &DenoiseThread::onOutputWritten,
        Qt::DirectConnection);
}

DenoiseThread::~DenoiseThread()
{
    // Normally the thread has finished (its owner deletes it on finished()). If it is still
    // waiting for its job, let it go rather than destroy a running thread.
    {
        QMutexLocker lock(&m_mutex);
        m_abandoned = true;
        m_wait.wakeAll();
    }
    wait();
}

void DenoiseThread::setStream(const EnhancedStream::Setup &setup)
{
    m_streamed = true;
    m_stream = setup;
}

void DenoiseThread::setPriority(platform::ProcessPriority priority)
{
    m_priority = priority;
    m_driver->setPriority(priority);
}

void DenoiseThread::cancel()
{
    m_cancelled = true;
    int open = OutputOpen;
    m_outputEnd.compare_exchange_strong(open, OutputCancelled);
    m_driver->abandon();
}

DenoiseProgress DenoiseThread::progressReport(double from, double share)
{
    return [this, from, share](double done) {
        const int thousandths = int((from + share * done) * 1000);
        if (thousandths > m_lastReported) {
            m_lastReported = thousandths;
            emit sDenoiseProgress(thousandths / 1000.0);
        }
        return !m_cancelled && !m_streamFailed;
    };
}

void DenoiseThread::onChangeState(AbstractJob::JobState jobState)
{
    QMutexLocker lock(&m_mutex);
    m_jobState = jobState;
    if (isFinal(jobState))
        m_wait.wakeOne();
}

DenoiseFormat DenoiseFormat::of(int sourceRate, int sourceChannels)
{
    DenoiseFormat format;
    format.sampleRate = sourceRate > 0 ? qMin(sourceRate, MaxSampleRate) : MaxSampleRate;
    format.channels = sourceChannels > 0 ? qMin(sourceChannels, MaxChannels) : MaxChannels;
    return format;
}

std::optional<DenoiseFormat> DenoiseThread::extractionFormat() const
{
    FFProbe probe;
    if (probe.probe(m_driver->sourcePath(), ProbeTimeoutMs) && probe.hasAudio())
        return DenoiseFormat::of(probe.getSampleRate(), probe.getChannels());
    if (!probe.finished())
        qWarning() << "the audio format of" << m_driver->sourcePath()
                   << "could not be learned: ffprobe gave no answer in time";
    else
        qWarning() << "ffprobe found no audio in" << m_driver->sourcePath();
    return std::nullopt;
}

void DenoiseThread::run()
{
    // The probe is a short step the whole run waits on: it goes before this thread lowers
    // itself, so on a busy machine its tool does not queue behind every other run's work.
    const std::optional<DenoiseFormat> format = extractionFormat();
    // The frame loops are work like the tools': at the same priority they leave the window its
    // share of the cores, and a streamed run's levelling pass, below normal, does not wait while
    // the denoise that feeds it takes its core. The threads they start take this one's.
    platform::lowerThisThread(m_priority);
    DenoiseCores::runBegins();
    runSteps(format);
    DenoiseCores::runEnds();
}

bool DenoiseThread::denoiseOnACore(QString *error)
{
    // Runs beyond the machine's cores wait for one; a cancel ends the wait.
    if (!DenoiseCores::acquireOne(
            [this] { return m_cancelled || m_streamFailed; }, [this] { emit sCoreAwaited(); }))
        return false;
    // The loops report only once they are under way; the figure shows the step has begun.
    progressReport()(0);
    const bool ok = denoisePcm(error);
    DenoiseCores::release(1);
    return ok;
}

int DenoiseThread::denoiseCores() const
{
    const int share = DenoiseCores::fairShare();
    return m_streamed ? qBound(1, share - 1, StreamedDenoiseCores) : share;
}

void DenoiseThread::runSteps(const std::optional<DenoiseFormat> &probed)
{
    const DenoiseFormat format = probed.value_or(DenoiseFormat::of(0, 0));
    std::unique_ptr<EnhancedStream> stream;
    if (m_streamed) {
        // The levelling pass starts with the extraction, so its start-up is over by the time the
        // denoised audio comes. The encoder is a queued job: it starts once the extraction has
        // left the queue, or it could hold the slot the extraction waits for.
        EnhancedStream::Setup setup = m_stream;
        setup.sampleRate = format.sampleRate;
        stream = std::make_unique<EnhancedStream>(setup, [this] { return bool(m_cancelled); });
        if (!stream->begin()) {
            if (!m_cancelled)
                emit sRunState(0);
            return;
        }
    }
    if (m_driver->toPcm(format.sampleRate, format.channels) != 0) {
        emit sRunState(0);
        return;
    }
    {
        // The state is tested under the mutex, so an end announced before this point is seen.
        QMutexLocker lock(&m_mutex);
        while (!isFinal(m_jobState) && !m_abandoned)
            m_wait.wait(&m_mutex);
        // The owner is being destroyed: nobody is left to tell.
        if (m_abandoned)
            return;
    }
    if (m_driver->jobState() != AbstractJob::Completed) {
        if (!m_cancelled)
            emit sRunState(0);
        return;
    }
    if (!probed) {
        qWarning() << "not enhancing" << m_driver->sourcePath()
                   << "in a guessed format: its audio could not be probed";
        if (!m_cancelled)
            emit sRunState(0);
        return;
    }
    if (stream) {
        emit sStreamStarted();
        if (!denoiseStreamed(*stream) || m_cancelled) {
            failStream(stream);
            return;
        }
        emit sRunState(1);
        return;
    }
    if (!denoiseOnACore(&m_failure)) {
        if (!m_cancelled)
            emit sRunState(0);
        return;
    }
    if (m_cancelled)
        return;
    m_driver->pcmToOutput(progressReport(DenoiseShare, 1 - DenoiseShare), &m_failure);
    // Cancelled before the file was reported: whoever cancelled may have looked for it before it
    // was there, and nobody will take it.
    if (m_outputEnd == OutputCancelled)
        QFile::remove(m_driver->outputPath());
}

void DenoiseThread::onOutputWritten(int st)
{
    // The file belongs to whoever hears of it. A cancel that comes after the report leaves it
    // alone: the report may already be on its way to an owner that keeps it.
    int open = OutputOpen;
    if (m_outputEnd.compare_exchange_strong(open, OutputReported))
        emit sRunState(st);
}

bool DenoiseThread::denoiseStreamed(EnhancedStream &stream)
{
    // The stream's tools were started on this thread and die with it: the denoise goes to
    // another one.
    WrittenFrames written;
    m_written = &written;
    bool denoised = false;
    QString denoiseFailure;
    std::thread denoiser([this, &written, &denoised, &denoiseFailure] {
        denoised = denoiseOnACore(&denoiseFailure);
        written.finish(denoised);
    });
    QString writeFailure;
    const bool handedOn = writeStreamed(stream, written, &writeFailure);
    if (!handedOn)
        m_streamFailed = true;
    denoiser.join();
    m_written = nullptr;
    // Whichever failed first stopped the other, which then has no reason of its own.
    m_failure = denoiseFailure.isEmpty() ? writeFailure : denoiseFailure;
    return denoised && handedOn;
}

bool DenoiseThread::writeStreamed(EnhancedStream &stream, WrittenFrames &written, QString *error)
{
    int reported = -1;
    const auto progress = [this, &reported](double done) {
        const int thousandths = int(done * 1000);
        if (thousandths > reported) {
            reported = thousandths;
            emit sStreamProgress(thousandths / 1000.0);
        }
        return !m_cancelled;
    };
    progress(0);
    // The output lines up with the extracted PCM and has its length.
    const qint64 frames = pcmFrames(m_driver->pcmFilePath(), m_driver->channels());
    const bool copied = pcmToWaveFollowing(
        m_driver->denoisedPcmFilePath(), frames, written, m_driver->outputPath(),
        m_driver->sampleRate(), m_driver->channels(), progress,
        [&stream](const char *data, qint64 size) { return stream.take(data, size); }, error);
    // A cut stream is not ended: the levelling and the encoder would take it for a whole one.
    return copied && !m_cancelled && stream.end();
}

void DenoiseThread::failStream(std::unique_ptr<EnhancedStream> &stream)
{
    if (m_cancelled) {
        stream.reset();
        QFile::remove(m_driver->outputPath());
        return;
    }
    emit sRunState(0);
    // The encoder must not see its input end as if it were whole: the pipe stays open until the
    // run's owner, told of the failure, has stopped the encoder and given the run up.
    QElapsedTimer held;
    held.start();
    while (!m_cancelled && held.elapsed() < FailedStreamHoldMs)
        QThread::msleep(50);
    stream.reset();
}
