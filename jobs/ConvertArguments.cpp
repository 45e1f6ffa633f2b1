#include "jobs/ConvertArguments.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>

#include "core/Config.h"
#include "core/FileUtils.h"
#include "jobs/HardwareEncoder.h"
#include "jobs/SharedArguments.h"

namespace {

QStringList hardwareVideoCodec(const QString &suffix)
{
    const OutputContainer *container = FormatTable::container(suffix);
    QStringList args;
    if (container && container->hardwareH264) {
        const QString encoder = get_hardware_encoder(QStringLiteral("h264"));
        if (encoder.isEmpty()) {
            args << "-c:v"
                 << "libx264";
        } else {
            args << "-c:v" << encoder;
            if (encoder == QLatin1String("h264_qsv"))
                args << "-pix_fmt"
                     << "nv12";
        }
        if (suffix == QLatin1String("flv"))
            args << "-ar"
                 << "11025";
    } else if (suffix == QLatin1String("mpg")) {
        // The muxer's own choice, MPEG-1, takes only the standard frame rates.
        args << "-c:v"
             << "mpeg2video";
    } else if (suffix == QLatin1String("webm")) {
        const QString encoder = get_hardware_encoder(QStringLiteral("vp9"));
        if (!encoder.isEmpty())
            args << "-c:v" << encoder;
    }
    return args;
}

QStringList audioCompressionArguments(const AVOutputFormat &format, const CompressSetting &compress)
{
    return { "-b:a", QStringLiteral("%1k").arg(compressedAudio(format, compress).bitRate / 1000) };
}

QString videoEncoder(const QStringList &args)
{
    const int at = args.lastIndexOf(QStringLiteral("-c:v"));
    return at >= 0 ? args.value(at + 1) : QString();
}

// x264 encodes one frame per thread at once and, to keep the rate buffer from running dry,
// counts every frame still in flight at its largest guess: with the buffer one second long,
// the automatic count (one and a half per core) makes a many-core machine write files well
// under the asked size, the more so the lower the frame rate. Frames in flight are kept to
// a few tenths of a second, the same on every machine; the analysis ahead of them, which does
// not touch the rate, gets a third as many threads so a large frame still keeps pace.
QStringList x264ThreadArguments(double frameRate)
{
    const double rate = frameRate > 0 && std::isfinite(frameRate) ? frameRate : 25.0;
    const int frames = qBound(1, int(rate * 0.3), 16);
    const int lookahead = (frames + 2) / 3;
    return { "-threads", QString::number(frames), "-x264-params",
        QStringLiteral("lookahead-threads=%1").arg(lookahead) };
}

QStringList videoCompressionArguments(
    const AVOutputFormat &format, const CompressSetting &compress, const QStringList &args)
{
    qint64 rate = qint64(compress.sourceVideoBitRate * compress.sizeRatio);
    const VideoFormat &preset = format.videoPreset;
    if (preset.width <= 1920 && preset.height <= 1080 && rate > 8000000)
        rate = 8000000;
    const QString value = ffmpegNumber(rate / 1000.0) + QLatin1Char('k');
    QStringList list { "-b:v", value, "-maxrate:v", value, "-bufsize:v", value };
    if (rate <= 0)
        return list;
    const QString encoder = videoEncoder(args);
    if (encoder == QLatin1String("h264") || encoder == QLatin1String("libx264")) {
        list << x264ThreadArguments(compress.sourceFrameRate);
    } else if (encoder == QLatin1String("libvpx-vp9")) {
        // With only a ceiling libvpx spends what the picture needs below it: plain clips
        // came out a fifth or more under the asked size, busy ones over it. A floor at the
        // same rate makes it keep to the rate.
        list << "-minrate:v" << value;
    } else if (encoder == QLatin1String("wmv2") || encoder == QLatin1String("h263")) {
        // ffmpeg's own rate control lets the running total stray from the rate by the
        // tolerance before it corrects, 4 Mbit by default: more than a short file holds, so
        // files came out up to a tenth over. An eighth of a second's bits keeps it close.
        list << "-bt" << QString::number(rate / 8);
    }
    return list;
}

// A speed change shortens or stretches the audio only; the video would keep its length.
bool changesSpeed(const AudioEditInfo &edit)
{
    return edit.speedEnabled && edit.speed > 0 && std::isfinite(edit.speed) && edit.speed != 1.0;
}

} // namespace

