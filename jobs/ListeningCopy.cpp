#include "jobs/ListeningCopy.h"

#include "core/FileUtils.h"
#include "jobs/HelperArguments.h"
#include "jobs/JobFailureText.h"
#include "jobs/ListeningCopyPump.h"
#include "jobs/Mp3Frames.h"
#include "platform/ToolLocator.h"
#include "platform/ToolStream.h"

#include <QFile>
#include <QtGlobal>

#include <cstring>
#include <limits>
#include <vector>

namespace ListeningCopy {

namespace {

// Enough for speech and for judging music's noise floor; a long recording stays small.
constexpr int KiloBitsPerChannel = 64;
// The encoder's faster search: at this rate it costs less than half the time of its default,
// which in a copy made on all cores is time the denoisers get, and the ear hears no difference
// in a copy only ever listened to.
constexpr int EncoderQuality = 7;
// Pieces of the copy handed to the levelling pass at a time.
constexpr qint64 LevelBlockBytes = 65536;
// Enough of the copy's front to hold its Info frame.
constexpr qint64 InfoFrameBytes = 4096;

} // namespace

QString toolError(const QString &step, const QString &file, const platform::ToolResult &result)
{
    if (!result.started)
        return QStringLiteral("%1 of %2 could not be started").arg(step, file);
    return QStringLiteral("%1 of %2 failed: %3")
        .arg(step, file, platform::errorTail(result.errorOutput));
}

bool encoderWrote(const platform::ToolResult &result)
{
    return result.succeeded() && toolFailureCause(QString::fromLocal8Bit(result.errorOutput)) == 0;
}

QString encoderError(platform::ToolStream &encoder, const QString &step, const QString &file)
{
    encoder.closeInput();
    return toolError(step, file, encoder.finish(-1));
}

Format formatOf(bool music, int sourceRate, int sourceChannels)
{
    Format format;
    format.channels
        = sourceChannels > 0 ? qMin(sourceChannels, MaxDenoiseChannels) : MaxDenoiseChannels;
    format.rate = music && sourceRate > 0 ? qMin(sourceRate, RnnoiseRate) : RnnoiseRate;
    return format;
}

QStringList decoderArguments(
    const QString &source, const Format &format, double from, double duration)
{
    QStringList args { "-nostdin", "-hide_banner", "-loglevel", "error" };
    // Before the input, so ffmpeg decodes from the packet before that time and drops what
    // precedes it to the sample.
    if (from > 0)
        args << "-ss" << QString::number(from, 'f', 6);
    if (duration >= 0)
        args << "-t" << QString::number(duration, 'f', 6);
    args << "-i" << absoluteMediaPath(source) << "-vn"
         << "-f"
         << "s16le"
         << "-ar" << QString::number(format.rate) << "-ac" << QString::number(format.channels)
         << "pipe:1";
    return args;
}

QStringList encoderArguments(const Format &format, const QString &output, bool infoFrame)
{
    QStringList args { "-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-f", "s16le", "-ar",
        QString::number(format.rate), "-ac", QString::number(format.channels), "-i", "pipe:0",
        "-c:a", "libmp3lame", "-b:a", QString::number(KiloBitsPerChannel * format.channels) + "k",
        "-compression_level", QString::number(EncoderQuality), "-reservoir", "0", "-id3v2_version",
        "0" };
    if (!infoFrame)
        args << "-write_xing"
             << "0";
    args << "-f"
         << "mp3" << absoluteMediaPath(output);
    return args;
}

QString suffix()
{
    return QStringLiteral("mp3");
}

bool write(const Source &source, bool music, const QString &output, const DenoiseProgress &progress,
    QString *error)
{
    const Format format = formatOf(music, source.sampleRate, source.channels);
    const int rate = format.rate;
    const int channels = format.channels;
    const auto fail = [&](const QString &why) {
        QFile::remove(output);
        if (error)
            *error = why;
        return false;
    };
    Denoiser denoiser;
    if (!denoiser.make(music, rate, channels))
        return fail(QStringLiteral("the denoiser could not be made"));

    // Cancel comes only as the progress's answer, so the progress is asked in every wait of
    // either tool, whether or not the share has moved: it stands still at the whole while a
    // source longer than its probed length is decoded, and wherever a tool stops giving or
    // taking audio.
    const double expectedFrames = qMax(1.0, source.seconds * rate);
    double done = 0;
    bool stop = false;
    const auto stopped = [&] {
        if (!stop && progress && !progress(done))
            stop = true;
        return stop;
    };
    platform::ToolStream encoder;
    encoder.setStopCheck(stopped);
    if (!encoder.start(platform::ToolLocator::ffmpeg(), encoderArguments(format, output)))
        return fail(QStringLiteral("ffmpeg could not be started"));

    bool handedOn = true;
    const int settleFrames = music ? SpeexSettleSeconds * rate / denoiser.frame() : 0;
    FramePump pump(denoiser, channels, settleFrames, [&](const int16_t *samples, qint64 count) {
        handedOn = encoder.write(
            reinterpret_cast<const char *>(samples), count * qint64(sizeof(int16_t)));
        return handedOn;
    });

    platform::ToolStream decoder;
    decoder.setStopCheck(stopped);
    decoder.setOutputHandler([&](const QByteArray &bytes) {
        if (!pump.take(bytes))
            return false;
        done = int(qMin(1.0, pump.framesIn() / expectedFrames) * 1000) / 1000.0;
        return !stopped();
    });
    if (!decoder.start(platform::ToolLocator::ffmpeg(), decoderArguments(source.path, format)))
        return fail(QStringLiteral("ffmpeg could not be started"));
    decoder.closeInput();
    const platform::ToolResult decoded = decoder.finish(-1);
    if (stop)
        return fail(QStringLiteral("stopped"));
    // An encoder that could not write stops the decoder that feeds it: its end says why.
    if (!handedOn)
        return fail(encoderError(encoder, QStringLiteral("the encoder"), output));
    if (!decoded.succeeded())
        return fail(toolError(QStringLiteral("the decoder"), source.path, decoded));
    if (!pump.finish() || !handedOn) {
        return fail(stop ? QStringLiteral("stopped")
                         : encoderError(encoder, QStringLiteral("the encoder"), output));
    }
    if (pump.framesIn() == 0)
        return fail(QStringLiteral("no audio was decoded from %1").arg(source.path));
    encoder.closeInput();
    const platform::ToolResult encoded = encoder.finish(-1);
    if (stop)
        return fail(QStringLiteral("stopped"));
    if (!encoderWrote(encoded))
        return fail(toolError(QStringLiteral("the encoder"), output, encoded));
    if (progress && !progress(1.0))
        return fail(QStringLiteral("stopped"));
    return true;
}

bool level(
    const QString &input, const QString &output, const DenoiseProgress &progress, QString *error)
{
    const auto fail = [&](const QString &why) {
        QFile::remove(output);
        if (error)
            *error = why;
        return false;
    };
    QFile copy(input);
    if (!copy.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1 cannot be read").arg(input));
    Format format;
    const QByteArray front = copy.read(InfoFrameBytes);
    if (!mp3frames::streamFormat(front, &format.rate, &format.channels))
        return fail(QStringLiteral("%1 is not an MP3").arg(input));
    // The levelled audio is cut to the copy's length: the pass's return from its own rate gives
    // out a few samples more at the end.
    const qint64 samples = mp3frames::decodedSamples(front);
    qint64 toHandOn = samples < 0 ? std::numeric_limits<qint64>::max()
                                  : samples * format.channels * qint64(sizeof(int16_t));
    copy.seek(0);

    // As in write(): the share stands still at the whole while the pass gives out the end of
    // its audio and the encoder writes it.
    double done = 0;
    bool stop = false;
    const auto stopped = [&] {
        if (!stop && progress && !progress(done))
            stop = true;
        return stop;
    };
    // The pass and the encoder are processes of their own, so the encoder takes nothing from
    // the pass's time: the copy is levelled as fast as a bare pass goes.
    platform::ToolStream encoder;
    encoder.setStopCheck(stopped);
    if (!encoder.start(platform::ToolLocator::ffmpeg(), encoderArguments(format, output)))
        return fail(QStringLiteral("ffmpeg could not be started"));
    bool handedOn = true;
    platform::ToolStream pass;
    pass.setStopCheck(stopped);
    pass.setOutputHandler([&](const QByteArray &bytes) {
        const qint64 size = qMin<qint64>(bytes.size(), toHandOn);
        toHandOn -= size;
        if (size > 0)
            handedOn = encoder.write(bytes.constData(), size);
        return handedOn && !stopped();
    });
    if (!pass.start(platform::ToolLocator::ffmpeg(),
            levelledPcmArguments(QStringLiteral("pipe:0"), format.rate, format.channels)))
        return fail(QStringLiteral("ffmpeg could not be started"));
    const qint64 size = qMax<qint64>(1, copy.size());
    qint64 fed = 0;
    QByteArray block(int(LevelBlockBytes), Qt::Uninitialized);
    for (;;) {
        const qint64 got = copy.read(block.data(), LevelBlockBytes);
        if (got < 0)
            return fail(QStringLiteral("%1 cannot be read").arg(input));
        if (got == 0)
            break;
        if (!pass.write(block.constData(), got))
            break;
        fed += got;
        done = qMin<qint64>(1000, fed * 1000 / size) / 1000.0;
        if (stopped())
            break;
    }
    pass.closeInput();
    const platform::ToolResult levelled = pass.finish(-1);
    if (stop)
        return fail(QStringLiteral("stopped"));
    // An encoder that could not write stops the pass that feeds it: its end says why.
    if (!handedOn)
        return fail(encoderError(encoder, QStringLiteral("the levelled copy's encoder"), output));
    if (!levelled.succeeded())
        return fail(toolError(QStringLiteral("the levelling pass"), input, levelled));
    encoder.closeInput();
    const platform::ToolResult encoded = encoder.finish(-1);
    if (stop)
        return fail(QStringLiteral("stopped"));
    if (!encoderWrote(encoded))
        return fail(toolError(QStringLiteral("the levelled copy's encoder"), output, encoded));
    return true;
}

} // namespace ListeningCopy
