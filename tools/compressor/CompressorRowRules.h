#pragma once

#include <QString>

// Analytics names of a finished or failed compression: its run time in whole seconds and its
// source's size in whole MiB.
QString compressorCountEvent(qint64 elapsedSeconds);
QString compressorSizeEvent(qint64 sizeMiB);

// Whether a row takes a record's target container: source and target must both be video or both
// audio suffixes (case-blind), so that a list-wide audio target leaves films alone.
bool sameMediaKind(const QString &sourceSuffix, const QString &targetSuffix);