QStringList convertVideoArguments(const QString &input, const QString &output,
    const AVOutputFormat &format, const AVCutInfo &cut, const CompressSetting *compress,
    QString *error)
{
    const QString suffix = format.suffix.toLower();
    const bool video = format.mediaType == MediaKind::Video;
    const bool plain = compress == nullptr;
    if (video && !format.noAudio && cut.sourceVideoWidth > 0 && changesSpeed(cut.audioEdit)) {
        if (error) {
            *error = QCoreApplication::translate("ConvertArguments",
                "The speed can only be changed when the output is audio or the file has no "
                "video.");
        }
        return {};
    }
    Config *config = Config::instance();
    const bool hardware = config->hardwareAcceleration();
    const bool ultrafast = config->ultrafastConversion();

    QStringList args { "-hide_banner", "-y" };
    args << audioToVideoArguments(format, cut);
    if (hardware && video && plain)
        args << "-hwaccel"
             << "auto";
    // The range is cut as the source is read, so it selects source time whatever the filters
    // do afterwards (a tempo change would otherwise move an output-side cut).
    if (!cut.startTime.isEmpty())
        args << "-ss" << cut.startTime;
    if (!cut.endTime.isEmpty())
        args << "-to" << cut.endTime;
    if (video && cut.audioEdit.trim) {
        args << "-ss" << secondsToClockText(cut.audioEdit.start) << "-to"
             << secondsToClockText(cut.audioEdit.end);
    }
    args << "-i" << absoluteMediaPath(input);

    if (video) {
        if (!hardware || suffix == QLatin1String("3gp") || !plain)
            args << formatCodecArguments(suffix);
        else
            args << hardwareVideoCodec(suffix);
        // A size the container's encoder refuses is scaled to one it takes (the rows say so).
        const QSize requested = requestedFrameSize(format, cut);
        const QSize written = writtenFrameSize(suffix, requested);
        if (hasOutputResolution(format) || written != requested)
            args << "-s" << QStringLiteral("%1x%2").arg(written.width()).arg(written.height());
        const QString crop = hasCrop(cut) ? cropFilter(cut) : QString();
        if (!crop.isEmpty()) {
            args << "-vf" << crop;
        } else if (!hasOutputResolution(format) && needsEvenFrameSides(suffix)
            && (cut.sourceVideoWidth % 2 != 0 || cut.sourceVideoHeight % 2 != 0)) {
            // The crop filter and a chosen size already give even sides; the source's own size
            // is raised to the next even one the same way.
            args << "-vf" << evenFrameSidesFilter();
        }
        if (!format.noAudio) {
            if (QFileInfo(output).suffix().toLower() == QLatin1String("swf")) {
                args << "-ar"
                     << "44100";
            } else if (format.audioPreset.customAudio) {
                const AudioPreset &audio = format.audioPreset;
                args << "-c:a" << audio.codec << "-ar" << audio.sampleRate << "-ac"
                     << audio.channel;
            }
            args << audioEditFilters(cut, false);
        } else {
            args << "-an";
        }
    } else if (format.mediaType == MediaKind::Audio) {
        args << formatCodecArguments(suffix);
        args << audioEditFilters(cut, true);
        args << qualityBitrateArguments(format.audioPreset);
        const QStringList custom = customAudioArguments(format, args);
        args << custom;
    }

    if (compress) {
        if (format.mediaType == MediaKind::Audio)
            args << audioCompressionArguments(format, *compress);
        else
            args << videoCompressionArguments(format, *compress, args);
    }
    if (ultrafast && video && plain)
        args << "-preset"
             << "veryfast";
    fitAudioArguments(args, format, cut, compress);
    args << shortestArguments(format, cut);
    args << absoluteMediaPath(output);
    return args;
}
