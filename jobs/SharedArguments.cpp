#include "jobs/SharedArguments.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <QUuid>
#include <QVector>
#include <QtMath>

#include <cmath>

#include "core/Config.h"
#include "core/FileUtils.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "core/TextUtils.h"
#include "jobs/TemporaryFiles.h"

namespace {

// Silence put behind a range whose tempo changes: a quarter of a second or more at every stage
// of the tempo chain, several of the filter's analysis windows (about 0.05 s each). A faster
// tempo shrinks it, so above a speed of 1 it is made longer by the speed.
constexpr double kTempoFlushSeconds = 0.25;

// A decimal to six places, without an exponent and without trailing zeros.
QString plainDecimal(double value)
{
    QString text = QString::number(value, 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

bool stillPictureNeeded(const AVOutputFormat &format, const AVCutInfo &cut)
{
    return format.mediaType == MediaKind::Video && cut.sourceVideoWidth == 0;
}

} // namespace

QString ffmpegNumber(double value)
{
    const QString text = QString::number(value, 'g', 6);
    if (!text.contains(QLatin1Char('e')))
        return text;
    // Very large or very small values: ffmpeg reads plain decimals more reliably than exponents.
    return plainDecimal(value);
}

namespace {

QString valueAfter(const QStringList &arguments, const QString &option)
{
    const int at = arguments.lastIndexOf(option);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

} // namespace

namespace {

// A ringtone is written by the audio extraction list, which takes only the preset's quality, so
// the row's own audio settings never reach it.
bool customAudioApplies(const AVOutputFormat &format)
{
    const AudioPreset &audio = format.audioPreset;
    return audio.customAudio
        && format.suffix.compare(QLatin1String("m4r"), Qt::CaseInsensitive) != 0;
}

// "-target ntsc-dvd" names no audio codec; it writes AC-3 at 48 kHz at 448 kbit/s with the
// source's channels.
constexpr int kDvdSampleRate = 48000;
constexpr int kDvdBitRate = 448000;

// A plain video conversion with hardware acceleration on names only the video encoder (see
// convertVideoArguments); the container's codec arguments are left out.
bool hardwareListApplies(const AVOutputFormat &format, CodecList list)
{
    return list == CodecList::Conversion && format.mediaType == MediaKind::Video
        && Config::instance()->hardwareAcceleration()
        && format.suffix.compare(QLatin1String("3gp"), Qt::CaseInsensitive) != 0;
}

// The crop in source pixels, cut to the part inside the source, with even sides (encoders of
// 4:2:0 video refuse odd ones); empty when the preview frame size is unknown or less than two
// pixels of the rectangle lie inside the source.
QRect cropRectangle(const AVCutInfo &cut)
{
    if (cut.frameWidth == 0 || cut.frameHeight == 0)
        return {};
    const double sx = double(cut.sourceVideoWidth) / cut.frameWidth;
    const double sy = double(cut.sourceVideoHeight) / cut.frameHeight;
    qint64 w = qint64(cut.width * sx);
    qint64 h = qint64(cut.height * sy);
    const qint64 x = qMax<qint64>(0, qint64(cut.x * sx));
    const qint64 y = qMax<qint64>(0, qint64(cut.y * sy));
    // A rectangle reaching past the source is cut to the part inside it; ffmpeg refuses the
    // whole conversion otherwise.
    if (cut.sourceVideoWidth > 0 && cut.sourceVideoHeight > 0) {
        w = qMin<qint64>(w, cut.sourceVideoWidth - x);
        h = qMin<qint64>(h, cut.sourceVideoHeight - y);
    }
    w &= ~qint64(1);
    h &= ~qint64(1);
    if (w < 2 || h < 2)
        return {};
    return QRect(int(x), int(y), int(w), int(h));
}

// The audio encoder ffmpeg's muxer picks for a container when the arguments name none.
QString containerDefaultAudioEncoder(const QString &suffix)
{
    const OutputContainer *container = FormatTable::container(suffix);
    return container ? container->muxerAudioEncoder : QString();
}

} // namespace

QString outputAudioEncoder(const AVOutputFormat &format, CodecList list)
{
    const AudioPreset &audio = format.audioPreset;
    if (customAudioApplies(format) && !audio.codec.isEmpty())
        return audio.codec;
    if (hardwareListApplies(format, list))
        return containerDefaultAudioEncoder(format.suffix);
    return containerAudioEncoder(format.suffix);
}

AudioRequest requestedAudio(const AVOutputFormat &format, CodecList list)
{
    AudioRequest request;
    request.suffix = format.suffix.toLower();
    request.encoder = outputAudioEncoder(format, list);
    const bool hardware = hardwareListApplies(format, list);
    const QStringList codecArguments = formatCodecArguments(format.suffix);
    const bool dvd = !hardware && request.suffix == QLatin1String("vob");
    const AudioPreset &audio = format.audioPreset;
    if (customAudioApplies(format)) {
        request.sampleRate = audio.sampleRate.toInt();
        request.channels = audio.channel.toInt();
    }
    // The hardware list keeps only the flash video rate of the container's options.
    if (request.sampleRate <= 0 && (!hardware || request.suffix == QLatin1String("flv")))
        request.sampleRate = valueAfter(codecArguments, QStringLiteral("-ar")).toInt();
    if (request.sampleRate <= 0 && dvd)
        request.sampleRate = kDvdSampleRate;
    if (request.channels <= 0 && !hardware)
        request.channels = valueAfter(codecArguments, QStringLiteral("-ac")).toInt();
    if (format.mediaType == MediaKind::Audio) {
        request.bitRate = qualityBitRate(format.audioPreset.quality);
    } else if (!hardware) {
        const QString bitRate = valueAfter(codecArguments, QStringLiteral("-b:a"));
        request.bitRate = bitRate.endsWith(QLatin1Char('k'))
            ? int(bitRate.chopped(1).toDouble() * 1000)
            : bitRate.toInt();
        if (request.bitRate <= 0 && dvd)
            request.bitRate = kDvdBitRate;
    }
    return request;
}

AudioRequest compressedAudio(const AVOutputFormat &format, const CompressSetting &compress)
{
    AudioRequest request = requestedAudio(format);
    if (format.mediaType != MediaKind::Audio)
        return request;
    qint64 rate = qint64(compress.sourceAudioBitRate * compress.sizeRatio);
    if (const OutputContainer *container = FormatTable::container(format.suffix)) {
        if (container->compressedAudioFloor > 0)
            rate = qMax<qint64>(rate, container->compressedAudioFloor);
        if (container->compressedAudioScale != 1.0)
            rate = qint64(rate * container->compressedAudioScale);
    }
    request.bitRate = int(rate / 1000 * 1000);
    return request;
}

FittedAudio outputAudio(
    const AVOutputFormat &format, const SourceAudio &source, FitLearning learning)
{
    return fitAudio(requestedAudio(format), source, learning);
}

SourceAudio sourceAudioOf(const AVCutInfo &cut)
{
    return { cut.sourceAudioSampleRate, cut.sourceAudioChannels };
}

namespace {

// Sets an option's value where the list last gives it under any of its names, else appends it.
void setOption(QStringList &arguments, const QStringList &names, const QString &value)
{
    int at = -1;
    for (const QString &name : names)
        at = qMax(at, arguments.lastIndexOf(name));
    if (at >= 0 && at + 1 < arguments.size())
        arguments[at + 1] = value;
    else
        arguments << names.first() << value;
}

// Drops every occurrence of an option, under any of its names, with its value.
void removeOption(QStringList &arguments, const QStringList &names)
{
    for (int at = 0; at + 1 < arguments.size();) {
        if (names.contains(arguments.at(at)))
            arguments.erase(arguments.begin() + at, arguments.begin() + at + 2);
        else
            ++at;
    }
}

} // namespace

void fitAudioArguments(QStringList &arguments, const AVOutputFormat &format, const AVCutInfo &cut,
    const CompressSetting *compress, CodecList list)
{
    if (format.noAudio || !isOutputKind(format.mediaType))
        return;
    const AudioRequest request
        = compress ? compressedAudio(format, *compress) : requestedAudio(format, list);
    const SourceAudio source = sourceAudioOf(cut);
    const FittedAudio fitted = fitAudio(request, source, FitLearning::Now);
    if (!fitted.available || fitted.encoder.isEmpty())
        return;
    if (fitted.encoder != request.encoder)
        setOption(arguments, { QStringLiteral("-c:a") }, fitted.encoder);
    // Where neither the list nor the source names a rate or a channel count, the encoder's
    // own choice stands.
    const int askedRate = request.sampleRate > 0 ? request.sampleRate : source.sampleRate;
    if (askedRate > 0 && fitted.sampleRate > 0 && fitted.sampleRate != askedRate)
        setOption(arguments, { QStringLiteral("-ar") }, QString::number(fitted.sampleRate));
    const int askedChannels = request.channels > 0 ? request.channels : source.channels;
    if (askedChannels > 0 && fitted.channels > 0 && fitted.channels != askedChannels)
        setOption(arguments, { QStringLiteral("-ac") }, QString::number(fitted.channels));
    const QStringList bitRateNames { QStringLiteral("-b:a"), QStringLiteral("-ab") };
    // A list that asks for a bit rate without naming one (built from the container's codecs
    // alone) would leave the encoder to its own, which is not the one the row promises. A
    // target preset names its standard's bit rate itself.
    const bool named = arguments.contains(bitRateNames.first())
        || arguments.contains(bitRateNames.last()) || arguments.contains(QStringLiteral("-target"));
    if (fitted.ownBitRate)
        removeOption(arguments, bitRateNames);
    else if (request.bitRate > 0 && fitted.bitRate > 0
        && (fitted.bitRate != request.bitRate || !named))
        setOption(arguments, bitRateNames, QString::number(fitted.bitRate));
}

int qualityBitRate(int quality)
{
    switch (quality) {
    case 1:
        return 320000;
    case 2:
        return 256000;
    case 3:
        return 128000;
    default:
        return 0;
    }
}

QStringList customAudioArguments(const AVOutputFormat &format, QStringList &arguments)
{
    const AudioPreset &audio = format.audioPreset;
    if (!audio.customAudio)
        return {};
    const int at = arguments.indexOf(QStringLiteral("-c:a"));
    if (at >= 0) {
        arguments.removeAt(at);
        if (at < arguments.size())
            arguments.removeAt(at);
    }
    return { "-c:a", audio.codec, "-ar", audio.sampleRate, "-ac", audio.channel };
}

QStringList qualityBitrateArguments(const AudioPreset &preset)
{
    if (preset.quality == 1)
        GAnalytics::instance()->sendEvent(QStringLiteral("export_files_resolution_High_Quality"));
    else if (preset.quality == 2)
        GAnalytics::instance()->sendEvent(QStringLiteral("export_files_resolution_Medium_Quality"));
    const int bitRate = qualityBitRate(preset.quality);
    if (bitRate <= 0)
        return {};
    return { "-ab", QString::number(bitRate) };
}

bool hasOutputResolution(const AVOutputFormat &format)
{
    return format.videoPreset.width >= 1 && format.videoPreset.height >= 1;
}

QString evenFrameSidesFilter()
{
    return QStringLiteral("scale=ceil(iw/2)*2:ceil(ih/2)*2");
}

bool hasCrop(const AVCutInfo &cut)
{
    return cut.width >= 1 && cut.height >= 1
        && (cut.width != cut.frameWidth || cut.height != cut.frameHeight);
}

QString cropFilter(const AVCutInfo &cut)
{
    const QRect crop = cropRectangle(cut);
    if (crop.isEmpty())
        return {};
    return QStringLiteral("crop=%1:%2:%3:%4")
        .arg(crop.width())
        .arg(crop.height())
        .arg(crop.x())
        .arg(crop.y());
}

QSize requestedFrameSize(const AVOutputFormat &format, const AVCutInfo &cut)
{
    if (format.mediaType != MediaKind::Video)
        return {};
    if (hasOutputResolution(format))
        return format.evenResolution();
    const OutputContainer *container = FormatTable::container(format.suffix);
    if (container && container->sizes == SizePresets::Dvd)
        return {};
    if (hasCrop(cut)) {
        const QRect crop = cropRectangle(cut);
        if (!crop.isEmpty())
            return crop.size();
    }
    const QSize source(cut.sourceVideoWidth, cut.sourceVideoHeight);
    if (source.isEmpty() || !needsEvenFrameSides(format.suffix))
        return source;
    return QSize((source.width() + 1) & ~1, (source.height() + 1) & ~1);
}

QStringList audioEditFilters(const AVCutInfo &cut, bool applyRange)
{
    const AudioEditInfo &edit = cut.audioEdit;
    QStringList chain;
    if (edit.trim && applyRange) {
        chain << QStringLiteral("atrim=start=%1:end=%2")
                     .arg(ffmpegNumber(edit.start), ffmpegNumber(edit.end))
              << QStringLiteral("asetpts=PTS-STARTPTS");
    }

    // Where the output ends on the time line the chain sees, which starts at the range's start:
    // the chain cuts the range itself, or the caller cut it as the source is read. Below 0: the
    // end is not known here.
    double outEnd = -1;
    if (edit.trim && applyRange) {
        outEnd = edit.end - edit.start;
    } else if (edit.trim) {
        // Cut in whole seconds, see secondsToClockText.
        outEnd = std::trunc(edit.end) - std::trunc(edit.start);
    } else if (!cut.endTime.isEmpty()) {
        const qint64 start = cut.startTime.isEmpty() ? 0 : parseTimeToMs(cut.startTime);
        outEnd = (parseTimeToMs(cut.endTime) - start) / 1000.0;
    }

    // Fades sit ahead of the tempo change, on the range's own time line.
    if (edit.fadeIn && edit.fadeInSeconds > 0)
        chain << QStringLiteral("afade=t=in:ss=0:d=%1").arg(ffmpegNumber(edit.fadeInSeconds));
    if (edit.fadeOut && edit.fadeOutSeconds > 0) {
        if (outEnd >= 0) {
            const double st = qMax(0.0, outEnd - edit.fadeOutSeconds);
            chain << QStringLiteral("afade=t=out:st=%1:d=%2")
                         .arg(ffmpegNumber(st), ffmpegNumber(edit.fadeOutSeconds));
        } else {
            // The end is unknown: fade in the reversed audio, which ends where it began.
            chain << QStringLiteral("areverse")
                  << QStringLiteral("afade=t=in:ss=0:d=%1").arg(ffmpegNumber(edit.fadeOutSeconds))
                  << QStringLiteral("areverse");
        }
    }
    if (edit.speedEnabled) {
        double s = edit.speed;
        if (!(s > 0) || !qIsFinite(s))
            s = 1.0;
        const double speed = s;
        // One atempo instance accepts 0.5 to 2.0; larger changes are chained.
        QStringList tempo;
        while (s > 2.0) {
            tempo << QStringLiteral("atempo=2.0");
            s /= 2.0;
        }
        while (s < 0.5) {
            tempo << QStringLiteral("atempo=0.5");
            s *= 2.0;
        }
        tempo << QStringLiteral("atempo=%1").arg(ffmpegNumber(s));
        // Every tempo stage keeps back part of its last analysis window when its input ends,
        // so a chain of them comes out short. Where the length is known, silence behind the
        // range pushes that audio through and the result is cut to the range over the speed.
        const bool exactLength = outEnd > 0 && speed != 1.0;
        if (exactLength) {
            chain << QStringLiteral("apad=pad_dur=%1")
                         .arg(ffmpegNumber(kTempoFlushSeconds * qMax(1.0, speed)));
        }
        chain << tempo.join(QLatin1Char(','));
        if (exactLength)
            chain << QStringLiteral("atrim=duration=%1").arg(plainDecimal(outEnd / speed));
    }
    if (edit.volumeEnabled)
        chain << QStringLiteral("volume=%1").arg(ffmpegNumber(edit.volume));
    if (edit.reverse)
        chain << QStringLiteral("areverse");
    if (edit.normalize)
        chain << QStringLiteral("dynaudnorm=f=220:g=18");

    if (chain.isEmpty())
        return {};
    return { "-af", chain.join(QLatin1Char(',')) };
}

QStringList audioToVideoArguments(const AVOutputFormat &format, const AVCutInfo &cut)
{
    if (!stillPictureNeeded(format, cut))
        return {};
    QImage picture(QStringLiteral(":/image/player_audio@2x.png"));
    if (picture.isNull()) {
        qWarning() << "audioToVideoArguments: the audio picture is missing, using a plain frame";
        picture = QImage(640, 360, QImage::Format_RGB32);
        picture.fill(Qt::black);
    }
    // H.264 in 4:2:0 wants even sides.
    picture = picture.copy(0, 0, picture.width() & ~1, picture.height() & ~1);
    const QString path = StoragePath::tempDir() + QUuid::createUuid().toString() + "mp3_to_mp4.jpg";
    if (!QFile::exists(path) && !picture.save(path, "JPG"))
        qWarning() << "audioToVideoArguments: cannot write" << path;
    TemporaryFiles::add(path);
    return { "-loop", "1", "-i", absoluteMediaPath(path) };
}

QStringList shortestArguments(const AVOutputFormat &format, const AVCutInfo &cut)
{
    if (!stillPictureNeeded(format, cut))
        return {};
    // "-shortest" alone stops the picture only after the frames the video encoder still holds
    // have been written, which makes the output up to twice as long as the audio; ending the
    // muxing with the shortest stream keeps it to the audio's length.
    return { "-shortest", "-fflags", "+shortest", "-max_interleave_delta", "100M" };
}

QString secondsToClockText(double seconds)
{
    const int n = seconds > 0 && seconds < 2147483647.0 ? int(seconds) : 0;
    return QStringLiteral("%1:%2:%3")
        .arg(n / 3600, 2, 10, QLatin1Char('0'))
        .arg((n % 3600) / 60, 2, 10, QLatin1Char('0'))
        .arg(n % 60, 2, 10, QLatin1Char('0'));
}
