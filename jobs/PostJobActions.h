#pragma once

#include "jobs/IConvertRecord.h"
#include "jobs/PostJobAction.h"

#include <QImage>
#include <QString>

// Moves a finished ffmpeg output into the output folder under a unique name, records it in the
// history and remembers its format among the recent ones. The record is not owned: a row that
// goes away cancels its job first, which removes this action.
class AVConverterPostJobAction : public PostJobAction
{
public:
    AVConverterPostJobAction(
        const QString &tempPath, IAVConvertRecord *item, const QString &forcedSuffix = QString());
    bool hasPreparation() const override { return true; }
    // Probes the finished output (and grabs a GIF's first frame) before it is moved, and reads
    // the length a WAVE source's header promises.
    void prepare() override;
    void run() override;

private:
    QString m_tempPath;
    QString m_forcedSuffix;
    IAVConvertRecord *m_item;
    // Taken on the GUI thread: the preparation may not touch the record.
    QString m_sourcePath;
    double m_sourcePromisedSeconds = 0;

    bool m_prepared = false;
    bool m_probed = false;
    bool m_probeFinished = false;
    bool m_holdsMedia = false;
    qint64 m_probedDuration = 0;
    double m_probedSeconds = 0;
    int m_videoWidth = 0;
    int m_videoHeight = 0;
    bool m_hasVideo = false;
    int m_audioBitRate = 0;
    QImage m_gifThumbnail;
};

// The same steps for the audio enhancer's rows.
class AVEnhancerPostJobAction : public AVConverterPostJobAction
{
public:
    using AVConverterPostJobAction::AVConverterPostJobAction;
};

// Moves a converted image into place and records it; no probe, no recent format.
class ImageConverterPostJobAction : public PostJobAction
{
public:
    ImageConverterPostJobAction(const QString &tempPath, IImageConvertRecord *item,
        const QString &forcedSuffix = QString());
    void run() override;

private:
    QString m_tempPath;
    QString m_forcedSuffix;
    IImageConvertRecord *m_item;
};

// Deletes the temporary output of a job that failed or was stopped.
class ConvertPostJobFailedAction : public PostJobAction
{
public:
    explicit ConvertPostJobFailedAction(const QString &tempPath);
    void run() override;

private:
    QString m_tempPath;
};

// Success action of the PCM extraction of an enhancement: the PCM file stays where the job
// wrote it for the denoising that follows; this only makes sure the output folder exists.
class AVPcmPostJobAction : public PostJobAction
{
public:
    AVPcmPostJobAction(
        const QString &pcmPath, IAVConvertRecord *item, const QString &suffix = QString());
    void run() override;

    // Wraps raw little-endian PCM into a WAVE file with a 44-byte header.
    static bool writeWavFile(const QString &pcmPath, const QString &wavPath, int channels,
        int sampleRate, int bitsPerSample);

private:
    QString m_pcmPath;
    IAVConvertRecord *m_item;
    QString m_suffix;
};

namespace postjob {

// The output folder path for a finished file: base name made safe, suffix, made unique.
QString finalOutputPath(const QString &baseName, const QString &suffix);
// Moves the temporary output to finalPath, creating its folder; false (with the reason in
// error, and the system's error number, 0 when it named none, in errorNumber when one is given)
// when the file could not be moved. The output folder then holds no part of it.
bool moveIntoPlace(
    const QString &tempPath, const QString &finalPath, QString *error, int *errorNumber = nullptr);
// The move across file systems: copies the file to finalPath through a hidden part file beside
// it, checking every write; false (with the reason in error and errorNumber, as above) when the
// whole file did not arrive, and then nothing of it is left there. The temporary output itself
// stays.
bool copyIntoPlace(
    const QString &tempPath, const QString &finalPath, QString *error, int *errorNumber = nullptr);

} // namespace postjob
