#include "tools/enhancer/AudioEnhancementRun.h"

#include "core/StoragePath.h"
#include "jobs/DenoiseCores.h"
#include "jobs/EnhancerMode.h"
#include "jobs/FfmpegJob.h"
#include "jobs/JobFailureText.h"
#include "jobs/JobManager.h"
#include "jobs/ListeningCopy.h"
#include "jobs/LoudnorMmode.h"
#include "jobs/RnnoiseMode.h"
#include "jobs/SpeexdspMode.h"
#include "platform/NamedPipe.h"
#include "player/WaveformFeed.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"
#include "tools/enhancer/EnhancementProgress.h"
#include "tools/enhancer/KeptListeningCopies.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <cmath>

namespace {

// What the denoising thread and its extraction job read of the row, copied at the start. The
// thread owns it, so it lives exactly as long as anything can read it.
class SourceCopy : public QObject, public IAVConvertRecord
{
public:
    SourceCopy(const QString &filePath, qint64 duration, const QString &outputFileName)
        : m_filePath(filePath)
        , m_duration(duration)
        , m_outputFileName(outputFileName)
    {
    }

    QString filePath() const override { return m_filePath; }
    QString outputFilePath() const override { return QString(); }
    void setOutputFilePath(const QString &) override { }
    Database::ConvertType convertType() const override { return Database::Enhancer; }
    QPixmap thumbnail() const override { return QPixmap(); }
    QString outputFileName() const override { return m_outputFileName; }
    QString resolutionText() const override { return QString(); }
    AVCutInfo cutInfo() const override { return AVCutInfo(); }
    qint64 duration() const override { return m_duration; }
    AVOutputFormat outputFormat() const override { return AVOutputFormat(); }

private:
    const QString m_filePath;
    const qint64 m_duration;
    const QString m_outputFileName;
};

// 44 bytes of header: a WAV file at most this long holds no sample.
constexpr qint64 WavHeaderSize = 44;

// Ends the work name of a preview made as a listening copy.
const char ListeningSuffix[] = ".listen";
int g_listeningCopyFrom = AudioEnhancementRun::ListeningCopyFromSeconds;
rnnoisesegments::Layout g_listeningLayout;
// How often a listening copy's progress reaches the dialog.
constexpr int ListeningReportMs = 250;

} // namespace

AudioEnhancementRun::AudioEnhancementRun(const AVEnhancerListWidgetItem &item, int mode,
    bool autoVolume, bool previewOnly, QObject *parent)
    : QObject(parent)
    , m_sourcePath(item.filePath())
    , m_sourceIdentity(platform::fileIdentity(m_sourcePath))
    , m_duration(item.duration())
    , m_outputFileName(item.outputFileName())
    , m_mode(mode)
    , m_autoVolume(autoVolume)
    , m_previewOnly(previewOnly)
    , m_workPath(newWorkPath(mode))
{
    const MediaInfo info = item.mediaInfo();
    m_seconds = info.format.duration;
    m_sourceRate = info.audio.sampleRate;
    m_sourceChannels = info.audio.channels;
    if (previewOnly && m_seconds >= g_listeningCopyFrom) {
        const QString kept
            = KeptListeningCopies::take(m_sourcePath, m_sourceIdentity, mode, autoVolume);
        if (!kept.isEmpty()) {
            m_workPath = kept;
            m_adopted = true;
            return;
        }
        m_workPath.chop(QStringLiteral(".pcm").size());
        m_workPath += QLatin1String(ListeningSuffix);
    }
}

AudioEnhancementRun::AudioEnhancementRun(
    const QString &workPath, int mode, bool previewOnly, QObject *parent)
    : QObject(parent)
    , m_mode(mode)
    , m_autoVolume(true)
    , m_previewOnly(previewOnly)
    , m_workPath(workPath)
{
}

