// Hand-run measurement of the voice loop's segments against one pass over the same recording.
// The recording is speech-like: espeak-ng voices one after another, at several speeds and
// pitches, with pauses of up to several seconds, under noise whose level wanders. It is denoised
// once in one pass, then in the program's segments on 1, 2 and 8 threads; for each run: its
// time, its CPU time and how far it is from the one pass, one-second window by window (the RMS
// of the difference against the one pass's RMS over the whole recording, from the second second
// on): the worst window and how many are less than 40 dB below. The thread counts must write
// the same bytes. For scale, the one pass against itself with one input sample a minute one
// step off. Then the cost of the layout: the segments on 8 threads against the segments as they
// were before (120 s or more, the same warm-up), rounds interleaved.
// `sweep` instead runs 30-s segments (many seams) on 8 threads over a range of warm-ups, to find
// the shortest that keeps every window 40 dB below.
//
// usage: bench_enhance_seams [minutes=10] [noise=pink|white|brown] [level=0.08] [seed=1]
//                            [sweep [warm-up seconds...]]
#include "bench/support/BenchSupport.h"
#include "jobs/PcmDenoise.h"
#include "jobs/PcmStream.h"
#include "jobs/RnnoiseSegments.h"
#include "platform/ToolLocator.h"
#include "platform/ToolRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int Rate = RnnoiseRate;
constexpr double LimitDb = -40.0;
// Before the segments' cost was measured on one thread, they were this short at the least.
constexpr int EarlierMinimumSegmentSeconds = 120;

bool run(const QString &program, const QStringList &args)
{
    const platform::ToolResult result = platform::ToolRun::run(program, args, 3600 * 1000);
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

// A paragraph of made-up sentences, in SSML, with pauses between them: mostly short, some of a
// few seconds, where only the noise is left.
QString paragraph(std::mt19937 &random, int words)
{
    static const char *const pool[] = { "the", "quiet", "harbour", "keeps", "every", "small",
        "boat", "safe", "through", "long", "winter", "nights", "while", "garden", "lights", "burn",
        "until", "morning", "please", "remember", "to", "bring", "fresh", "bread", "and", "coffee",
        "for", "our", "neighbours", "train", "leaves", "station", "seven", "minutes", "late",
        "because", "signal", "failed", "near", "river", "bridge", "children", "painted", "yellow",
        "houses", "beside", "green", "hill", "market", "opens", "early", "on", "saturday",
        "farmers", "sell", "apples", "honey", "cheese", "weather", "turned", "cold", "wind", "came",
        "from", "north", "sea", "library", "closes", "at", "six", "o'clock" };
    const int poolSize = int(sizeof pool / sizeof *pool);
    QString text = "<speak>";
    int left = words;
    while (left > 0) {
        const int length = 4 + int(random() % 12);
        QString sentence;
        for (int i = 0; i < length; ++i)
            sentence += QString(i ? " " : "") + pool[random() % poolSize];
        sentence[0] = sentence[0].toUpper();
        const int pauseMs
            = random() % 6 == 0 ? 2000 + int(random() % 5000) : 150 + int(random() % 900);
        text += sentence + QString(". <break time=\"%1ms\"/> ").arg(pauseMs);
        left -= length;
    }
    return text + "</speak>";
}

// What the recording is made of.
struct Recipe
{
    double minutes = 10;
    QString noise = "pink";
    double level = 0.08;
    unsigned seed = 1;
};

// The speech-like recording as 48 kHz mono raw PCM at out.
bool makeRecording(const QString &dir, const Recipe &recipe, const QString &out)
{
    const QString espeak = QStandardPaths::findExecutable("espeak-ng");
    if (espeak.isEmpty()) {
        std::fprintf(stderr, "espeak-ng is not installed\n");
        return false;
    }
    const char *const voices[]
        = { "en-us", "en-gb", "en-us+f3", "en-gb-scotland", "en-029", "en-us+f2", "en-gb-x-rp" };
    std::mt19937 random(recipe.seed);
    QFile list(dir + "/speech.txt");
    if (!list.open(QIODevice::WriteOnly))
        return false;
    double spoken = 0;
    for (int part = 0; spoken < recipe.minutes * 60.0; ++part) {
        const QString wav = QString("%1/part%2.wav").arg(dir).arg(part);
        const QStringList args { "-m", "-v", voices[part % 7], "-s",
            QString::number(130 + random() % 60), "-p", QString::number(30 + random() % 40), "-w",
            wav, paragraph(random, 120) };
        if (!run(espeak, args))
            return false;
        // espeak-ng writes 22050 Hz mono 16-bit samples after a 44-byte header.
        spoken += double(QFileInfo(wav).size() - 44) / (2 * 22050);
        list.write(QString("file '%1'\n").arg(wav).toUtf8());
    }
    list.close();
    const QString d = QString::number(recipe.minutes * 60.0, 'f', 3);
    return ffmpeg({ "-f", "concat", "-safe", "0", "-i", list.fileName(), "-f", "lavfi", "-i",
        QString("anoisesrc=d=%1:c=%2:r=%3:a=%4:s=5")
            .arg(d, recipe.noise)
            .arg(Rate)
            .arg(recipe.level),
        "-filter_complex",
        QString("[0:a]aresample=%1,apad[s];"
                "[1:a]volume='0.55+0.45*sin(2*PI*t/47)':eval=frame[n];"
                "[s][n]amix=inputs=2:duration=shortest")
            .arg(Rate),
        "-t", d, "-ar", QString::number(Rate), "-ac", "1", "-f", "s16le", "-c:a", "pcm_s16le",
        out });
}

QVector<qint16> readPcm(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    QVector<qint16> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.constData(), size_t(samples.size()) * 2);
    return samples;
}

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double loadAverage()
{
    QFile f("/proc/loadavg");
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').value(0).toDouble() : -1;
}

