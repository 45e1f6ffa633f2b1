#pragma once

#include <QString>
#include <QStringList>

class AVConverterListWidgetItem;

// What one conversion of a list entry runs: where ffmpeg writes, with which argument lists, and
// the suffix the finished file takes when it differs from the written one.
struct ConverterJobPlan
{
    QString temporaryPath; // absolute; also the job's object name
    QString forcedSuffix; // "m4r" for ringtones, written as "m4a"; empty otherwise
    QString audioJson; // the row's own audio settings for the stream-copy list, or empty
    bool ultrafast = false;
    QStringList arguments;
    QStringList fallbackArguments; // empty: no second try
    // Set when an argument builder refused the entry's choices (its reason, for the user); both
    // lists are then empty and the conversion cannot run.
    QString refusal;
};

// tempDir ends with a separator; pendingName is the job's ".pending_<uuid>" token. With the
// ultra-fast setting on and an entry that allows it, the streams are copied first and the full
// conversion is the fallback.
ConverterJobPlan converterJobPlan(const AVConverterListWidgetItem &item, const QString &tempDir,
    const QString &pendingName, bool ultrafastSetting);
