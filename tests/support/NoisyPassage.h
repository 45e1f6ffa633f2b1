#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace testsupport {

// A noisy recording made at test time from a clean passage placed two seconds in, with noise
// from ffmpeg's anoisesrc (its own seed per channel) mixed in at a known signal-to-noise
// ratio; samples are interleaved 16-bit. Denoiser tests measure the noise-only stretches, and
// the level and the high band of the passage against the clean one.
class NoisyPassage
{
public:
    enum Kind {
        // Plucked two-voice sawtooth notes with harmonics up to 16 kHz (sox synth).
        Music,
        // Real recorded speech: the alsa-utils channel announcements, one after another.
        Speech,
    };

    // Makes clean and noisy samples of the kind at rate Hz with channels channels. The noise's
    // level is snrDb below the passage's level. Work files go into workDir. False (see error())
    // when a tool or a recording is missing or a step fails.
    bool make(const QString &workDir, Kind kind, int rate, int channels, double snrDb);

    const QVector<qint16> &clean() const { return m_clean; }
    const QVector<qint16> &noisy() const { return m_noisy; }
    int rate() const { return m_rate; }
    int channels() const { return m_channels; }
    // Frames (samples per channel) of the whole recording, and where the passage starts and
    // ends in it.
    int frames() const { return m_channels > 0 ? m_clean.size() / m_channels : 0; }
    int passageBegin() const { return m_passageBegin; }
    int passageEnd() const { return m_passageEnd; }
    QString error() const { return m_error; }

    // What a denoiser did to the noisy recording, against the clean one.
    struct Effect
    {
        double headReduction = 0; // dB less noise before the passage
        double tailReduction = 0; // dB less noise after it
        double levelChange = 0; // output minus clean level over the passage, dB
        double highBandChange = 0; // the same above 8 kHz
        QString describe() const;
    };
    // out: the denoiser's output of noisy(), interleaved in the same format and aligned with it.
    Effect measure(const QVector<qint16> &out) const;

    // The clean recording as a 16-bit WAVE file, or the noisy one.
    bool writeWave(const QString &path, bool noisyOne = true) const;

    // RMS level over frames [from, to) of interleaved samples, all channels together, in dB
    // relative to full scale; -200 for digital silence.
    static double levelDb(const QVector<qint16> &samples, int channels, int from, int to);
    // The same for the part of the sound above cutoffHz (a steep high-pass filter run over the
    // whole recording, each channel on its own).
    static double levelAboveDb(
        const QVector<qint16> &samples, int channels, int rate, double cutoffHz, int from, int to);

private:
    QVector<qint16> m_clean;
    QVector<qint16> m_noisy;
    int m_rate = 0;
    int m_channels = 0;
    int m_passageBegin = 0;
    int m_passageEnd = 0;
    QString m_error;
};

} // namespace testsupport
