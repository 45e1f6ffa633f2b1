#pragma once

#include "jobs/AbstractJob.h"
#include "jobs/ActiveWork.h"
#include "jobs/EnhancedStream.h"
#include "jobs/PcmDenoise.h"
#include "jobs/PcmStream.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <memory>
#include <optional>

class IAVConvertRecord;
class EnhancerMode;

// The sound a run works on: the extracted PCM's rate and interleaved channels, which the output
// file keeps.
struct DenoiseFormat
{
    static constexpr int MaxSampleRate = 48000;
    static constexpr int MaxChannels = 2;

    int sampleRate = MaxSampleRate;
    int channels = MaxChannels;

    // The source's own rate and channels, up to 48 kHz stereo; a value below 1 means the
    // source's is not known, and then full band stereo loses nothing.
    static DenoiseFormat of(int sourceRate, int sourceChannels);
};

// One enhancement run on a worker thread: has the driver extract the source's audio as PCM
// through a queued ffmpeg job, sleeps until that job has ended, denoises the PCM frame by frame
// and has the driver write the output file. The result arrives once per run by sRunState.
//
// The object lives on the GUI thread (the driver and its job with it); only run() and what it
// calls execute on the worker thread. While the thread runs it counts as work in progress.
class DenoiseThread : public QThread, public ActiveWork::Step
{
    Q_OBJECT

public:
    ~DenoiseThread() override;

    EnhancerMode *driver() const { return m_driver.get(); }
    // GUI thread: nobody wants the run any more. The extraction is given up (see
    // EnhancerMode::abandon), the frame loop stops at its next report, no output file is left
    // and nothing more is reported; the thread then ends by itself.
    void cancel();

    // Before start(): the run ends as one pipeline (EnhancedStream): the enhanced WAVE file's
    // bytes go on to the levelling pass or the encoder's pipe as they are written. The setup's
    // sample rate is the extraction's.
    void setStream(const EnhancedStream::Setup &setup);
    // Before start(): the priority of the run's work, its frame loops and its extraction. Below
    // normal unless set: work nobody waits for leaves the window and the tools their share.
    void setPriority(platform::ProcessPriority priority);

    // After a failure reported by sRunState: why the run's own files (the denoised samples, the
    // output file) could not be written, as a tool would say it (writeFailureText), so the cause
    // is read from it as from a tool's; empty when the run failed elsewhere (its extraction).
    QString failure() const { return m_failure; }

    bool isWorking() const override { return isRunning(); }
    void stopWork() override { cancel(); }
    bool waitStopped(int ms) override { return wait(QDeadlineTimer(ms)); }

signals:
    // 1 success, 0 failure.
    void sRunState(int st);
    // From the worker thread: the share of the PCM denoised so far, 0 to 1, in steps of a
    // thousandth at the finest.
    void sDenoiseProgress(double done);
    // From the worker thread: the denoise waits for a core that other runs hold. Its first
    // sDenoiseProgress comes once it has one.
    void sCoreAwaited();
    // From the worker thread, with a stream: the enhanced file is about to be written, and the
    // encoder may open its pipe.
    void sStreamStarted();
    // From the worker thread, with a stream: the share of the enhanced file handed on, 0 to 1.
    void sStreamProgress(double done);

public slots:
    // Runs on the GUI thread with every state change of the extraction job.
    void onChangeState(AbstractJob::JobState jobState);

protected:
    DenoiseThread(const QString &sourcePath, const QString &outputPath, IAVConvertRecord *item);

    void run() override;
    // Called on the worker thread before the extraction: the source's format (DenoiseFormat::of),
    // probed; nothing when the probe found no sound or did not end. The extraction then still
    // runs, at full band stereo, to tell what is wrong with the source; one that works all the
    // same fails the run rather than have it written in a guessed format.
    std::optional<DenoiseFormat> extractionFormat() const;
    // The driver's PCM file into its denoised PCM file; false when nothing usable was written,
    // with error told why when a file could not be written. Called holding one of the process's
    // denoising cores (DenoiseCores).
    virtual bool denoisePcm(QString *error) = 0;
    // What the frame loops are to report to: sDenoiseProgress, and a stop once cancelled.
    DenoiseProgress progressReport() { return progressReport(0, m_streamed ? 1.0 : DenoiseShare); }
    // The same for a part of the run that takes share of its progress from from on.
    DenoiseProgress progressReport(double from, double share);

    // With a stream: what the frame loops are to tell how far they have written the denoised
    // PCM, which the stream follows; null without.
    WrittenFrames *writtenFrames() const { return m_written; }
    // The cores a frame loop that splits its work may take: the run's fair share. A streamed
    // run's denoise only has to keep ahead of the tool that takes the audio as it comes (the
    // levelling pass, else the encoder), which is the slowest step: every second it waits for a
    // core makes the whole run a second longer. That denoise leaves that tool a core and takes
    // at most StreamedDenoiseCores, which are paced by the stream (WrittenFrames::pace).
    int denoiseCores() const;
    // One thread of the voice loop runs at about 0.8 times the levelling pass's speed and 0.4
    // times the MP3 encoder's; three keep ahead of either with a margin for a busy machine.
    static constexpr int StreamedDenoiseCores = 3;

    // The part of the run's progress the frame loops take; writing the WAVE file takes the rest.
    static constexpr double DenoiseShare = 0.97;

private:
    // The written output's report, on the run's thread: passed on unless a cancel came first.
    void onOutputWritten(int st);
    void runSteps(const std::optional<DenoiseFormat> &probed);
    bool denoiseOnACore(QString *error);
    // The denoise on a thread of its own while the enhanced file is written and handed on as
    // the denoised PCM comes; false when anything failed.
    bool denoiseStreamed(EnhancedStream &stream);
    // The enhanced file written and handed on as the denoise writes; false when anything failed,
    // with error told why when the file could not be written.
    bool writeStreamed(EnhancedStream &stream, WrittenFrames &written, QString *error);
    // Reports a failure of a run whose stream has begun, then keeps the encoder's pipe open
    // until the run is given up.
    void failStream(std::unique_ptr<EnhancedStream> &stream);

    AbstractJob::JobState m_jobState = AbstractJob::Idle;
    QMutex m_mutex;
    QWaitCondition m_wait;
    std::unique_ptr<EnhancerMode> m_driver;
    bool m_abandoned = false;
    std::atomic_bool m_cancelled { false };
    // Whether the written output was reported or the run was cancelled first; whichever comes
    // first decides who owns the file.
    enum OutputEnd { OutputOpen, OutputReported, OutputCancelled };
    std::atomic_int m_outputEnd { OutputOpen };
    int m_lastReported = -1;
    bool m_streamed = false;
    platform::ProcessPriority m_priority = platform::ProcessPriority::BelowNormal;
    EnhancedStream::Setup m_stream;
    WrittenFrames *m_written = nullptr;
    // Set when the stream has failed: the denoise is not wanted any more.
    std::atomic_bool m_streamFailed { false };
    // Written by the run's thread before it reports a failure, read after the report.
    QString m_failure;
};