AudioEnhancementRun::~AudioEnhancementRun()
{
    // Its thread stops within moments and removes what it wrote, then goes by itself.
    if (m_listeningStopped)
        *m_listeningStopped = true;
    if (m_thread) {
        disconnect(m_thread, nullptr, this, nullptr);
        disconnect(m_thread->driver(), nullptr, this, nullptr);
        // The thread then ends by itself: its extraction is cancelled or refused, or its frame
        // loop stops, or it removes the WAV it was writing.
        m_thread->cancel();
    }
    if (m_loudness && m_loudnessRan && !m_finished) {
        // Ends the pass's ffmpeg; what it wrote so far must not pass for a levelled file.
        delete m_loudness;
        QFile::remove(loudnessPath());
    }
    // Half-made files of this run are of no use to anyone.
    if (m_denoiseStarted && !m_finished)
        removeWorkFiles(m_workPath);
    if (!m_feedPath.isEmpty())
        QFile::remove(m_feedPath);
}

void AudioEnhancementRun::handOver(bool autoVolume)
{
    m_previewOnly = false;
    // Read when the denoise ends: a pass not begun yet runs or not as the export asks. One under
    // way goes on, and the enhanced file, whole by then, is handed over without it.
    m_autoVolume = autoVolume;
}

void AudioEnhancementRun::start()
{
    if (!QFileInfo::exists(m_sourcePath)) {
        const QString reason = tr("The file %1 no longer exists.").arg(m_sourcePath);
        QTimer::singleShot(0, this, [this, reason] { finish(false, reason, SourceGone); });
        return;
    }
    if (m_adopted) {
        // A kept copy that was never levelled is levelled once the run has ended.
        m_loudnessRan = m_autoVolume && hasAudio(loudnessPath());
        QTimer::singleShot(0, this, [this] { finish(true); });
        return;
    }
    if (isListeningCopy(m_workPath)) {
        startListeningCopy();
        return;
    }
    auto *source = new SourceCopy(m_sourcePath, m_duration, m_outputFileName);
    DenoiseThread *thread = nullptr;
    if (m_mode == Music) {
        thread = new SpeexdspMode(m_sourcePath, enhancedPath(), source);
    } else {
        auto *voice = new RnnoiseMode(m_sourcePath, enhancedPath(), source);
        voice->setSegmentLayout(m_segmentLayout);
        thread = voice;
    }
    source->setParent(thread);
    // A preview is waited for, as a listening copy is: its work runs at the window's priority.
    // An export's leaves the window and the other work their share.
    if (m_previewOnly)
        thread->setPriority(platform::ProcessPriority::Normal);
    // The denoised samples are only a step towards the WAV; whatever became of the run, they
    // are not needed once the thread has ended.
    connect(thread, &QThread::finished, thread,
        [thread] { QFile::remove(thread->driver()->denoisedPcmFilePath()); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &DenoiseThread::sRunState, this, &AudioEnhancementRun::onRunState);
    connect(thread->driver(), &EnhancerMode::sChangeState, this,
        [this, thread](AbstractJob::JobState state) {
            if (state == AbstractJob::Running)
                emit sProgress(EnhancementProgress::Extraction, 0);
            // Read before the denoise starts, so an encoder that follows the run finds it.
            if (state == AbstractJob::Completed) {
                if (const auto *job = qobject_cast<const FfmpegJob *>(
                        JobManager::instance()->job(thread->driver()->jobId())))
                    m_decodeErrors = job->decodeErrors();
            }
        });
    connect(thread->driver(), &EnhancerMode::sProgress, this,
        [this](double percent) { emit sProgress(EnhancementProgress::Extraction, percent / 100); });
    connect(thread, &DenoiseThread::sDenoiseProgress, this,
        [this](double done) { emit sProgress(EnhancementProgress::Denoise, done); });
    connect(thread, &DenoiseThread::sCoreAwaited, this, &AudioEnhancementRun::sCoreAwaited);
    if (m_encoderFeed) {
        m_feedPath = m_workPath + QStringLiteral(".feed");
        QFile::remove(m_feedPath);
        if (!platform::NamedPipe::make(m_feedPath)) {
            qWarning() << "no pipe for the encoder at" << m_feedPath;
            m_feedPath.clear();
            m_encoderFeed = false;
        }
    }
    if (m_encoderFeed) {
        EnhancedStream::Setup stream;
        stream.levelling = m_autoVolume;
        stream.loudnessPath = loudnessPath();
        stream.encoderPipe = m_feedPath;
        thread->setStream(stream);
        connect(thread, &DenoiseThread::sStreamStarted, this, [this] {
            m_encodeStarted = true;
            emit sEncodeFrom(m_feedPath);
        });
        // The levelling pass and the encoder take the audio as it is written: that one stretch
        // stands for the levelling and the encode together.
        connect(thread, &DenoiseThread::sStreamProgress, this,
            [this](double done) { emit sProgress(EnhancementProgress::Levelling, done); });
    }
    m_thread = thread;
    m_denoiseStarted = true;
    thread->start(QThread::InheritPriority);
}

void AudioEnhancementRun::startListeningCopy()
{
    ListeningCopy::Source source;
    source.path = m_sourcePath;
    source.seconds = m_seconds;
    source.sampleRate = m_sourceRate;
    source.channels = m_sourceChannels;
    const bool music = m_mode == Music;
    const bool levelled = m_autoVolume;
    const QString copy = enhancedPath();
    const QString loudness = loudnessPath();
    const rnnoisesegments::Layout layout = g_listeningLayout;
    // Gathered while the copy is made, so the page draws the copy without reading it again.
    auto peaks = std::make_shared<ListeningCopy::Peaks>();
    runListening(
        [source, music, levelled, copy, loudness, layout, peaks](std::atomic_int &step,
            std::atomic_int &thousandths, const std::function<bool()> &stopped, QString *why) {
            // The user waits for the copy as for a preview made in full: it takes the cores a
            // run of its own may have, at the window's priority.
            DenoiseCores::runBegins();
            const int workers = DenoiseCores::fairShare();
            const auto report = [&](double done) {
                thousandths = int(done * 1000);
                return !stopped();
            };
            step = EnhancementProgress::Denoise;
            bool ok = ListeningCopy::writeInSegments(source, music, copy, workers, report, why,
                layout, levelled ? nullptr : peaks.get());
            DenoiseCores::runEnds();
            if (ok && levelled) {
                thousandths = 0;
                step = EnhancementProgress::Levelling;
                ok = ListeningCopy::level(copy, loudness, report, why);
            }
            return ok;
        },
        [this, peaks](bool ok, const QString &why) {
            if (ok && peaks->frames > 0 && peaks->framesPerBucket > 0) {
                const int rate
                    = ListeningCopy::formatOf(m_mode == Music, m_sourceRate, m_sourceChannels).rate;
                WaveformFeed::keepPeaks(enhancedPath(), peaks->values,
                    double(peaks->framesPerBucket) / rate, double(peaks->frames) / rate,
                    std::sqrt(peaks->meanSquare));
            }
            if (!ok) {
                qWarning().noquote() << "listening copy of" << m_sourcePath << "failed:" << why;
                // A copy that is there failed in its levelling.
                m_loudnessRan = hasAudio(enhancedPath());
                failBecause(toolFailureCause(why));
                return;
            }
            if (m_autoVolume)
                m_loudnessRan = true;
            finish(true);
        });
}

void AudioEnhancementRun::startListeningLevel()
{
    const QString copy = enhancedPath();
    const QString loudness = loudnessPath();
    emit sProgress(EnhancementProgress::Levelling, 0);
    runListening(
        [copy, loudness](std::atomic_int &step, std::atomic_int &thousandths,
            const std::function<bool()> &stopped, QString *why) {
            step = EnhancementProgress::Levelling;
            return ListeningCopy::level(
                copy, loudness,
                [&](double done) {
                    thousandths = int(done * 1000);
                    return !stopped();
                },
                why);
        },
        [this](bool ok, const QString &why) {
            if (!ok)
                qWarning().noquote() << "levelling of" << enhancedPath() << "failed:" << why;
            onLoudnessFinished(ok, toolFailureCause(why));
        });
}

void AudioEnhancementRun::runListening(
    const std::function<bool(
        std::atomic_int &, std::atomic_int &, const std::function<bool()> &, QString *)> &work,
    const std::function<void(bool, const QString &)> &done)
{
    struct State
    {
        std::atomic_bool stopped { false };
        std::atomic_int step { -1 };
        std::atomic_int thousandths { 0 };
        QString why;
        bool ok = false;
    };
    auto state = std::make_shared<State>();
    m_listeningStopped = std::shared_ptr<std::atomic_bool>(state, &state->stopped);
    QThread *thread = QThread::create([state, work] {
        state->ok = work(
            state->step, state->thousandths, [state] { return bool(state->stopped); }, &state->why);
    });
    // The thread only counts; the figure reaches the dialog from here, so nothing is sent on
    // behalf of a run that has gone.
    auto *relay = new QTimer(this);
    relay->setInterval(ListeningReportMs);
    connect(relay, &QTimer::timeout, this, [this, state, last = std::make_shared<int>(-1)] {
        const int step = state->step;
        const int thousandths = state->thousandths;
        if (step < 0)
            return;
        const int figure = step * 1001 + thousandths;
        if (figure == *last)
            return;
        *last = figure;
        emit sProgress(step, thousandths / 1000.0);
    });
    relay->start();
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, this, [this, state, relay, done] {
        relay->deleteLater();
        m_listeningStopped.reset();
        done(state->ok, state->why);
    });
    m_denoiseStarted = true;
    thread->start();
}

