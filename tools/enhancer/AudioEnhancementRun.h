#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

#include "jobs/DenoiseThread.h"
#include "jobs/RnnoiseSegments.h"
#include "platform/FileIdentity.h"

class AVEnhancerListWidgetItem;
class LoudnorMmode;

// One enhancement of one file: the mode's denoising thread, then, when Auto Volume is wished,
// the loudness pass. A run keeps its own mode, work name, wish and hand-over flag to its end, so
// runs that overlap never take each other's files.
//
// The run copies what the denoising thread reads from the row model before it starts, so the
// row may go away meanwhile. Deleting a run before its end abandons it in whatever step it is:
// the extraction job is cancelled, the frame loop or the loudness pass stopped, the files it
// was making removed; the thread ends by itself soon after and nothing more is reported.
class AudioEnhancementRun : public QObject
{
    Q_OBJECT

public:
    enum Mode { Music = 0, Voice = 1 };

    // A run of a new work name in the temporary folder.
    AudioEnhancementRun(const AVEnhancerListWidgetItem &item, int mode, bool autoVolume,
        bool previewOnly, QObject *parent = nullptr);
    // A loudness pass over the results of an earlier run of the given work name.
    AudioEnhancementRun(
        const QString &workPath, int mode, bool previewOnly, QObject *parent = nullptr);
    ~AudioEnhancementRun() override;

    // Before start(): the export's encoder follows the run as it goes, reading the enhanced (or,
    // with Auto Volume, the levelled) audio through a pipe that sEncodeFrom names, instead of
    // the finished file. The files written are the same.
    void setEncoderFeed(bool feed) { m_encoderFeed = feed; }
    bool encoderFeed() const { return m_encoderFeed; }
    // Whether sEncodeFrom was sent: an encoder reads this run.
    bool encodeStarted() const { return m_encodeStarted; }
    // A preview under way becomes an export: its end hands over the file of the Auto Volume
    // the export asks, and whoever stops the previews leaves it, and its files, alone. An
    // export pressed mid-preview reads those files, which would otherwise go with the preview.
    void handOver(bool autoVolume);
    // Before start(): how a voice run cuts a long recording into segments (tests cut short
    // ones).
    void setSegmentLayout(const rnnoisesegments::Layout &layout) { m_segmentLayout = layout; }

    // Denoise, then normalise when wished. Reports by sFinished, never from inside this call.
    void start();
    // Only the loudness pass, over the enhanced WAV that is already there.
    void startLoudness();

    int mode() const { return m_mode; }
    bool autoVolume() const { return m_autoVolume; }
    bool previewOnly() const { return m_previewOnly; }
    QString workPath() const { return m_workPath; }
    // The source as it was when the run began: what its files were made from.
    platform::FileIdentity sourceIdentity() const { return m_sourceIdentity; }
    QString enhancedPath() const { return enhancedPathOf(m_workPath); }
    QString loudnessPath() const { return loudnessPathOf(m_workPath); }
    // The file the run hands over: the loudness WAV when Auto Volume is wished and the pass
    // ran, else the enhanced WAV.
    QString resultPath() const
    {
        return m_autoVolume && m_loudnessRan ? loudnessPath() : enhancedPath();
    }
    // Whether the loudness pass ran (and so whether the run ends with the loudness report).
    bool loudnessRan() const { return m_loudnessRan; }
    QString failureReason() const { return m_failureReason; }
    // Why, when it is a cause the user can set right (jobFailureCause); 0 when not known.
    int failureCause() const { return m_failureCause; }
    // How many decoding errors the extraction of the source reported; below 0 until it has
    // ended well (and always for a loudness pass alone).
    int decodeErrors() const { return m_decodeErrors; }
    // Whether the run has reported its end.
    bool isFinished() const { return m_finished; }
    // Null once the denoising thread has ended and gone.
    DenoiseThread *thread() const { return m_thread; }

