#pragma once

#include "core/Database.h"
#include "formats/AVOutputFormat.h"
#include "jobs/AVCutInfo.h"

#include <QPixmap>
#include <QString>

#include <optional>

// What a finished job needs of the row that started it. The tool rows implement it, so the
// post-job actions reach a row without knowing its widget class.
class IConvertRecord
{
public:
    virtual ~IConvertRecord() = default;

    virtual QString filePath() const = 0;
    virtual QString outputFilePath() const = 0;
    virtual void setOutputFilePath(const QString &path) = 0;
    virtual Database::ConvertType convertType() const = 0;
    virtual QPixmap thumbnail() const = 0;
};

// A row that converts audio or video with ffmpeg.
class IAVConvertRecord : public IConvertRecord
{
public:
    // The name the user gave the output; empty when none.
    virtual QString outputFileName() const = 0;
    // "width*height" of the output, or "None" for audio.
    virtual QString resolutionText() const = 0;
    virtual AVCutInfo cutInfo() const = 0;
    // The source's duration in whole seconds.
    virtual qint64 duration() const = 0;
    virtual AVOutputFormat outputFormat() const = 0;

    // What an export read of its source, for a row that tells a damaged one: the source's probed
    // length in seconds and the decoding errors its reading reported (below 0: not heard).
    struct SourceReading
    {
        double seconds = 0;
        int decodeErrors = -1;
    };
    // Nothing for a row that does not tell; the output is then not measured against its source.
    virtual std::optional<SourceReading> sourceReading() const { return std::nullopt; }
    // The finished output's word on its source (SourceDamage::note): empty for a whole one.
    virtual void setSourceDamage(const QString &note) { Q_UNUSED(note) }

    // "128kbps" for 128000 bit/s.
    static QString bitrateText(int bitsPerSecond)
    {
        return QStringLiteral("%1kbps").arg(bitsPerSecond / 1000);
    }
};

// A row of the image converter. Before its job ends, outputFilePath() is the name the user gave
// the output (empty when none); afterwards the final path.
class IImageConvertRecord : public IConvertRecord
{
public:
    // "width*height" of the output image.
    virtual QString outputResolutionText() const = 0;
};
