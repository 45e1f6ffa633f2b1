#pragma once

#include <QString>
#include <QStringList>

#include "formats/AVOutputFormat.h"
#include "jobs/AVCutInfo.h"

// Cuts the file's range while copying the video stream. audioJson is empty (copy the audio, or
// drop it with noAudio) or a JSON object of "codec", "sampleRate" and "channel" texts to
// re-encode the audio with.
QStringList trimArguments(const QString &input, const QString &output, const AVCutInfo &cut,
    const QString &audioJson, bool noAudio);

// The file's audio in its range as AAC (the ringtone output).
QStringList extractAudioArguments(const QString &input, const QString &output,
    const AVOutputFormat &format, const AVCutInfo &cut);
