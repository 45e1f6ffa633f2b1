#pragma once

#include <QString>
#include <QStringList>

#include "formats/AVOutputFormat.h"
#include "jobs/AVCutInfo.h"
#include "jobs/CompressSetting.h"

// The ffmpeg list of a full re-encode of one file into the output format, with its range, crop
// and audio edits; for audio outputs too. With compression settings the bit rates follow the
// source's, and the hardware and ultra-fast settings are left out. When hardware acceleration
// is on, the first call per codec may run trial encodes (see HardwareEncoder.h).
QStringList convertVideoArguments(const QString &input, const QString &output,
    const AVOutputFormat &format, const AVCutInfo &cut, const CompressSetting *compress = nullptr);
