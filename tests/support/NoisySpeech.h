#pragma once

#include <QString>
#include <QVector>

namespace testsupport {

// A mono recording made at test time: speech from espeak-ng placed two seconds in, with noise
// from ffmpeg's anoisesrc mixed in at a known signal-to-noise ratio. Denoiser tests measure
// the noise-only stretches and the speech level against the clean speech.
class NoisySpeech
{
public:
    // Makes clean and noisy samples at rate Hz. The noise level is snrDb below the speech's
    // level (RMS over the speech). Work files go into workDir. False (see error()) when a tool
    // is missing or fails.
    bool make(const QString &workDir, int rate, double snrDb, double seconds = 10.0,
        const QString &colour = QStringLiteral("pink"));

    const QVector<qint16> &clean() const { return m_clean; }
    const QVector<qint16> &noisy() const { return m_noisy; }
    int rate() const { return m_rate; }
    // First and last sample of audible speech in clean().
    int speechBegin() const { return m_speechBegin; }
    int speechEnd() const { return m_speechEnd; }
    QString error() const { return m_error; }

    // Raw signed 16-bit little-endian mono samples.
    static QVector<qint16> readPcm(const QString &path);
    static bool writePcm(const QString &path, const QVector<qint16> &samples);
    // RMS level of samples [from, to) in dB relative to full scale; -200 for digital silence.
    static double levelDb(const QVector<qint16> &samples, int from, int to);

private:
    QVector<qint16> m_clean;
    QVector<qint16> m_noisy;
    int m_rate = 0;
    int m_speechBegin = 0;
    int m_speechEnd = 0;
    QString m_error;
};

} // namespace testsupport