double db(double ratio)
{
    return ratio > 0 ? 20.0 * std::log10(ratio) : -200.0;
}

// How far a run is from the one pass, one-second window by window.
struct Distance
{
    double worstDb = -200;
    int worstSecond = 0;
    // Seconds from the start of the segment the worst window lies in.
    double worstPastSeam = 0;
    int over = 0;
    int windows = 0;
    double overallDb = -200;
};

Distance distance(
    const QVector<qint16> &out, const QVector<qint16> &onePass, const QVector<qint64> &starts)
{
    Distance d;
    const int n = qMin(out.size(), onePass.size());
    double level = 0, all = 0;
    for (int i = Rate; i < n; ++i) {
        level += double(onePass[i]) * onePass[i];
        const double e = double(out[i]) - onePass[i];
        all += e * e;
    }
    level = std::sqrt(level / qMax(1, n - Rate));
    d.overallDb = db(std::sqrt(all / qMax(1, n - Rate)) / level);
    for (int from = Rate; from + Rate <= n; from += Rate) {
        double sum = 0;
        for (int i = from; i < from + Rate; ++i) {
            const double e = double(out[i]) - onePass[i];
            sum += e * e;
        }
        const double w = db(std::sqrt(sum / Rate) / level);
        ++d.windows;
        if (w > LimitDb)
            ++d.over;
        if (w > d.worstDb) {
            d.worstDb = w;
            d.worstSecond = from / Rate;
            qint64 seam = 0;
            for (qint64 s : starts)
                seam = s <= from ? s : seam;
            d.worstPastSeam = double(from - seam) / Rate;
        }
    }
    return d;
}

struct Run
{
    bool ok = false;
    double seconds = 0;
    double cpu = 0;
    QByteArray bytes;
    Distance distance;
};

Run runSegments(const QString &pcm, const QString &out, int threads,
    const rnnoisesegments::Layout &layout, const QVector<qint16> &onePass)
{
    Run r;
    const double cpu = cpuSeconds();
    QElapsedTimer t;
    t.start();
    r.ok = rnnoisesegments::denoisePcm(pcm, out, 1, threads, {}, nullptr, layout);
    r.seconds = t.nsecsElapsed() / 1e9;
    r.cpu = cpuSeconds() - cpu;
    QFile f(out);
    if (f.open(QIODevice::ReadOnly))
        r.bytes = f.readAll();
    r.distance = distance(
        readPcm(out), onePass, rnnoisesegments::segmentStarts(pcmFrames(pcm, 1), layout));
    QFile::remove(out);
    return r;
}

void print(const char *label, const Run &r)
{
    const Distance &d = r.distance;
    std::printf("  %-22s %7.2f s, CPU %7.2f s; worst window %6.1f dB (at %d s, %.0f s into its "
                "segment), %d of %d windows above %.0f dB, overall %.1f dB%s\n",
        label, r.seconds, r.cpu, d.worstDb, d.worstSecond, d.worstPastSeam, d.over, d.windows,
        LimitDb, d.overallDb, r.ok ? "" : "  ** FAILED **");
    std::fflush(stdout);
}

// The one pass over pcm with one sample a minute one step off, against the one pass.
Run perturbedOnePass(const QString &pcm, const QString &out, const QVector<qint16> &onePass)
{
    Run r;
    QFile in(pcm);
    QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    for (qint64 at = 30LL * Rate * 2; at + 1 < bytes.size(); at += 60LL * Rate * 2)
        bytes[int(at)] = char(bytes[int(at)] ^ 1);
    QFile perturbed(pcm + ".perturbed");
    r.ok = perturbed.open(QIODevice::WriteOnly) && perturbed.write(bytes) == bytes.size();
    perturbed.close();
    r.ok = r.ok && rnnoiseDenoisePcm(perturbed.fileName(), out);
    r.distance = distance(readPcm(out), onePass, { 0 });
    QFile::remove(perturbed.fileName());
    QFile::remove(out);
    return r;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

constexpr int CostRounds = 3;

} // namespace

