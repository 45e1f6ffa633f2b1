#include "jobs/ListeningCopy.h"

#include "core/FileUtils.h"
#include "jobs/FrameDenoisers.h"
#include "platform/ToolLocator.h"
#include "platform/ToolStream.h"

#include <QFile>
#include <QtGlobal>

#include <atomic>
#include <cstring>
#include <vector>

namespace ListeningCopy {

namespace {

// Enough for speech and for judging music's noise floor; a long recording stays small.
constexpr int KiloBitsPerChannel = 64;
constexpr int MaxChannels = 2;

// The denoiser of a mode behind one face: frames of a fixed size in place, and the delay of its
// output in samples per channel.
class Denoiser
{
public:
    bool make(bool music, int rate, int channels)
    {
        m_music = music;
        if (music) {
            m_frame = qMax(1, rate / SpeexFramesPerSecond);
            m_delay = m_frame;
            return m_speex.init(m_frame, rate, channels);
        }
        m_frame = RnnoiseFrame;
        m_delay = RnnoiseDelayFrames * RnnoiseFrame;
        return m_rnnoise.make(channels);
    }
    int frame() const { return m_frame; }
    int delay() const { return m_delay; }
    void run(int16_t *samples)
    {
        if (m_music)
            m_speex.run(samples);
        else
            m_rnnoise.run(samples);
    }

private:
    bool m_music = false;
    int m_frame = 0;
    int m_delay = 0;
    SpeexChannels m_speex;
    RnnoiseChannels m_rnnoise;
};

// Takes the decoded samples as they come, in frames, and hands the denoised ones on, lined up
// with the input: the denoiser's delay is dropped from the front and flushed with silence at the
// end.
class FramePump
{
public:
    FramePump(Denoiser &denoiser, int channels, int settleFrames,
        std::function<bool(const int16_t *, qint64)> out)
        : m_denoiser(denoiser)
        , m_channels(channels)
        , m_settleSamples(qint64(settleFrames) * denoiser.frame() * channels)
        , m_out(std::move(out))
    {
    }

    bool take(const QByteArray &bytes)
    {
        const auto *samples = reinterpret_cast<const int16_t *>(bytes.constData());
        const qint64 count = bytes.size() / qint64(sizeof(int16_t));
        // A piece may end in the middle of a sample.
        if (!m_odd.isEmpty() || bytes.size() % 2 != 0) {
            m_odd += bytes;
            const int whole = m_odd.size() / 2 * 2;
            QByteArray even = m_odd.left(whole);
            m_odd.remove(0, whole);
            return takeSamples(reinterpret_cast<const int16_t *>(even.constData()), whole / 2);
        }
        return takeSamples(samples, count);
    }

    // The input has ended: the rest goes through, then the delay's worth of silence.
    bool finish()
    {
        settle();
        const size_t frameSamples = size_t(m_denoiser.frame()) * size_t(m_channels);
        while (m_outFrames < m_inFrames) {
            m_pending.erase(m_pending.begin(), m_pending.begin() + qint64(m_at));
            m_at = 0;
            if (m_pending.size() < frameSamples)
                m_pending.resize(frameSamples, 0);
            if (!runFrame())
                return false;
        }
        return true;
    }

    qint64 framesIn() const { return m_inFrames; }

private:
    bool takeSamples(const int16_t *samples, qint64 count)
    {
        m_inFrames += count / m_channels;
        m_pending.insert(m_pending.end(), samples, samples + count);
        // The speexdsp state first settles on the start of the audio, as the music mode's
        // frame loop does, so the copy does not let its first second through half-processed.
        if (!m_settled && qint64(m_pending.size()) < m_settleSamples)
            return true;
        settle();
        const size_t frameSamples = size_t(m_denoiser.frame()) * size_t(m_channels);
        while (m_pending.size() - m_at >= frameSamples) {
            if (!runFrame())
                return false;
        }
        m_pending.erase(m_pending.begin(), m_pending.begin() + qint64(m_at));
        m_at = 0;
        return true;
    }

    void settle()
    {
        if (m_settled)
            return;
        m_settled = true;
        const size_t frameSamples = size_t(m_denoiser.frame()) * size_t(m_channels);
        std::vector<int16_t> frame(frameSamples);
        const size_t settling = qMin(size_t(m_settleSamples), m_pending.size());
        for (size_t at = 0; at + frameSamples <= settling; at += frameSamples) {
            std::memcpy(frame.data(), m_pending.data() + at, frameSamples * sizeof(int16_t));
            m_denoiser.run(frame.data());
        }
    }

