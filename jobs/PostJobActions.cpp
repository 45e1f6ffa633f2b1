#include "jobs/PostJobActions.h"

#include "core/AnalyticsBuckets.h"
#include "core/FileUtils.h"
#include "core/ImageUtils.h"
#include "core/StoragePath.h"
#include "formats/OutputFormatRecently.h"
#include "jobs/ImageConvertJob.h"
#include "jobs/JobFailureText.h"
#include "jobs/SourceDamage.h"
#include "jobs/WaveHeader.h"
#include "media/FFProbe.h"
#include "media/SupportedFormats.h"
#include "platform/FileEntry.h"
#include "platform/ToolLocator.h"
#include "platform/ToolRun.h"

#include <QDataStream>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace postjob {

QString finalOutputPath(const QString &baseName, const QString &suffix)
{
    return uniqueFilePath(
        StoragePath::outputDir() + sanitizeFileName(baseName) + QLatin1Char('.') + suffix);
}

bool copyIntoPlace(
    const QString &tempPath, const QString &finalPath, QString *error, int *errorNumber)
{
    // Written under a hidden name first, so no reader ever takes a half-copied file for a
    // finished one; the checked copy fails the write that hit a full disk rather than a flush
    // after the last one that nobody checks.
    const QString part = QFileInfo(finalPath).absolutePath() + QStringLiteral("/.pending_")
        + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".part");
    if (!platform::copyToNewFile(tempPath, part, error, errorNumber))
        return false;
    // Within one folder the rename is whole or nothing, and it never replaces an entry that
    // took the name meanwhile.
    if (platform::moveNoReplace(part, finalPath, error, errorNumber) == platform::MoveResult::Moved)
        return true;
    QFile::remove(part);
    return false;
}

bool moveIntoPlace(
    const QString &tempPath, const QString &finalPath, QString *error, int *errorNumber)
{
    QDir().mkpath(QFileInfo(finalPath).absolutePath());
    QString reason;
    int number = 0;
    // An entry that was there before, a link included, is someone else's and stays.
    switch (platform::moveNoReplace(tempPath, finalPath, &reason)) {
    case platform::MoveResult::Moved:
        return true;
    case platform::MoveResult::Taken:
        reason = QStringLiteral("the name was taken");
        break;
    case platform::MoveResult::Failed:
        // Across file systems a rename cannot be done: a copy can, and its failure is the one
        // that tells why the file is not there.
        if (copyIntoPlace(tempPath, finalPath, &reason, &number)) {
            QFile::remove(tempPath);
            return true;
        }
        break;
    }
    *error = QStringLiteral("Could not move %1 to %2: %3").arg(tempPath, finalPath, reason);
    if (errorNumber)
        *errorNumber = number;
    return false;
}

} // namespace postjob

namespace {

// The output's base name: the name the user typed, less a media suffix typed with it, or else
// the source's name without its suffix.
QString outputBaseName(const IAVConvertRecord &item)
{
    const QString typed = item.outputFileName().simplified();
    return typed.isEmpty() ? QFileInfo(item.filePath()).completeBaseName()
                           : withoutMediaSuffix(typed);
}

QString suffixFor(const QString &tempPath, const QString &forcedSuffix)
{
    return forcedSuffix.isEmpty() ? QFileInfo(tempPath).suffix() : forcedSuffix;
}

// At least one audio or video stream, and a length.
bool holdsMedia(const MediaInfo &info)
{
    return (info.audio.hasAudio || info.video.hasVideo) && info.format.duration > 0;
}

QString todayText()
{
    return Database::dateText(QDate::currentDate());
}

// The history entry of a row whose output is in place, dated today.
template <typename Record> Database::ConvertHistoryItem historyOf(const Record &item)
{
    Database::ConvertHistoryItem history;
    history.date = todayText();
    history.src_path = item.filePath();
    history.dest_path = item.outputFilePath();
    history.convert_type = item.convertType();
    return history;
}

// A 130 by 84 picture of the first frame of a finished GIF.
QImage gifThumbnail(const QString &gifPath)
{
    const QString thumbPath = StoragePath::tempDir()
        + QUuid::createUuid().toString(QUuid::WithBraces) + QStringLiteral("_thumbnail.png");
    const platform::ToolResult result = platform::ToolRun::run(platform::ToolLocator::convert(),
        ImageConvertJob::thumbnailArguments(gifPath, thumbPath), 30000,
        platform::ProcessPriority::AboveNormal);
    if (result.timedOut)
        qWarning() << "GIF thumbnail did not finish in time:" << gifPath;
    const QImage picture = fitImageFileToCanvas(thumbPath, 130, 84);
    QFile::remove(thumbPath);
    return picture;
}

} // namespace

