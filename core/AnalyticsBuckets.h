#pragma once

#include <QString>
#include <QtGlobal>

// Sorting imported and exported files into the analytics buckets by format, byte size and
// picture size. The names are fixed: the analytics reports are built on them, including names
// that stand for more than one bucket.
//
// The *Bucket functions only name the bucket (an empty name means "send nothing"); the track*
// functions send the name as a one-argument analytics event. All are safe on any thread.

QString importFormatBucket(const QString &suffix);
QString exportFormatBucket(const QString &suffix);
QString importFileSizeBucket(qint64 bytes);
QString importResolutionBucket(int width, int height);
QString gifImportResolutionBucket(int width, int height);
QString exportResolutionBucket(int width, int height);

void trackImportFormat(const QString &suffix);
void trackImportFileSize(qint64 bytes);
void trackImportResolution(int width, int height);
void trackGifImportResolution(int width, int height);
void trackExportFormat(const QString &suffix);
void trackExportResolution(int width, int height);
