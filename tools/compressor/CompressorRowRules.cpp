/*
 * Sorts a compression's run time and source size into named ranges, and tells whether two suffixes
 * belong to the same kind of media.
 */
#include "tools/compressor/CompressorRowRules.h"

#include "media/SupportedFormats.h"

#include <QFileInfo>

QString compressorCountEvent(qint64 elapsedSeconds)
{
    // The tests run upwards and leave out their upper bound: 4 seconds falls in the first range, 5
    // in the second.
    if (elapsedSeconds < 5)
        return QStringLiteral("Compressor_count_1_5");
    if (elapsedSeconds < 10)
        return QStringLiteral("Compressor_count_5_10");
    if (elapsedSeconds < 50)
        return QStringLiteral("Compressor_count_10_50");
    if (elapsedSeconds < 100)
        return QStringLiteral("Compressor_count_50_100");
    return QStringLiteral("Compressor_count_100_more");
}

QString compressorSizeEvent(qint64 sizeMiB)
{
    if (sizeMiB < 60)
        return QStringLiteral("compressor_file_duration_1_60");
    if (sizeMiB < 600)
        return QStringLiteral("compressor_file_duration_60_600");
    if (sizeMiB < 1800)
        return QStringLiteral("compressor_file_duration_600_1800");
    return QStringLiteral("compressor_file_duration_1800_more");
}

bool sameMediaKind(const QString &sourceSuffix, const QString &targetSuffix)
{
    const QString source = sourceSuffix.toLower();
    const QString target = targetSuffix.toLower();
    const QStringList video = supportedVideoFormats();
    const QStringList audio = supportedAudioFormats();
    // A suffix found in neither list gives false, even when source and target are equal.
    return (video.contains(source) && video.contains(target))
        || (audio.contains(source) && audio.contains(target));
}
