#pragma once

#include "jobs/FrameDenoisers.h"
#include "jobs/ListeningCopy.h"
#include "platform/ToolRun.h"
#include "platform/ToolStream.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstring>
#include <functional>
#include <vector>

// The frame loop of a listening copy over audio that arrives in pieces of any size, shared by
// the copy made as one stream and the copy made in segments, so both sound the same.
namespace ListeningCopy {

// ffmpeg's arguments that decode the source from seconds on (0: its start) for at most
// duration seconds (below 0: to its end) into raw samples of the format on its output.
QStringList decoderArguments(
    const QString &source, const Format &format, double from = 0, double duration = -1);
// ffmpeg's arguments that encode raw samples of the format from its input into the MP3 at
// output. Every frame holds its own audio (no bit reservoir), so frames encoded apart from the
// same audio come out as the same bytes and pieces of the stream can be encoded on their own
// and joined. With infoFrame, the stream begins with the frame that tells players its length.
QStringList encoderArguments(const Format &format, const QString &output, bool infoFrame = true);

// Why a tool failed, for a copy's error: the step, the file it read or wrote, and the tool's
// last words, which name the cause when it is one the user can set right (toolFailureCause).
QString toolError(const QString &step, const QString &file, const platform::ToolResult &result);
// Whether an encoder wrote its whole output. ffmpeg ends well even when it could not write the
// last of its output (its trailer, the file's close), which on a full disk may be all of a short
// one: its last words then name the cause (toolFailureCause).
bool encoderWrote(const platform::ToolResult &result);
// Why the encoder of a step refused the audio it was handed: it has ended, and its end says why.
QString encoderError(platform::ToolStream &encoder, const QString &step, const QString &file);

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

} // namespace ListeningCopy