    // The work name W of a new run: temporary folder, ".music_" or ".voice_", a UUID, ".pcm".
    static QString newWorkPath(int mode);
    // A preview of a recording this long or longer is a listening copy (ListeningCopy): its
    // work name ends in ".listen" instead, and its enhanced and loudness files are MP3s that
    // only the ear may have; Export makes the audio anew. Shorter ones are previewed in full
    // quality, and their files are what Export hands over. Tests may set it lower.
    static constexpr int ListeningCopyFromSeconds = 600;
    static void setListeningCopyFrom(int seconds);
    // How a listening copy is cut into segments: the export's layout; tests cut short ones.
    static void setListeningCopyLayout(const rnnoisesegments::Layout &layout);
    static bool isListeningCopy(const QString &workPath);
    static QString enhancedPathOf(const QString &workPath);
    static QString loudnessPathOf(const QString &workPath);
    // A WAV file that exists and holds at least one sample.
    static bool hasAudio(const QString &wavPath);
    // Removes the WAV files of a work name.
    static void removeWorkFiles(const QString &workPath);

signals:
    // Once per start, on the GUI thread. ok false: see failureReason().
    void sFinished(bool ok);
    // A step (EnhancementProgress::Step) has started or moved on: fraction (0 to 1) of it is
    // done. Before the first report the run waits for a run slot.
    void sProgress(int step, double fraction);
    // The denoise waits for a core that other runs hold; the next sProgress of the denoise
    // step says it has one.
    void sCoreAwaited();
    // With an encoder feed: the audio is about to flow through the pipe at path; the encoder is
    // to start reading it now. A run that fails afterwards keeps the pipe open until the run is
    // deleted, so whoever started the encoder stops it first.
    void sEncodeFrom(const QString &path);

private:
    void onRunState(int state);
    void onLoudnessFinished(bool ok, int cause = 0);
    void finish(bool ok, const QString &reason = QString(), int cause = 0);
    // Fails the step the run is in (the levelling once it ran, else the enhancement), naming
    // the cause (jobFailureCause) when the user can set it right.
    void failBecause(int cause);
    QString extractionError() const;
    // Why the source could not be extracted, when the user can set it right (jobFailureCause).
    int extractionCause() const;

    // The preview as a listening copy, on a thread of its own, levelled there when wished.
    void startListeningCopy();
    // The loudness pass over a listening copy, on a thread of its own.
    void startListeningLevel();
    // Runs work on a thread of its own, which reports its progress through the shared state;
    // done follows on this object's thread with work's answer and why it failed.
    void runListening(const std::function<bool(std::atomic_int &step, std::atomic_int &thousandths,
                          const std::function<bool()> &stopped, QString *why)> &work,
        const std::function<void(bool ok, const QString &why)> &done);

    QString m_sourcePath;
    platform::FileIdentity m_sourceIdentity;
    qint64 m_duration = 0;
    double m_seconds = 0;
    int m_sourceRate = 0;
    int m_sourceChannels = 0;
    // Set when nobody wants the listening copy any more; shared with the thread that writes it.
    std::shared_ptr<std::atomic_bool> m_listeningStopped;
    // A listening copy kept from an earlier dialog of the same recording and settings, whose
    // work name the run took over: there is nothing to make.
    bool m_adopted = false;
    QString m_outputFileName;
    int m_mode;
    bool m_autoVolume = false;
    bool m_previewOnly = false;
    QString m_workPath;
    QPointer<DenoiseThread> m_thread;
    LoudnorMmode *m_loudness = nullptr;
    bool m_loudnessRan = false;
    bool m_denoiseStarted = false;
    bool m_encoderFeed = false;
    rnnoisesegments::Layout m_segmentLayout;
    bool m_encodeStarted = false;
    QString m_feedPath;
    bool m_finished = false;
    QString m_failureReason;
    int m_failureCause = 0;
    int m_decodeErrors = -1;
};
