#pragma once

#include <QString>
#include <QStringList>

#include "formats/AVOutputFormat.h"
#include "jobs/AVCutInfo.h"
#include "jobs/CompressSetting.h"

// The ffmpeg list of a full re-encode of one file into the output format, with its range, crop
// and audio edits; for audio outputs too. With compression settings the bit rates follow the
// source's, and the hardware and ultra-fast settings are left out. When hardware acceleration
// is on, the first call per codec may run trial encodes (see HardwareEncoder.h). The range is
// cut on the input side, so the audio filters see a time line that starts at the range's start.
// Refuses (empty list, the reason in error) a speed change on a video output of a file with
// video: the audio alone would change its length.
QStringList convertVideoArguments(const QString &input, const QString &output,
    const AVOutputFormat &format, const AVCutInfo &cut, const CompressSetting *compress = nullptr,
    QString *error = nullptr);