void AudioEnhancementRun::startLoudness()
{
    m_loudnessRan = true;
    if (hasAudio(loudnessPath())) {
        QTimer::singleShot(0, this, [this] { finish(true); });
        return;
    }
    if (!hasAudio(enhancedPath())) {
        const QString reason = tr("There is no enhanced audio to level.");
        QTimer::singleShot(0, this, [this, reason] { finish(false, reason); });
        return;
    }
    if (isListeningCopy(m_workPath)) {
        startListeningLevel();
        return;
    }
    if (!m_loudness) {
        m_loudness = new LoudnorMmode(this);
        if (m_previewOnly)
            m_loudness->setPriority(platform::ProcessPriority::Normal);
        connect(m_loudness, &LoudnorMmode::finish, this, [this](const QString &, bool ok) {
            onLoudnessFinished(ok, m_loudness->failureCause());
        });
        connect(m_loudness, &LoudnorMmode::sProgress, this, [this](double percent) {
            emit sProgress(EnhancementProgress::Levelling, percent / 100);
        });
    }
    m_loudness->setFilePath(enhancedPath(), loudnessPath());
    emit sProgress(EnhancementProgress::Levelling, 0);
    m_loudness->start();
}

void AudioEnhancementRun::onRunState(int state)
{
    if (state != 1) {
        // The run's own files (the denoised samples, the enhanced WAV) could not be written: the
        // system's reason is the user's to set right, as a tool's is.
        const QString own = m_thread ? m_thread->failure() : QString();
        if (!own.isEmpty()) {
            qWarning().noquote() << "enhancement of" << m_sourcePath << "failed:" << own;
            failBecause(toolFailureCause(own));
            return;
        }
        finish(false, extractionError(), extractionCause());
        return;
    }
    if (!hasAudio(enhancedPath())) {
        // Nothing to enhance was read: the source holds no samples.
        const int cause = extractionCause();
        finish(false,
            cause == SourceEmpty ? tr("The audio could not be read from %1.").arg(m_sourcePath)
                                 : tr("The enhanced audio is empty."),
            cause);
        return;
    }
    if (m_encoderFeed && m_autoVolume) {
        // Levelled on the way.
        m_loudnessRan = true;
        if (hasAudio(loudnessPath()))
            finish(true);
        else
            finish(false, tr("The volume could not be levelled."));
        return;
    }
    if (m_autoVolume) {
        startLoudness();
        return;
    }
    finish(true);
}

