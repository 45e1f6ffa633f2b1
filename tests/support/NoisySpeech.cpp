/*
 * Builds a speech track mixed with noise at a chosen ratio by running espeak-ng and ffmpeg and
 * combining their raw samples in memory. make() synthesises, brings both tracks to one rate and
 * length, finds where the speech lies, then scales and adds the noise. A failing step sets m_error
 * and ends the run. One RMS helper serves both the mix and levelDb().
 */
#include "NoisySpeech.h"

#include "MediaFactory.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>

namespace testsupport {

namespace {

double rms(const QVector<qint16> &s, int from, int to)
{
    double sum = 0;
    for (int i = from; i < to; ++i)
        sum += double(s[i]) * s[i];
    return to > from ? std::sqrt(sum / (to - from)) : 0.0;
}

} // namespace

bool NoisySpeech::make(
    const QString &workDir, int rate, double snrDb, double seconds, const QString &colour)
{
    m_rate = rate;
    const QDir dir(workDir);
    const QString speechWav = dir.absoluteFilePath("speech.wav");
    const QString cleanPcm = dir.absoluteFilePath("clean.pcm");
    const QString noisePcm = dir.absoluteFilePath("noise.pcm");

    const QString espeak = QStandardPaths::findExecutable("espeak-ng");
    if (espeak.isEmpty()) {
        m_error = "espeak-ng is not installed";
        return false;
    }
    QProcess speak;
    speak.start(espeak,
        { "-v", "en-us", "-w", speechWav,
            "Every small step brings the quiet harbour closer. "
            "Please keep the garden lights on until the morning." });
    if (!speak.waitForFinished(60000) || speak.exitCode() != 0) {
        m_error = "espeak-ng failed";
        return false;
    }
    const QString num = QString::number(seconds, 'f', 3);
    // apad appends silence without end and atrim cuts it, so the track lasts exactly the given
    // seconds: 480000 samples for 10 s at 48000 Hz. The fixed seed s=7 makes the noise repeatable.
    if (!MediaFactory::runFfmpeg({ "-i", speechWav, "-af",
            QString("aresample=%1,adelay=2000,apad,atrim=0:%2").arg(rate).arg(num), "-ac", "1",
            "-f", "s16le", "-c:a", "pcm_s16le", cleanPcm })
        || !MediaFactory::runFfmpeg({ "-f", "lavfi", "-i",
            QString("anoisesrc=d=%1:c=%2:r=%3:a=0.5:s=7").arg(num, colour).arg(rate), "-ac", "1",
            "-f", "s16le", "-c:a", "pcm_s16le", noisePcm })) {
        m_error = "ffmpeg could not make the speech or the noise";
        return false;
    }
    m_clean = readPcm(cleanPcm);
    const QVector<qint16> noise = readPcm(noisePcm);
    // The mixing loop indexes noise by positions in m_clean, so noise must be at least as long.
    if (m_clean.isEmpty() || noise.size() < m_clean.size()) {
        m_error = "speech or noise came out empty";
        return false;
    }

    m_speechBegin = 0;
    while (m_speechBegin < m_clean.size() && std::abs(m_clean[m_speechBegin]) < 300)
        ++m_speechBegin;
    m_speechEnd = m_clean.size() - 1;
    while (m_speechEnd > m_speechBegin && std::abs(m_clean[m_speechEnd]) < 300)
        --m_speechEnd;

    const double speech = rms(m_clean, m_speechBegin, m_speechEnd + 1);
    const double noiseNow = rms(noise, 0, m_clean.size());
    // Speech RMS 3000 at 20 dB asks for noise at 300; noise measured at 6000 then gets a gain of
    // 0.05.
    const double gain = speech / std::pow(10.0, snrDb / 20.0) / noiseNow;
    m_noisy.resize(m_clean.size());
    for (int i = 0; i < m_clean.size(); ++i) {
        const double v = std::round(m_clean[i] + gain * noise[i]);
        // Loud peaks are clamped, since a sum beyond 16 bits would not survive the cast.
        m_noisy[i] = qint16(qBound(-32768.0, v, 32767.0));
    }
    return true;
}

QVector<qint16> NoisySpeech::readPcm(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    QVector<qint16> samples(bytes.size() / 2);
    // quint8 keeps a low byte of 0x80 or more from extending its sign over the high byte: FE FF
    // gives -2. An odd last byte is dropped.
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = qint16(quint8(bytes[2 * i]) | (quint8(bytes[2 * i + 1]) << 8));
    return samples;
}

bool NoisySpeech::writePcm(const QString &path, const QVector<qint16> &samples)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes(samples.size() * 2, Qt::Uninitialized);
    for (int i = 0; i < samples.size(); ++i) {
        bytes[2 * i] = char(quint16(samples[i]) & 0xff);
        bytes[2 * i + 1] = char(quint16(samples[i]) >> 8);
    }
    return f.write(bytes) == bytes.size();
}

double NoisySpeech::levelDb(const QVector<qint16> &samples, int from, int to)
{
    const double r = rms(samples, qMax(0, from), qMin(to, samples.size()));
    // An empty range has RMS 0, which has no logarithm; a constant 16384 gives about -6 dB.
    return r > 0 ? 20.0 * std::log10(r / 32768.0) : -200.0;
}

} // namespace testsupport
