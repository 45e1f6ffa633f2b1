#pragma once

// Shared by the image converter tests: pictures made with the real image tool at test time, and
// read-back of what the tool wrote.

#include "tools/image/ImageConverterListItemWidget.h"
#include "tools/image/ImageConverterListWidgetItem.h"
#include "tools/image/ImageOutputFormat.h"

#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QSize>
#include <QStringList>

namespace imagetest {

// Runs the image tool's program (convert or identify) with args; its standard output, or a null
// text when it could not run or failed.
inline QString runTool(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return QString();
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    return out.isNull() ? QString(QLatin1String("")) : out;
}

inline bool convert(const QStringList &args)
{
    return !runTool(QStringLiteral("convert"), args).isNull();
}

// The kinds of source picture the converter meets.
enum class Source { PhotoJpeg, TransparentPng, TwoFrameGif, Psd, Svg, Heic };

// Writes a picture of the kind to path (whose suffix must fit the kind); true when it exists.
inline bool makeSource(Source kind, const QString &path, int width = 320, int height = 240)
{
    const QString size = QStringLiteral("%1x%2").arg(width).arg(height);
    switch (kind) {
    case Source::PhotoJpeg:
        return convert({ "-size", size, "plasma:fractal", "-seed", "7", path });
    case Source::TransparentPng:
        // A red disc on a transparent field: the corners are fully transparent.
        return convert({ "-size", size, "xc:none", "-fill", "red", "-draw",
            QStringLiteral("circle %1,%2 %1,%3").arg(width / 2).arg(height / 2).arg(height / 4),
            path });
    case Source::TwoFrameGif:
        return convert(
            { "-size", size, "xc:blue", "-size", size, "xc:yellow", "-loop", "0", path });
    case Source::Psd:
        return convert({ "-size", size, "gradient:red-blue", "-size", size, "xc:green", path });
    case Source::Svg: {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                  "height=\"%2\"><rect width=\"%1\" height=\"%2\" "
                                  "fill=\"white\"/><circle cx=\"%3\" cy=\"%4\" r=\"%5\" "
                                  "fill=\"black\"/></svg>\n")
                       .arg(width)
                       .arg(height)
                       .arg(width / 2)
                       .arg(height / 2)
                       .arg(height / 3)
                       .toUtf8());
        return true;
    }
    case Source::Heic:
        return convert({ "-size", size, "gradient:orange-purple", path });
    }
    return false;
}

// "TYPE WIDTHxHEIGHT" of the first frame as identify reads it ("PNG 320x240"); empty on failure.
inline QString identifyFirstFrame(const QString &path)
{
    const QString out = runTool(
        QStringLiteral("identify"), { "-format", "%m %wx%h\n", path + QStringLiteral("[0]") });
    return out.section(QLatin1Char('\n'), 0, 0).trimmed();
}

// The darkest channel of one pixel, from 0 to 1, alpha ignored; -1 when it cannot be read.
inline double darkestChannelAt(const QString &path, int x, int y)
{
    const QString pixel = QStringLiteral("p{%1,%2}").arg(x).arg(y);
    const QString out = runTool(QStringLiteral("convert"),
        { path + QStringLiteral("[0]"), "-colorspace", "sRGB", "-format",
            QStringLiteral("%[fx:min(%1.r,min(%1.g,%1.b))]").arg(pixel), "info:" });
    bool ok = false;
    const double value = out.trimmed().toDouble(&ok);
    return ok ? value : -1;
}

inline ImageOutputFormat formatOf(const QString &suffix, int width = 0, int height = 0)
{
    ImageOutputFormat format;
    format.setSuffix(suffix);
    format.setWidth(width);
    format.setHeight(height);
    return format;
}

} // namespace imagetest
