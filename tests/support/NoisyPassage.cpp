/*
 * Makes a clean passage and a noise track with external tools, reads both back as 16-bit samples
 * and mixes them at a requested signal-to-noise ratio. make() has to succeed first: it fills the
 * sample vectors and finds the passage's bounds, on which measure() and writeWave() rely.
 * Measuring then compares a denoiser's output with the noisy samples outside the passage and with
 * the clean ones inside it. Positions are counted in frames and turned into sample indexes only
 * where the vectors are read.
 */
#include "NoisyPassage.h"

#include "MediaFactory.h"
#include "NoisySpeech.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>

namespace testsupport {

namespace {

// Length of the whole recording, with the silence before and after the passage included.
constexpr double Seconds = 10.0;
constexpr int PassageDelayMs = 2000;
// Below this the passage counts as not yet (or no longer) sounding.
constexpr int AudibleSample = 300;

// Takes a half-open range of frames and clamps it to the data: with 2 channels, frames 10 to 20
// cover samples 20 to 39. An empty range gives 0.
double rms(const QVector<qint16> &s, int channels, int from, int to)
{
    from = qMax(0, from) * channels;
    to = qMin(to * channels, s.size());
    double sum = 0;
    for (int i = from; i < to; ++i)
        sum += double(s[i]) * s[i];
    return to > from ? std::sqrt(sum / (to - from)) : 0.0;
}

// Full scale is 32768, so an RMS of 3276.8 gives -20 dB. Zero has no logarithm and gets the floor
// of -200.
double toDb(double rmsValue)
{
    return rmsValue > 0 ? 20.0 * std::log10(rmsValue / 32768.0) : -200.0;
}

bool runSox(const QStringList &args, QString *error)
{
    const QString sox = QStandardPaths::findExecutable("sox");
    if (sox.isEmpty()) {
        *error = "sox is not installed";
        return false;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(sox, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = "sox failed: " + QString::fromLocal8Bit(p.readAll());
        return false;
    }
    return true;
}

// Two voices a fifth apart, stepping up and down a scale, each note plucked (a short attack and
// a fading tail); the sawtooth's harmonics reach the 16 kHz band limit.
bool makeMusicPassage(const QDir &dir, QString *passage, QString *error)
{
    static const int Notes[][2]
        = { { 220, 330 }, { 247, 370 }, { 262, 392 }, { 294, 440 }, { 330, 494 }, { 294, 440 },
              { 262, 392 }, { 247, 370 }, { 220, 330 }, { 196, 294 }, { 220, 330 }, { 247, 370 } };
    QStringList concat;
    int n = 0;
    for (const auto &note : Notes) {
        const QString file = dir.absoluteFilePath(QString("note%1.wav").arg(n++));
        if (!runSox({ "-n", "-r", "48000", "-b", "16", "-c", "2", file, "synth", "0.5", "sawtooth",
                        QString::number(note[0]), "sawtooth", QString::number(note[1]), "fade", "t",
                        "0.01", "0.5", "0.15", "gain", "-12" },
                error))
            return false;
        concat << file;
    }
    *passage = dir.absoluteFilePath("music-passage.wav");
    // sox joins its inputs in the order given, so the list order is the melody. Twelve notes of
    // 0.5 s make 6 s, which leaves about 2 s of the recording for noise alone after the passage.
    return runSox(concat + QStringList { *passage, "sinc", "-16k" }, error);
}

QStringList alsaRecordings()
{
    QStringList files;
    for (const char *name : { "Front_Center", "Front_Left", "Rear_Right", "Side_Left" })
        files << QString("/usr/share/sounds/alsa/%1.wav").arg(name);
    return files;
}

// 8th-order Butterworth high-pass as four biquads (direct form I), run over one channel.
void highPass(QVector<double> &x, int rate, double cutoff)
{
    const double w0 = 2.0 * M_PI * cutoff / rate;
    for (int k = 1; k <= 4; ++k) {
        // Each section takes its own Q from the Butterworth pole angles, about 2.56, 0.90, 0.60
        // and 0.51 for k = 1 to 4. Together they give a flat passband; equal Qs would not.
        const double q = 1.0 / (2.0 * std::sin((2 * k - 1) * M_PI / 16.0));
        const double alpha = std::sin(w0) / (2.0 * q), c = std::cos(w0);
        const double a0 = 1.0 + alpha;
        const double b0 = (1.0 + c) / 2.0 / a0, b1 = -(1.0 + c) / a0, b2 = b0;
        const double a1 = -2.0 * c / a0, a2 = (1.0 - alpha) / a0;
        // Every section starts with empty delays and overwrites x, so the next one filters this
        // one's output.
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double &v : x) {
            const double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = v;
            y2 = y1;
            y1 = y;
            v = y;
        }
    }
}

} // namespace

bool NoisyPassage::make(const QString &workDir, Kind kind, int rate, int channels, double snrDb)
{
    m_rate = rate;
    m_channels = channels;
    const QDir dir(workDir);
    const QString cleanPcm = dir.absoluteFilePath("passage-clean.pcm");
    const QString noisePcm = dir.absoluteFilePath("passage-noise.pcm");
    // The order matters: the delay shifts all channels alike, apad then adds silence without end,
    // and atrim cuts the result to the full length. Without atrim the output would never finish.
    const QString place = QString("aresample=%1,adelay=%2:all=1,apad,atrim=0:%3")
                              .arg(rate)
                              .arg(PassageDelayMs)
                              .arg(Seconds);
    const QStringList pcmOut { "-ac", QString::number(channels), "-f", "s16le", "-c:a",
        "pcm_s16le" };

    QStringList cleanArgs;
    if (kind == Music) {
        QString passage;
        if (!makeMusicPassage(dir, &passage, &m_error))
            return false;
        cleanArgs << "-i" << passage << "-af" << place;
    } else {
        const QStringList files = alsaRecordings();
        QString inputs;
        for (int i = 0; i < files.size(); ++i) {
            if (!QFileInfo::exists(files[i])) {
                m_error = files[i] + " is missing (alsa-utils)";
                return false;
            }
            cleanArgs << "-i" << files[i];
            inputs += QString("[%1:a]").arg(i);
        }
        // For four recordings the graph begins "[0:a][1:a][2:a][3:a]concat=n=4:v=0:a=1", so they
        // play in list order before being placed.
        cleanArgs << "-filter_complex"
                  << QString("%1concat=n=%2:v=0:a=1,%3").arg(inputs).arg(files.size()).arg(place);
    }
    QString noise;
    // Seeds run 7, 8 and so on, one per channel, which keeps the channels' noise from being
    // identical. The labels [n0], [n1] feed the merge below in channel order.
    for (int c = 0; c < channels; ++c)
        noise += QString("anoisesrc=d=%1:c=pink:r=%2:a=0.5:s=%3[n%4];")
                     .arg(Seconds)
                     .arg(rate)
                     .arg(7 + c)
                     .arg(c);
    for (int c = 0; c < channels; ++c)
        noise += QString("[n%1]").arg(c);
    noise += QString("amerge=inputs=%1").arg(channels);
    // One channel needs no labels or merge, so a single source with the same first seed replaces
    // the graph.
    if (channels == 1)
        noise = QString("anoisesrc=d=%1:c=pink:r=%2:a=0.5:s=7").arg(Seconds).arg(rate);
    if (!MediaFactory::runFfmpeg(cleanArgs + pcmOut + QStringList { cleanPcm })
        || !MediaFactory::runFfmpeg(
            QStringList { "-filter_complex", noise } + pcmOut + QStringList { noisePcm })) {
        m_error = "ffmpeg could not make the passage or the noise";
        return false;
    }
    m_clean = NoisySpeech::readPcm(cleanPcm);
    const QVector<qint16> noiseSamples = NoisySpeech::readPcm(noisePcm);
    // The mixing loop indexes the noise by the clean samples' positions, so the noise must be at
    // least as long.
    if (m_clean.isEmpty() || noiseSamples.size() < m_clean.size()) {
        m_error = "the passage or the noise came out empty";
        return false;
    }

    // One channel reaching the threshold is enough for a frame to count. The frame must be below
    // frames(), which the loops around the calls ensure.
    auto audible = [this](int frame) {
        for (int c = 0; c < m_channels; ++c) {
            if (std::abs(m_clean[frame * m_channels + c]) >= AudibleSample)
                return true;
        }
        return false;
    };
    m_passageBegin = 0;
    while (m_passageBegin < frames() && !audible(m_passageBegin))
        ++m_passageBegin;
    m_passageEnd = frames() - 1;
    while (m_passageEnd > m_passageBegin && !audible(m_passageEnd))
        --m_passageEnd;

    // m_passageEnd is the last audible frame itself, hence the + 1 for the half-open range.
    const double signal = rms(m_clean, channels, m_passageBegin, m_passageEnd + 1);
    const double noiseNow = rms(noiseSamples, channels, 0, frames());
    // Scales the noise to sit snrDb below the passage: with a signal RMS of 3000, a noise RMS of
    // 6000 and 20 dB, the target is 300 and the gain 0.05.
    const double gain = signal / std::pow(10.0, snrDb / 20.0) / noiseNow;
    m_noisy.resize(m_clean.size());
    for (int i = 0; i < m_clean.size(); ++i) {
        const double v = std::round(m_clean[i] + gain * noiseSamples[i]);
        // Clamping before the cast makes loud peaks clip instead of overflowing 16 bits.
        m_noisy[i] = qint16(qBound(-32768.0, v, 32767.0));
    }
    return true;
}

NoisyPassage::Effect NoisyPassage::measure(const QVector<qint16> &out) const
{
    const int r = m_rate, ch = m_channels;
    // The noise windows keep clear of the edges: the head skips the first 0.5 s and stops 0.1 s
    // before the passage, the tail starts 0.2 s after it and stops 0.2 s before the end.
    // Reductions are noisy minus output, so noise going from -30 to -50 dB counts as 20.
    const int headFrom = r / 2, headTo = m_passageBegin - r / 10;
    const int tailFrom = m_passageEnd + r / 5, tailTo = frames() - r / 5;
    const int from = m_passageBegin, to = m_passageEnd;
    Effect e;
    e.headReduction = levelDb(m_noisy, ch, headFrom, headTo) - levelDb(out, ch, headFrom, headTo);
    e.tailReduction = levelDb(m_noisy, ch, tailFrom, tailTo) - levelDb(out, ch, tailFrom, tailTo);
    e.levelChange = levelDb(out, ch, from, to) - levelDb(m_clean, ch, from, to);
    e.highBandChange
        = levelAboveDb(out, ch, r, 8000, from, to) - levelAboveDb(m_clean, ch, r, 8000, from, to);
    return e;
}

QString NoisyPassage::Effect::describe() const
{
    return QString("noise -%1 dB before, -%2 dB after the passage; level %3 dB; above 8 kHz %4 dB")
        .arg(headReduction, 0, 'f', 1)
        .arg(tailReduction, 0, 'f', 1)
        .arg(levelChange, 0, 'f', 2)
        .arg(highBandChange, 0, 'f', 2);
}

bool NoisyPassage::writeWave(const QString &path, bool noisyOne) const
{
    const QString pcm = path + ".pcm";
    // Raw PCM carries no header, so format, rate and channel count have to stand before -i. The
    // scratch file is removed whether or not ffmpeg succeeds.
    const bool ok = NoisySpeech::writePcm(pcm, noisyOne ? m_noisy : m_clean)
        && MediaFactory::runFfmpeg({ "-f", "s16le", "-ar", QString::number(m_rate), "-ac",
            QString::number(m_channels), "-i", pcm, "-c:a", "pcm_s16le", path });
    QFile::remove(pcm);
    return ok;
}

double NoisyPassage::levelDb(const QVector<qint16> &samples, int channels, int from, int to)
{
    return toDb(rms(samples, channels, from, to));
}

double NoisyPassage::levelAboveDb(
    const QVector<qint16> &samples, int channels, int rate, double cutoffHz, int from, int to)
{
    // Nothing can lie above half the sample rate, so at 16000 Hz a cutoff of 8000 gives the
    // silence floor; measure() then reports a high-band change of 0.
    if (channels < 1 || rate <= 2 * cutoffHz)
        return -200.0;
    const int frames = samples.size() / channels;
    double sum = 0;
    int count = 0;
    for (int c = 0; c < channels; ++c) {
        QVector<double> x(frames);
        for (int i = 0; i < frames; ++i)
            x[i] = samples[i * channels + c];
        highPass(x, rate, cutoffHz);
        // The filter has run from the first frame, but only frames inside the range are summed,
        // pooled over all channels.
        for (int i = qMax(0, from); i < qMin(to, frames); ++i) {
            sum += x[i] * x[i];
            ++count;
        }
    }
    return count > 0 ? toDb(std::sqrt(sum / count)) : -200.0;
}

} // namespace testsupport