    // Denoises the frame at m_at and hands on what of it is due.
    bool runFrame()
    {
        const int frame = m_denoiser.frame();
        int16_t *samples = m_pending.data() + m_at;
        m_denoiser.run(samples);
        m_at += size_t(frame) * size_t(m_channels);
        const qint64 from = qMin<qint64>(frame, m_toSkip);
        m_toSkip -= from;
        const qint64 due = qMin<qint64>(frame - from, m_inFrames - m_outFrames);
        if (due <= 0)
            return true;
        m_outFrames += due;
        return m_out(samples + from * m_channels, due * m_channels);
    }

    Denoiser &m_denoiser;
    const int m_channels;
    const qint64 m_settleSamples;
    std::function<bool(const int16_t *, qint64)> m_out;
    std::vector<int16_t> m_pending;
    size_t m_at = 0;
    QByteArray m_odd;
    bool m_settled = false;
    qint64 m_inFrames = 0;
    qint64 m_outFrames = 0;
    qint64 m_toSkip = m_denoiser.delay();
};

QString toolError(const char *tool, const platform::ToolResult &result)
{
    if (!result.started)
        return QStringLiteral("%1 could not be started").arg(QLatin1String(tool));
    return QStringLiteral("%1 failed: %2")
        .arg(QLatin1String(tool), QString::fromLocal8Bit(result.errorOutput).trimmed().right(400));
}

} // namespace

QString suffix()
{
    return QStringLiteral("mp3");
}

bool write(const Source &source, bool music, const QString &output, const DenoiseProgress &progress,
    QString *error)
{
    const int channels = source.channels > 0 ? qMin(source.channels, MaxChannels) : MaxChannels;
    const int rate = !music     ? RnnoiseRate
        : source.sampleRate > 0 ? qMin(source.sampleRate, RnnoiseRate)
                                : RnnoiseRate;
    const auto fail = [&](const QString &why) {
        QFile::remove(output);
        if (error)
            *error = why;
        return false;
    };
    Denoiser denoiser;
    if (!denoiser.make(music, rate, channels))
        return fail(QStringLiteral("the denoiser could not be made"));

    std::atomic_bool stop { false };
    const auto stopped = [&stop] { return bool(stop); };
    platform::ToolStream encoder(platform::ProcessPriority::BelowNormal);
    encoder.setStopCheck(stopped);
    const QString r = QString::number(rate);
    const QString c = QString::number(channels);
    if (!encoder.start(platform::ToolLocator::ffmpeg(),
            { "-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-f", "s16le", "-ar", r,
                "-ac", c, "-i", "pipe:0", "-c:a", "libmp3lame", "-b:a",
                QString::number(KiloBitsPerChannel * channels) + "k", "-f", "mp3",
                absoluteMediaPath(output) }))
        return fail(QStringLiteral("ffmpeg could not be started"));

    const double expectedFrames = qMax(1.0, source.seconds * rate);
    int reported = -1;
    bool handedOn = true;
    const int settleFrames = music ? SpeexSettleSeconds * rate / denoiser.frame() : 0;
    FramePump pump(denoiser, channels, settleFrames, [&](const int16_t *samples, qint64 count) {
        handedOn = encoder.write(
            reinterpret_cast<const char *>(samples), count * qint64(sizeof(int16_t)));
        return handedOn;
    });

    platform::ToolStream decoder(platform::ProcessPriority::BelowNormal);
    decoder.setStopCheck(stopped);
    decoder.setOutputHandler([&](const QByteArray &bytes) {
        if (!pump.take(bytes))
            return false;
        const int thousandths = int(qMin(1.0, pump.framesIn() / expectedFrames) * 1000);
        if (progress && thousandths > reported) {
            reported = thousandths;
            if (!progress(thousandths / 1000.0))
                stop = true;
        }
        return !stop;
    });
    if (!decoder.start(platform::ToolLocator::ffmpeg(),
            { "-nostdin", "-hide_banner", "-loglevel", "error", "-i",
                absoluteMediaPath(source.path), "-vn", "-f", "s16le", "-ar", r, "-ac", c,
                "pipe:1" }))
        return fail(QStringLiteral("ffmpeg could not be started"));
    decoder.closeInput();
    const platform::ToolResult decoded = decoder.finish(-1);
    if (stop)
        return fail(QStringLiteral("stopped"));
    if (!decoded.succeeded())
        return fail(toolError("the decoder", decoded));
    if (!handedOn || !pump.finish() || !handedOn)
        return fail(QStringLiteral("the encoder did not take the audio"));
    if (pump.framesIn() == 0)
        return fail(QStringLiteral("no audio was decoded"));
    encoder.closeInput();
    const platform::ToolResult encoded = encoder.finish(-1);
    if (!encoded.succeeded())
        return fail(toolError("the encoder", encoded));
    if (progress && !progress(1.0))
        return fail(QStringLiteral("stopped"));
    return true;
}

} // namespace ListeningCopy
