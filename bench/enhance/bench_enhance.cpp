// Hand-run measurement of the enhancement engine on a recording made in the temporary folder
// (default 10 minutes at 48 kHz of the alsa-utils speech looped, with noise; mono for the voice
// mode, stereo for the music mode): for each mode, the whole run through the job queue next to
// its parts run bare (ffmpeg decode, the denoise loop alone, ffmpeg encode), and the peak memory
// of the denoise loop on a short and a long file. The voice mode's loop runs both on one thread
// and in segments on the cores a lone run gets. Run it under `taskset -c 0,1` for two cores.
// First, the voice loop on one thread against rnnoise's published module translated to C
// (VoiceLoopSpeed). The voice mode's whole denoise on one thread (its segments one after another,
// warm-ups and all) is printed beside one pass of the loop over the recording.
// `bench_enhance 60 pipeline` instead times the voice run with Auto Volume and an MP3 export as
// one pipeline, beside the same run one step after the other and the levelling pass alone.
//
// usage: bench_enhance [minutes] [voice|music] [no-one-thread]
#include "VoiceLoopSpeed.h"
#include "bench/support/BenchSupport.h"
#include "jobs/DenoiseCores.h"
#include "jobs/EnhancedStream.h"
#include "jobs/HelperArguments.h"
#include "jobs/IConvertRecord.h"
#include "jobs/PcmDenoise.h"
#include "jobs/RnnoiseMode.h"
#include "jobs/RnnoiseSegments.h"
#include "jobs/SpeexdspMode.h"
#include "platform/NamedPipe.h"
#include "platform/ToolLocator.h"
#include "platform/ToolRun.h"
#include "tests/support/FakeAVRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <vector>

using testsupport::FakeAVRecord;

namespace {

// Past this length the levelling and the export are not measured.
constexpr double MaxMinutesForShares = 15;

// The bench's own tool runs go at the priority the program gives its tools, so a figure beside
// the program's runs compares the work, not the machine's other load against a lower priority.
bool run(const QString &program, const QStringList &args)
{
    const platform::ToolResult result = platform::ToolRun::run(
        program, args, 3600 * 1000, platform::ProcessPriority::BelowNormal);
    if (!result.succeeded())
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program),
            result.errorOutput.right(400).constData());
    return result.succeeded();
}

bool ffmpeg(const QStringList &args)
{
    return run(platform::ToolLocator::ffmpeg(),
        QStringList { "-hide_banner", "-nostdin", "-loglevel", "error", "-y" } + args);
}

double seconds(const std::function<bool()> &step, bool *ok = nullptr)
{
    QElapsedTimer t;
    t.start();
    const bool done = step();
    if (ok)
        *ok = done;
    return t.nsecsElapsed() / 1e9;
}