bool PostJobAction::moveIntoPlace(const QString &tempPath, const QString &finalPath)
{
    QString error;
    int systemError = 0;
    if (postjob::moveIntoPlace(tempPath, finalPath, &error, &systemError))
        return true;
    setError(error, systemError);
    return false;
}

AVConverterPostJobAction::AVConverterPostJobAction(
    const QString &tempPath, IAVConvertRecord *item, const QString &forcedSuffix)
    : m_tempPath(tempPath)
    , m_forcedSuffix(forcedSuffix)
    , m_item(item)
    , m_sourcePath(item ? item->filePath() : QString())
{
}

void AVConverterPostJobAction::prepare()
{
    // ffprobe tells a WAVE file cut short by what it holds, not by what its header promises.
    m_sourcePromisedSeconds = WaveHeader::promisedSeconds(m_sourcePath);
    FFProbe probe;
    m_probed = probe.probe(m_tempPath, 3000);
    m_probeFinished = probe.finished();
    m_holdsMedia = m_probed && holdsMedia(probe.getMediaInfo());
    if (m_probed) {
        m_probedSeconds = probe.getDuration();
        m_probedDuration = qint64(m_probedSeconds);
        m_hasVideo = probe.hasVideo();
        m_videoWidth = probe.getVideoWidth();
        m_videoHeight = probe.getVideoHeight();
        m_audioBitRate = probe.getAudioBitRate();
    }
    if (suffixFor(m_tempPath, m_forcedSuffix).toLower() == QLatin1String("gif"))
        m_gifThumbnail = gifThumbnail(m_tempPath);
    m_prepared = true;
}

void AVConverterPostJobAction::run()
{
    if (!m_prepared)
        prepare();
    // ffmpeg ends with success on a range past the end of its input, leaving a file with no
    // streams; such a file is no result and must not be moved or recorded. A probe that gives
    // no answer in time proves nothing either way, so the item's own facts stand in then.
    if (m_probeFinished && !m_holdsMedia) {
        QFile::remove(m_tempPath);
        setError(QStringLiteral("The output %1 holds no audio or video; the chosen range may lie "
                                "outside the file.")
                     .arg(m_tempPath),
            SourceEmpty);
        return;
    }

    const QString suffix = suffixFor(m_tempPath, m_forcedSuffix);
    const QString finalPath = postjob::finalOutputPath(outputBaseName(*m_item), suffix);
    if (!moveIntoPlace(m_tempPath, finalPath))
        return;
    m_item->setOutputFilePath(QFileInfo(finalPath).absoluteFilePath());

    Database::ConvertHistoryItem history = historyOf(*m_item);
    history.thumbnail = m_item->thumbnail();
    history.resolution = m_item->resolutionText();
    const AVCutInfo cut = m_item->cutInfo();
    history.duration = cut.endTime.isEmpty() ? m_item->duration() : cut.durationSeconds();

    if (m_probed) {
        history.duration = m_probedDuration;
        // A range the user chose is meant to be shorter than its source.
        const std::optional<IAVConvertRecord::SourceReading> reading = m_item->sourceReading();
        if (reading && cut.endTime.isEmpty()) {
            const double whole = qMax(reading->seconds, m_sourcePromisedSeconds);
            history.note = SourceDamage::note(whole, m_probedSeconds, reading->decodeErrors);
            if (!history.note.isEmpty())
                qWarning() << m_item->filePath() << "was not read whole:" << m_probedSeconds
                           << "s of" << whole << "s written," << reading->decodeErrors
                           << "decoding errors";
            m_item->setSourceDamage(history.note);
        }
        trackExportResolution(m_videoWidth, m_videoHeight);
        history.resolution = m_hasVideo
            ? QStringLiteral("%1*%2").arg(m_videoWidth).arg(m_videoHeight)
            : IAVConvertRecord::bitrateText(m_audioBitRate);
    }

    if (suffix.toLower() == QLatin1String("gif"))
        history.thumbnail = QPixmap::fromImage(m_gifThumbnail);

    Database::instance()->addConvertHistory(history);

    // Writing the list syncs a file to disk: only when a format was new.
    if (OutputFormatRecently::instance()->addFormat(m_item->outputFormat()))
        OutputFormatRecently::instance()->save();

    trackExportFormat(suffix);
}

