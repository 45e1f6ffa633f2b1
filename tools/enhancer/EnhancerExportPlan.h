#pragma once

#include <QString>
#include <QStringList>

class AVEnhancerListWidgetItem;
struct AVOutputFormat;

// How a row's final conversion runs: from the item's enhanced WAV into its output format,
// trimmed by its cut record, into a temporary file named after the job's pending token.
struct EnhancerExportPlan
{
    // The file ffmpeg writes; an m4r output is written as m4a and renamed when it is moved.
    QString temporaryOutput;
    // The suffix the moved file takes instead of the temporary file's; empty to keep it.
    QString suffixOverride;
    QStringList arguments;
    // Run once when the primary list fails; empty without the stream-copy path.
    QStringList fallbackArguments;

    // ultrafast: the ultra-fast conversion setting; stream copy needs it and an item that
    // allows it. tempDir ends with a separator.
    static EnhancerExportPlan make(const AVEnhancerListWidgetItem &item, const QString &tempDir,
        const QString &pendingName, bool ultrafast);
    // The compact JSON of the row's own audio settings, or empty when they are not to be used.
    static QString audioCodecText(const AVOutputFormat &format);
};
