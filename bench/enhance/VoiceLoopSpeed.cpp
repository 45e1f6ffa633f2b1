/*
 * Times two mono denoise loops on the same decoded piece of a recording and measures how far apart
 * their outputs are. ffmpeg first turns the recording into headerless 16-bit samples in a work
 * file, which both loops then read, each writing a file of its own. CPU time is taken around each
 * loop on the calling thread. The scalar loop's output is then the reference against which the
 * program's output is compared, over the whole piece and second by second.
 */
#include "VoiceLoopSpeed.h"

#include "jobs/PcmDenoise.h"
#include "platform/ToolLocator.h"
#include "rnnoise_scalar.h"

#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int Rate = 48000;
constexpr int Frame = 480;
// Must be at least 1, because the first sorted time is read without a check; with 3, the median is
// the one at index 1.
constexpr int Rounds = 3;
constexpr double PieceSeconds = 60;

// Counts the calling thread alone, so waiting is left out, and so would be work a loop handed to
// another thread.
double threadCpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// rnnoiseDenoisePcm's frame loop over the scalar module, mono: same conversions, the output
// moved back by the denoiser's delay (silence fed in after the end) to the input's length.
bool scalarDenoisePcm(const QString &inputPath, const QString &outputPath)
{
    std::unique_ptr<RnnoiseScalarState, void (*)(RnnoiseScalarState *)> state(
        rnnoise_scalar_create(nullptr), rnnoise_scalar_destroy);
    QFile in(inputPath), out(outputPath);
    if (!state || !in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    const qint64 total = in.size() / 2;
    qint64 skip = qint64(RnnoiseDelayFrames) * Frame, written = 0;
    int16_t samples[Frame];
    float frame[Frame];
    while (written < total) {
        const qint64 got = in.read(reinterpret_cast<char *>(samples), sizeof samples);
        // The buffer still holds the previous frame's output past what was read, so the count
        // decides which samples are used.
        for (int i = 0; i < Frame; ++i)
            frame[i] = i < got / 2 ? samples[i] : 0;
        rnnoise_scalar_process_frame(state.get(), frame, frame);
        for (int i = 0; i < Frame; ++i)
            samples[i] = pcm16FromFloat(frame[i]);
        // Drops the delay from the front of the output. With a delay of one frame and 1000 samples
        // of input, the four passes write 0, 480, 480 and 40 samples.
        const qint64 from = qMin<qint64>(skip, Frame);
        skip -= from;
        const qint64 n = qMin<qint64>(Frame - from, total - written);
        if (n > 0 && out.write(reinterpret_cast<const char *>(samples + from), n * 2) != n * 2)
            return false;
        written += qMax<qint64>(n, 0);
    }
    // Buffered writes can still fail here, after each write call has reported success.
    return out.flush();
}

std::vector<int16_t> samplesOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    std::vector<int16_t> v(size_t(bytes.size()) / 2);
    std::memcpy(v.data(), bytes.constData(), v.size() * 2);
    return v;
}

// Error energy of test against reference, relative to the reference's energy, in dB.
double errorDb(
    const std::vector<int16_t> &reference, const std::vector<int16_t> &test, size_t from, size_t to)
{
    double signal = 0, error = 0;
    for (size_t i = from; i < to; ++i) {
        const double r = reference[i], d = double(test[i]) - r;
        signal += r * r;
        error += d * d;
    }
    // Tested before the silent reference, so two silent stretches count as identical and not as
    // infinitely far apart.
    if (error == 0)
        return -INFINITY;
    return signal == 0 ? INFINITY : 10.0 * std::log10(error / signal);
}

} // namespace

bool printVoiceLoopSpeed(const QString &recording, const QString &workDir)
{
    const QString piece = workDir + "/voice-loop.pcm";
    const QString fastOut = piece + ".fast", scalarOut = piece + ".scalar";
    QProcess ffmpeg;
    ffmpeg.start(platform::ToolLocator::ffmpeg(),
        { "-hide_banner", "-nostdin", "-loglevel", "error", "-y", "-i", recording, "-t",
            QString::number(PieceSeconds), "-f", "s16le", "-ar", QString::number(Rate), "-ac", "1",
            piece });
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitStatus() != QProcess::NormalExit
        || ffmpeg.exitCode() != 0) {
        std::fprintf(stderr, "could not decode %s\n", qPrintable(recording));
        return false;
    }
    // Whole frames only: 60 s is 2880000 samples, or 6000 frames.
    const double frames = double(QFile(piece).size() / 2 / Frame);

    // Rounds interleaved, so a change in the machine's load falls on both alike.
    std::vector<double> fast, scalar;
    for (int round = 0; round < Rounds; ++round) {
        double t = threadCpuSeconds();
        if (!rnnoiseDenoisePcm(piece, fastOut))
            return false;
        fast.push_back(threadCpuSeconds() - t);
        t = threadCpuSeconds();
        if (!scalarDenoisePcm(piece, scalarOut))
            return false;
        scalar.push_back(threadCpuSeconds() - t);
    }
    std::sort(fast.begin(), fast.end());
    std::sort(scalar.begin(), scalar.end());

    // Each round writes to the same two paths, so the last round's outputs are compared.
    const std::vector<int16_t> reference = samplesOf(scalarOut), test = samplesOf(fastOut);
    if (reference.empty() || reference.size() != test.size()) {
        std::fprintf(stderr, "the two loops wrote different lengths\n");
        return false;
    }
    const double whole = errorDb(reference, test, 0, reference.size());
    double worst = -INFINITY;
    // A last part shorter than a second counts only in the overall figure.
    for (size_t from = 0; from + Rate <= reference.size(); from += Rate)
        worst = std::max(worst, errorDb(reference, test, from, from + Rate));

    const double audio = frames * Frame / Rate;
    // Expects sorted times: 0.6 s for 6000 frames is 100 us per frame, and 100x real time for 60 s
    // of audio.
    auto line = [&](const char *what, const std::vector<double> &cpu) {
        std::printf("  %-34s %6.1f / %6.1f us per frame, %5.1fx / %5.1fx real time per core\n",
            what, cpu.front() / frames * 1e6, cpu[cpu.size() / 2] / frames * 1e6,
            audio / cpu.front(), audio / cpu[cpu.size() / 2]);
    };
    std::printf("\nvoice loop on one thread, %.0f s of audio, %d interleaved rounds (best / median "
                "CPU time)\n",
        audio, Rounds);
    std::printf("  (the reference is rnnoise's published WebAssembly module translated to scalar "
                "C, not a native rnnoise build)\n");
    line("published module translated to C:", scalar);
    line("the program's loop:", fast);
    std::printf("  speed-up %.2fx (best) / %.2fx (median), target >= 3\n",
        scalar.front() / fast.front(), scalar[scalar.size() / 2] / fast[fast.size() / 2]);
    // Only minus infinity means identical; plus infinity, from a silent reference, is printed as a
    // difference.
    if (std::isinf(whole) && whole < 0)
        std::printf("  outputs identical (target: within -40 dB overall and in every second)\n");
    else
        std::printf("  output difference %.1f dB overall, %.1f dB in the worst second; target <= "
                    "-40\n",
            whole, worst);
    QFile::remove(piece);
    QFile::remove(fastOut);
    QFile::remove(scalarOut);
    return true;
}