ImageConverterPostJobAction::ImageConverterPostJobAction(
    const QString &tempPath, IImageConvertRecord *item, const QString &forcedSuffix)
    : m_tempPath(tempPath)
    , m_forcedSuffix(forcedSuffix)
    , m_item(item)
{
}

void ImageConverterPostJobAction::run()
{
    const QString given = m_item->outputFilePath();
    const QString base = given.isEmpty() ? QFileInfo(m_item->filePath()).completeBaseName() : given;
    const QString finalPath = postjob::finalOutputPath(base, suffixFor(m_tempPath, m_forcedSuffix));
    if (!moveIntoPlace(m_tempPath, finalPath))
        return;
    m_item->setOutputFilePath(QFileInfo(finalPath).absoluteFilePath());

    Database::ConvertHistoryItem history = historyOf(*m_item);
    history.duration = 0;
    history.thumbnail = m_item->thumbnail();
    history.resolution = m_item->outputResolutionText();
    Database::instance()->addConvertHistory(history);
}

ConvertPostJobFailedAction::ConvertPostJobFailedAction(const QString &tempPath)
    : m_tempPath(tempPath)
{
}

void ConvertPostJobFailedAction::run()
{
    QFile::remove(m_tempPath);
    qDebug() << "remove temp file:" << m_tempPath;
}

AVPcmPostJobAction::AVPcmPostJobAction(
    const QString &pcmPath, IAVConvertRecord *item, const QString &suffix)
    : m_pcmPath(pcmPath)
    , m_item(item)
    , m_suffix(suffix)
{
}

void AVPcmPostJobAction::run()
{
    // Only for its side effect: finding the output folder creates it.
    postjob::finalOutputPath(outputBaseName(*m_item), QFileInfo(m_pcmPath).suffix());
}

bool AVPcmPostJobAction::writeWavFile(
    const QString &pcmPath, const QString &wavPath, int channels, int sampleRate, int bitsPerSample)
{
    QFile pcm(pcmPath);
    if (!pcm.open(QIODevice::ReadOnly)) {
        qWarning() << "Error opening PCM file!" << pcmPath;
        return false;
    }
    QFile wav(wavPath);
    if (!wav.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "Error opening WAV file!" << wavPath;
        return false;
    }
    const quint32 dataSize = quint32(pcm.size());
    const quint16 blockAlign = quint16(channels * bitsPerSample / 8);
    QDataStream out(&wav);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataSize);
    out.writeRawData("WAVE", 4);
    out.writeRawData("fmt ", 4);
    out << quint32(16) << quint16(1) << quint16(channels) << quint32(sampleRate)
        << quint32(sampleRate * blockAlign) << blockAlign << quint16(bitsPerSample);
    out.writeRawData("data", 4);
    out << dataSize;
    while (!pcm.atEnd()) {
        const QByteArray chunk = pcm.read(1 << 16);
        if (wav.write(chunk) != chunk.size())
            return false;
    }
    return true;
}
