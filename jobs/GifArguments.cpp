/*
 * Builds the ffmpeg list for an animated GIF, fitting the record's size and crop into a single
 * filter graph that makes the palette and applies it.
 */
#include "jobs/GifArguments.h"

#include "core/FileUtils.h"
#include "jobs/SharedArguments.h"

QStringList videoToGifArguments(const QString &input, const QString &output, const AVCutInfo &cut)
{
    int w = cut.outputSize.width();
    int h = cut.outputSize.height();
    // Passing either limit shrinks both sides, which keeps the shape: 3840x2160 becomes 384x216,
    // while 3839x2159 stays as it is.
    if (w > 3839 || h > 2159) {
        w /= 10;
        h /= 10;
    }
    const QString size = QStringLiteral("%1:%2").arg(w).arg(h);
    QString cropPrefix;
    if (hasCrop(cut)) {
        const QString crop = cropFilter(cut);
        if (!crop.isEmpty())
            cropPrefix = crop + QLatin1Char(',');
    }
    return gifPaletteArguments(input, output, cut.startTime, cut.endTime, size, cropPrefix);
}

QStringList gifPaletteArguments(const QString &input, const QString &output, const QString &start,
    const QString &end, const QString &size, const QString &cropPrefix)
{
    QStringList args { "-hide_banner", "-y", "-i", absoluteMediaPath(input) };
    // Placed after the input, both times are positions in the source: 5 s to 8 s gives 3 s. One
    // bound alone leaves the other side open.
    if (!start.isEmpty())
        args << "-ss" << start;
    if (!end.isEmpty())
        args << "-to" << end;
    if (start.isEmpty() && end.isEmpty())
        args << "-ss"
             << "0"
             << "-t"
             << "10";
    args << "-vf"
         << QStringLiteral("fps=10,%1scale=%2:flags=lanczos,split[s0][s1];[s0]palettegen[p];"
                           "[s1][p]paletteuse")
                .arg(cropPrefix, size);
    args << "-loop"
         << "0" << absoluteMediaPath(output);
    return args;
}