// Peak resident memory since the last reset, in MiB (Linux: VmHWM, reset through clear_refs).
void resetPeak()
{
    QFile f("/proc/self/clear_refs");
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}
double peakMiB()
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// CPU time of this process's threads (child processes not included).
double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Starts the thread and waits for its result (1 success, 0 failure); the thread deletes itself.
int runToItsEnd(DenoiseThread *thread)
{
    QEventLoop loop;
    int result = -1;
    QObject::connect(thread, &DenoiseThread::sRunState, &loop, [&](int st) {
        result = st;
        loop.quit();
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    loop.exec();
    return result;
}

// One voice run of the source with Auto Volume and an MP3 export; stream: as one pipeline (the
// levelling and the encoder take the audio as it is written), else one step after the other.
// Returns the seconds taken, or a negative figure when a step failed.
double wholeVoiceRun(const QString &source, double audioSeconds, const QString &dir, bool stream)
{
    const QString tag = stream ? "piped" : "steps";
    const QString wav = dir + "/" + tag + ".wav";
    const QString levelled = dir + "/" + tag + ".levelled.wav";
    const QString mp3 = dir + "/" + tag + ".mp3";
    const QString pipe = dir + "/" + tag + ".feed";
    const QStringList encode { "-vn", "-c:a", "libmp3lame", "-b:a", "320k" };
    FakeAVRecord item(source, qint64(audioSeconds));
    QElapsedTimer t;
    t.start();
    auto *thread = new RnnoiseMode(source, wav, &item);
    platform::ToolRun encoder;
    // The program's encoder is a queued job, run below normal like every tool of the program.
    encoder.setPriority(platform::ProcessPriority::BelowNormal);
    if (stream) {
        if (!platform::NamedPipe::make(pipe))
            return -1;
        EnhancedStream::Setup setup;
        setup.levelling = true;
        setup.loudnessPath = levelled;
        setup.encoderPipe = pipe;
        thread->setStream(setup);
        if (!encoder.start(platform::ToolLocator::ffmpeg(),
                QStringList { "-hide_banner", "-loglevel", "error", "-y", "-i", pipe } + encode
                    + QStringList { mp3 }))
            return -1;
    }
    // When each step is through: the extraction, the denoise, the hand-over to the levelling
    // (which then has its whole input), the levelling's end, the encoder's.
    double extracted = -1, denoised = -1, handedOver = -1;
    if (stream) {
        QObject::connect(thread, &DenoiseThread::sStreamStarted, thread,
            [&] { extracted = t.nsecsElapsed() / 1e9; });
        QObject::connect(thread, &DenoiseThread::sDenoiseProgress, thread, [&](double done) {
            if (done >= 1.0 && denoised < 0)
                denoised = t.nsecsElapsed() / 1e9;
        });
        QObject::connect(thread, &DenoiseThread::sStreamProgress, thread, [&](double done) {
            if (done >= 1.0 && handedOver < 0)
                handedOver = t.nsecsElapsed() / 1e9;
        });
    }
    bool ok = runToItsEnd(thread) == 1;
    if (stream) {
        const double levelled = t.nsecsElapsed() / 1e9;
        ok = encoder.finish(600000).succeeded() && ok;
        QFile::remove(pipe);
        std::printf("    pipeline: extracted at %.1f s, denoised at %.1f s, all handed to the "
                    "levelling at %.1f s, levelled at %.1f s, encoded at %.1f s\n",
            extracted, denoised, handedOver, levelled, t.nsecsElapsed() / 1e9);
    } else {
        ok = ok && ffmpeg(loudnormArguments(wav, levelled, 48000).mid(1))
            && ffmpeg(QStringList { "-i", levelled } + encode + QStringList { mp3 });
    }
    return ok ? t.nsecsElapsed() / 1e9 : -1;
}

// The machine's load average over the last minute.
double loadAverage()
{
    QFile f("/proc/loadavg");
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').value(0).toDouble() : -1;
}

// CPU time of the reaped child processes so far.
double childCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Timing
{
    std::vector<double> seconds;
    std::vector<double> childCpu;
    void add(double s, double cpu)
    {
        seconds.push_back(s);
        childCpu.push_back(cpu);
    }
    static double median(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        return v.empty() ? -1 : v[v.size() / 2];
    }
    double best() const { return *std::min_element(seconds.begin(), seconds.end()); }
    double middle() const { return median(seconds); }
};

constexpr int PipelineRounds = 3;

// The whole run with Auto Volume and an MP3 export as one pipeline, beside the same run one step
// after the other and beside the levelling pass alone, bare; rounds interleaved, so a change in
// the machine's load falls on all three alike.
bool printPipeline(const QString &source, double audioSeconds, const QString &dir)
{
    Timing steps, piped, bare;
    std::vector<double> ratios, stepRatios;
    bool ok = true, same = true;
    const double loadBefore = loadAverage();
    for (int round = 0; round < PipelineRounds && ok; ++round) {
        double cpu = childCpuSeconds();
        const double s = wholeVoiceRun(source, audioSeconds, dir, false);
        steps.add(s, childCpuSeconds() - cpu);
        cpu = childCpuSeconds();
        const double p = wholeVoiceRun(source, audioSeconds, dir, true);
        piped.add(p, childCpuSeconds() - cpu);
        cpu = childCpuSeconds();
        const double b = seconds([&] {
            return ffmpeg(loudnormArguments(dir + "/steps.wav", dir + "/bare.wav", 48000).mid(1));
        });
        bare.add(b, childCpuSeconds() - cpu);
        ok = s > 0 && p > 0 && b > 0;
        // Every file the run leaves is to be the step-by-step run's bytes.
        for (const char *name : { ".wav", ".levelled.wav", ".mp3" }) {
            QFile a(dir + "/steps" + name), c(dir + "/piped" + name);
            const QByteArray x = a.open(QIODevice::ReadOnly) ? a.readAll() : QByteArray();
            const QByteArray y = c.open(QIODevice::ReadOnly) ? c.readAll() : QByteArray();
            if (!x.isEmpty() && x == y)
                continue;
            same = false;
            qint64 at = 0;
            while (at < qMin(x.size(), y.size()) && x[int(at)] == y[int(at)])
                ++at;
            std::printf("    %s differs: %lld against %lld bytes, first at byte %lld\n", name,
                qlonglong(x.size()), qlonglong(y.size()), qlonglong(at));
        }
        ratios.push_back(p / b);
        stepRatios.push_back(p / s);
        std::printf("  round %d (load %.1f): step by step %.2f s, one pipeline %.2f s, bare "
                    "levelling %.2f s; pipeline / bare %.3f\n",
            round + 1, loadAverage(), s, p, b, p / b);
        std::fflush(stdout);
    }
    std::printf("\nvoice with Auto Volume and MP3 export, %.0f s of audio, %d interleaved rounds "
                "(best / median), load %.1f -> %.1f%s\n",
        audioSeconds, int(piped.seconds.size()), loadBefore, loadAverage(),
        ok ? "" : "  ** A STEP FAILED **");
    std::printf("  step by step:   %7.2f / %7.2f s (tools' CPU %.1f s)\n", steps.best(),
        steps.middle(), Timing::median(steps.childCpu));
    std::printf("  one pipeline:   %7.2f / %7.2f s (tools' CPU %.1f s); %.2f / %.2fx the "
                "step-by-step run; files %s\n",
        piped.best(), piped.middle(), Timing::median(piped.childCpu),
        *std::min_element(stepRatios.begin(), stepRatios.end()), Timing::median(stepRatios),
        same ? "the same bytes" : "DIFFERS");
    std::printf("  bare levelling: %7.2f / %7.2f s (CPU %.1f s)\n", bare.best(), bare.middle(),
        Timing::median(bare.childCpu));
    std::printf("  pipeline / bare levelling: %.3f (best round) / %.3f (median round); target "
                "<= 1.15\n",
        *std::min_element(ratios.begin(), ratios.end()), Timing::median(ratios));
    for (const char *name : { "steps.wav", "steps.levelled.wav", "steps.mp3", "piped.wav",
             "piped.levelled.wav", "piped.mp3", "bare.wav" })
        QFile::remove(dir + "/" + name);
    return ok;
}

// The alsa-utils announcements one after another, looped to the length, with pink noise.
bool makeSource(const QString &dir, double minutes, const QString &out)
{
    QStringList args;
    QString inputs;
    int n = 0;
    for (const char *name : { "Front_Center", "Front_Left", "Front_Right", "Rear_Center",
             "Rear_Left", "Rear_Right", "Side_Left", "Side_Right" }) {
        args << "-i" << QString("/usr/share/sounds/alsa/%1.wav").arg(name);
        inputs += QString("[%1:a]").arg(n++);
    }
    const QString speech = dir + "/speech.wav";
    if (!ffmpeg(args
            + QStringList { "-filter_complex",
                QString("%1concat=n=%2:v=0:a=1,aresample=48000").arg(inputs).arg(n), "-ac", "1",
                speech }))
        return false;
    const QString d = QString::number(minutes * 60.0);
    return ffmpeg({ "-stream_loop", "-1", "-i", speech, "-f", "lavfi", "-i",
        QString("anoisesrc=d=%1:c=pink:r=48000:a=0.02:s=3").arg(d), "-filter_complex",
        "[0:a]aresample=48000[s];[s][1:a]amix=inputs=2:duration=shortest", "-t", d, "-ar", "48000",
        "-ac", "1", "-c:a", "pcm_s16le", out });
}

} // namespace

int main(int argc, char **argv)
{
    // Work files of the run go to a throw-away data folder, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    bench::showOnlyWarnings();
    QCoreApplication app(argc, argv);
    const double minutes = argc > 1 ? QString(argv[1]).toDouble() : 10.0;
    const QString only = argc > 2 ? QString(argv[2]) : QString();
    const bool wantMusic = only != "voice" && only != "pipeline";
    const bool oneThread = QString(argc > 3 ? argv[3] : "") != "no-one-thread";
    QTemporaryDir dir(QDir::tempPath() + "/bench_enhance-XXXXXX");
    const QString source = dir.filePath("source.wav");
    const QString shortSource = dir.filePath("short.wav");
    const QString stereoSource = dir.filePath("source-stereo.wav");
    const QString shortStereoSource = dir.filePath("short-stereo.wav");
    // The short recording's voice loop runs on as many threads as the long one's, so their peak
    // memory differs only by the length.
    const int threads
        = rnnoisesegments::threadCount(qint64(minutes * 60 * 48000), DenoiseCores::fairShare());
    const double shortMinutes
        = qMin(minutes, qMax(1.0, threads * rnnoisesegments::MinimumSegmentSeconds / 60.0));
    std::printf("making a %.1f-minute 48 kHz recording...\n", minutes);
    if (!makeSource(dir.path(), minutes, source)
        || !makeSource(dir.path(), shortMinutes, shortSource)
        || (wantMusic
            && (!ffmpeg({ "-i", source, "-ac", "2", stereoSource })
                || !ffmpeg({ "-i", shortSource, "-ac", "2", shortStereoSource })))) {
        std::fprintf(stderr, "could not make the recording (ffmpeg and alsa-utils needed)\n");
        return 1;
    }
    const double audioSeconds = minutes * 60.0;
    if (only == "pipeline")
        return printPipeline(source, audioSeconds, dir.path()) ? 0 : 1;
    std::printf(
        "%d core(s); a lone voice run denoises on %d thread(s)\n", DenoiseCores::total(), threads);
    if (only != "music" && !printVoiceLoopSpeed(source, dir.path()))
        return 1;

    struct Mode
    {
        const char *name;
        int rate;
        int channels;
        bool voice;
        QString source;
        QString shortSource;
    };
    for (const Mode &mode : { Mode { "voice", 48000, 1, true, source, shortSource },
             Mode { "music", 48000, 2, false, stereoSource, shortStereoSource } }) {
        if (mode.voice ? only == "music" : !wantMusic)
            continue;
        const QString pcm = dir.filePath(QString("%1.pcm").arg(mode.name));
        const QString denoised = pcm + ".out.pcm";
        const QString wav = dir.filePath(QString("%1.wav").arg(mode.name));
        // What the run does: for voice, segments on the cores a lone run gets.
        auto denoise = [&](const QString &in, const QString &out) {
            return mode.voice ? rnnoisesegments::denoisePcm(in, out, DenoiseCores::fairShare())
                              : speexdspDenoisePcm(in, out, mode.rate, mode.channels);
        };
        auto decode = [&](const QString &in, const QString &out) {
            return ffmpeg({ "-i", in, "-f", "s16le", "-ar", QString::number(mode.rate), "-ac",
                QString::number(mode.channels), "-vn", out });
        };

        // Parts, bare.
        bool ok1 = false, ok2 = false, ok3 = false;
        const double tDecode = seconds([&] { return decode(mode.source, pcm); }, &ok1);
        resetPeak();
        const double cpuBefore = cpuSeconds();
        const double tLoop = seconds([&] { return denoise(pcm, denoised); }, &ok2);
        const double cpuLoop = cpuSeconds() - cpuBefore;
        const double loopPeakLong = peakMiB();
        const double tEncode = seconds(
            [&] {
                return ffmpeg({ "-f", "s16le", "-ar", QString::number(mode.rate), "-ac",
                    QString::number(mode.channels), "-i", denoised, wav });
            },
            &ok3);
        const double parts = tDecode + tLoop + tEncode;
        // The voice loop on one thread, as every run had it before the segments.
        const double cpuOneBefore = cpuSeconds();
        const double tOneThread = mode.voice && oneThread
            ? seconds([&] { return rnnoiseDenoisePcm(pcm, denoised + ".one"); })
            : tLoop;
        const double cpuOneThread = mode.voice && oneThread ? cpuSeconds() - cpuOneBefore : cpuLoop;
        QFile::remove(denoised + ".one");
        // The program's denoise on one thread: the recording's segments one after another.
        const double cpuSegmentsBefore = cpuSeconds();
        const double tSegmentsOne = mode.voice && oneThread
            ? seconds([&] { return rnnoisesegments::denoisePcm(pcm, denoised + ".segments", 1); })
            : 0;
        const double cpuSegmentsOne = cpuSeconds() - cpuSegmentsBefore;
        QFile::remove(denoised + ".segments");

        // The steps after the enhancement, bare: the loudness pass and an export to MP3. On a
        // long recording they only take the shared machine's time.
        const bool measureShares = minutes <= MaxMinutesForShares;
        const QString levelled = dir.filePath(QString("%1.levelled.wav").arg(mode.name));
        const double tLevel = !measureShares ? 0 : seconds([&] {
            return ffmpeg({ "-i", wav, "-af", "loudnorm=I=-16:TP=-1.5:LRA=11", "-ar",
                QString::number(mode.rate), levelled });
        });
        const double tExport = !measureShares ? 0 : seconds([&] {
            return ffmpeg({ "-i", levelled, "-vn", "-c:a", "libmp3lame", "-b:a", "320k",
                dir.filePath(QString("%1.mp3").arg(mode.name)) });
        });
        QFile::remove(levelled);

        // The same loop on a one-minute file: its peak should not be smaller.
        const QString shortPcm = dir.filePath("short.pcm");
        decode(mode.shortSource, shortPcm);
        resetPeak();
        denoise(shortPcm, shortPcm + ".out.pcm");
        const double loopPeakShort = peakMiB();

        // The whole run through the job queue.
        FakeAVRecord item(mode.source, qint64(audioSeconds));
        const QString output = dir.filePath(QString("%1.run.wav").arg(mode.name));
        int result = -1;
        QElapsedTimer t;
        resetPeak();
        t.start();
        DenoiseThread *thread = mode.voice
            ? static_cast<DenoiseThread *>(new RnnoiseMode(mode.source, output, &item))
            : static_cast<DenoiseThread *>(new SpeexdspMode(mode.source, output, &item));
        result = runToItsEnd(thread);
        const double whole = t.nsecsElapsed() / 1e9;
        const double wholePeak = peakMiB();
        // The queue waits one second before it starts a waiting job.
        const double wholeNoPause = whole - 1.0;

        std::printf("\n%s mode (%d Hz, %d channel(s)), %.0f s of audio%s\n", mode.name, mode.rate,
            mode.channels, audioSeconds,
            ok1 && ok2 && ok3 && result == 1 ? "" : "  ** A STEP FAILED **");
        std::printf(
            "  parts bare:   decode %.2f s + denoise loop %.2f s + encode %.2f s = %.2f s\n",
            tDecode, tLoop, tEncode, parts);
        if (mode.voice) {
            const double oneThreadRun = tDecode + tOneThread + tEncode;
            std::printf("  one thread:   decode %.2f s + denoise loop %.2f s + encode %.2f s = "
                        "%.2f s (%.0fx real time; loop %.1fx)\n",
                tDecode, tOneThread, tEncode, oneThreadRun, audioSeconds / oneThreadRun,
                audioSeconds / tOneThread);
            std::printf("  segments:     denoise loop %.1fx real time, %.2fx the one thread's; CPU "
                        "time %.1f s against %.1f s on one thread\n",
                audioSeconds / tLoop, tOneThread / tLoop, cpuLoop, cpuOneThread);
            if (oneThread)
                std::printf("  program's denoise on one thread (%d segment(s)): %.2f s, CPU %.1f s "
                            "against %.1f s for one pass of the loop: %.2fx; target <= 1.15\n",
                    int(rnnoisesegments::segmentStarts(qint64(audioSeconds * 48000)).size()),
                    tSegmentsOne, cpuSegmentsOne, cpuOneThread, cpuSegmentsOne / cpuOneThread);
        }
        std::printf(
            "  whole run:    %.2f s (%.2f s without the queue's 1 s pause)\n", whole, wholeNoPause);
        std::printf("  whole / parts: %.3f (%.3f without the pause); target <= 1.15\n",
            whole / parts, wholeNoPause / parts);
        std::printf("  real-time factor: whole run %.4f (%.0fx real time), loop alone %.4f\n",
            whole / audioSeconds, audioSeconds / whole, tLoop / audioSeconds);
        std::printf("  peak memory of the loop: %.1f MiB on %.1f min, %.1f MiB on %.1f min; whole "
                    "run %.1f MiB\n",
            loopPeakShort, shortMinutes, loopPeakLong, minutes, wholePeak);
        if (!measureShares)
            continue;
        // What a row's progress weighs each step by; the queue's pauses are left out.
        const double steps = tDecode + (tLoop + tEncode) + tLevel + tExport;
        std::printf("  step shares: extraction %.3f, denoise and WAV %.3f, levelling %.3f, "
                    "MP3 export %.3f (%.2f s in all)\n",
            tDecode / steps, (tLoop + tEncode) / steps, tLevel / steps, tExport / steps, steps);
    }
    return 0;
}