void AudioEnhancementRun::onLoudnessFinished(bool ok, int cause)
{
    if (ok && hasAudio(loudnessPath())) {
        finish(true);
        return;
    }
    QFile::remove(loudnessPath());
    failBecause(cause);
}

void AudioEnhancementRun::failBecause(int cause)
{
    const QString step = m_loudnessRan ? tr("The volume could not be levelled.")
                                       : tr("The audio could not be enhanced.");
    if (cause <= 0) {
        finish(false, step, cause);
        return;
    }
    // The same words an export's row shows for the cause, in the user's language.
    const QString why = failureCauseText(cause);
    finish(false,
        m_loudnessRan ? tr("The volume could not be levelled: %1").arg(why)
                      : tr("The audio could not be enhanced: %1").arg(why),
        cause);
}

void AudioEnhancementRun::finish(bool ok, const QString &reason, int cause)
{
    if (m_finished)
        return;
    m_finished = true;
    m_failureReason = reason;
    m_failureCause = cause;
    if (!ok) {
        if (m_loudnessRan)
            qWarning().noquote() << "levelling of" << enhancedPath() << "into" << loudnessPath()
                                 << "failed:" << reason;
        else
            qWarning().noquote() << "enhancement of" << m_sourcePath << "into" << enhancedPath()
                                 << "failed:" << reason;
    }
    emit sFinished(ok);
}