int main(int argc, char **argv)
{
    bench::showOnlyWarnings();
    QCoreApplication app(argc, argv);
    Recipe recipe;
    bool sweep = false;
    QList<int> warmUps;
    for (int i = 1; i < argc; ++i) {
        const QString arg = argv[i];
        const QString value = arg.section('=', 1);
        if (sweep)
            warmUps << arg.toInt();
        else if (arg == "sweep")
            sweep = true;
        else if (arg.startsWith("noise="))
            recipe.noise = value;
        else if (arg.startsWith("level="))
            recipe.level = value.toDouble();
        else if (arg.startsWith("seed="))
            recipe.seed = value.toUInt();
        else
            recipe.minutes = arg.toDouble();
    }
    QTemporaryDir dir(QDir::tempPath() + "/bench_enhance_seams-XXXXXX");
    const QString pcm = dir.filePath("speech.pcm");
    std::printf("making a %.1f-minute speech-like recording (%s noise at %.3g, seed %u)...\n",
        recipe.minutes, qPrintable(recipe.noise), recipe.level, recipe.seed);
    std::fflush(stdout);
    if (!makeRecording(dir.path(), recipe, pcm))
        return 1;

    const QString onePassPath = dir.filePath("one-pass.pcm");
    QElapsedTimer t;
    t.start();
    const double cpu = cpuSeconds();
    if (!rnnoiseDenoisePcm(pcm, onePassPath))
        return 1;
    std::printf("one pass: %.2f s, CPU %.2f s (load %.1f)\n", t.nsecsElapsed() / 1e9,
        cpuSeconds() - cpu, loadAverage());
    const QVector<qint16> onePass = readPcm(onePassPath);
    const QString out = dir.filePath("segments.pcm");
    const qint64 samples = pcmFrames(pcm, 1);

    if (sweep) {
        if (warmUps.isEmpty())
            warmUps = { 0, 5, 10, 20, 30, 45, 60, 90 };
        rnnoisesegments::Layout layout;
        layout.minimumSegmentSeconds = 30;
        std::printf("\n%d segments of 30 s or more on 8 threads:\n",
            int(rnnoisesegments::segmentStarts(samples, layout).size()));
        for (int warmUp : warmUps) {
            layout.warmUpSeconds = warmUp;
            print(qPrintable(QString("warm-up %1 s:").arg(warmUp)),
                runSegments(pcm, out, 8, layout, onePass));
        }
        return 0;
    }

    const rnnoisesegments::Layout chosen;
    std::printf("\nthe program's segments: %d, of %d s or more, each after a %d s warm-up (load "
                "%.1f):\n",
        int(rnnoisesegments::segmentStarts(samples, chosen).size()), chosen.minimumSegmentSeconds,
        chosen.warmUpSeconds, loadAverage());
    QByteArray first;
    bool same = true;
    for (int threads : { 1, 2, 8 }) {
        const Run r = runSegments(pcm, out, threads, chosen, onePass);
        print(qPrintable(QString("%1 thread(s):").arg(threads)), r);
        if (first.isEmpty())
            first = r.bytes;
        same = same && r.ok && r.bytes == first;
    }
    std::printf("  1, 2 and 8 threads wrote %s\n", same ? "the same bytes" : "DIFFERENT BYTES");
    print("one pass, perturbed:", perturbedOnePass(pcm, out, onePass));

    // Before, a lone run on 8 cores cut the recording into segments of 120 s or more.
    rnnoisesegments::Layout before;
    before.minimumSegmentSeconds = EarlierMinimumSegmentSeconds;
    std::printf(
        "\ncost on 8 threads, %d interleaved rounds (load %.1f):\n", CostRounds, loadAverage());
    std::vector<double> wallBefore, wallNow, cpuBefore, cpuNow;
    for (int round = 0; round < CostRounds; ++round) {
        const Run b = runSegments(pcm, out, 8, before, onePass);
        const Run n = runSegments(pcm, out, 8, chosen, onePass);
        if (round == 0)
            print("as before:", b);
        wallBefore.push_back(b.seconds);
        cpuBefore.push_back(b.cpu);
        wallNow.push_back(n.seconds);
        cpuNow.push_back(n.cpu);
    }
    std::printf("  as before (%d segments of %d s or more): %.2f s, CPU %.2f s (medians)\n",
        int(rnnoisesegments::segmentStarts(samples, before).size()), before.minimumSegmentSeconds,
        median(wallBefore), median(cpuBefore));
    std::printf("  now: %.2f s (%.2fx), CPU %.2f s (%.2fx) (medians; load %.1f)\n", median(wallNow),
        median(wallNow) / median(wallBefore), median(cpuNow), median(cpuNow) / median(cpuBefore),
        loadAverage());
    return same ? 0 : 1;
}
