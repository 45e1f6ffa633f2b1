#pragma once

#include <QString>

// Analytics names of a finished or failed compression: its run time in whole seconds and its
// source's size in whole MiB.
QString compressorCountEvent(qint64 elapsedSeconds);
QString compressorSizeEvent(qint64 sizeMiB);

// Whether a row takes a record's target container: source and target must both be video or both
// audio suffixes (case-blind), so that a list-wide audio target leaves films alone.
bool sameMediaKind(const QString &sourceSuffix, const QString &targetSuffix);

// The container an output takes when it keeps the source's own: the source's suffix as spelled,
// except that an HLS playlist becomes MP4, or M4A without video .
QString keptContainerSuffix(const QString &sourcePath, bool hasVideo);

// An HLS playlist's probed bit rates are those of the list file, a few hundred bit/s: scaled
// down they make the encoder refuse to start. Its rates count as unknown (0, the encoder's own
// default).
bool isPlaylistSource(const QString &sourcePath);