QString AudioEnhancementRun::extractionError() const
{
    if (!m_thread)
        return tr("The audio could not be enhanced.");
    EnhancerMode *driver = m_thread->driver();
    if (driver->jobState() == AbstractJob::Stopped)
        return tr("The enhancement was stopped.");
    if (driver->jobState() != AbstractJob::Failed)
        return tr("The audio could not be enhanced.");
    const AbstractJob *job = JobManager::instance()->job(driver->jobId());
    // The extraction could not write its samples: nothing is wrong with the source.
    const int cause = jobFailureCause(job);
    if (cause > 0)
        return tr("The audio could not be enhanced: %1").arg(failureCauseText(cause));
    // ffmpeg's own last words name the problem ("Invalid data found when processing input").
    const QString detail = jobFailureText(job);
    return detail.isEmpty() ? tr("The audio could not be read from %1.").arg(m_sourcePath)
                            : tr("The audio could not be read: %1").arg(detail);
}

int AudioEnhancementRun::extractionCause() const
{
    const AbstractJob *extraction
        = m_thread ? JobManager::instance()->job(m_thread->driver()->jobId()) : nullptr;
    if (!extraction)
        return 0;
    if (extraction->jobState() == AbstractJob::Failed)
        return jobFailureCause(extraction);
    return jobReadNothing(extraction) ? SourceEmpty : 0;
}

QString AudioEnhancementRun::newWorkPath(int mode)
{
    return StoragePath::tempDir()
        + (mode == Music ? QStringLiteral(".music_") : QStringLiteral(".voice_"))
        + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".pcm");
}

QString AudioEnhancementRun::enhancedPathOf(const QString &workPath)
{
    return workPath
        + (isListeningCopy(workPath) ? QStringLiteral(".out.") + ListeningCopy::suffix()
                                     : QStringLiteral(".out.wav"));
}

QString AudioEnhancementRun::loudnessPathOf(const QString &workPath)
{
    return workPath
        + (isListeningCopy(workPath) ? QStringLiteral("_loudnor.") + ListeningCopy::suffix()
                                     : QStringLiteral("_loudnor.wav"));
}

void AudioEnhancementRun::setListeningCopyFrom(int seconds)
{
    g_listeningCopyFrom = seconds;
}

void AudioEnhancementRun::setListeningCopyLayout(const rnnoisesegments::Layout &layout)
{
    g_listeningLayout = layout;
}

bool AudioEnhancementRun::isListeningCopy(const QString &workPath)
{
    return workPath.endsWith(QLatin1String(ListeningSuffix));
}

void AudioEnhancementRun::removeWorkFiles(const QString &workPath)
{
    if (workPath.isEmpty())
        return;
    QFile::remove(enhancedPathOf(workPath));
    QFile::remove(loudnessPathOf(workPath));
}

bool AudioEnhancementRun::hasAudio(const QString &wavPath)
{
    const QFileInfo info(wavPath);
    return !wavPath.isEmpty() && info.isFile() && info.size() > WavHeaderSize;
}
