// Hand-run: generated clips (720p at 25 fps, 1080p at 30 fps, 360p at 10 fps) are compressed
// with the list the compressor's rows build (the size ratio asked, into each container named),
// and beside it with the same list less what each encoder gets beside the rate, which is how
// they ran before: x264 its own thread count from the cores it sees, libvpx with no floor,
// ffmpeg's own encoders with their default tolerance. Each runs with this program's affinity
// narrowed to the first one, four and every core, as the child inherits it; rounds alternate
// in order. Printed per container, clip and core count: the median wall time and the size as
// a fraction of the source, for both lists.
//
//   bench_compress_size [rounds, default 3] [ratio, default 0.5] [containers, default mp4]
//   e.g. bench_compress_size 1 0.5 webm,wmv,3gp

#include "bench/support/BenchSupport.h"
#include "core/GAnalytics.h"
#include "jobs/ConvertArguments.h"
#include "media/FFProbe.h"
#include "platform/Cores.h"
#include "platform/ToolLocator.h"
#include "tests/support/FreshHome.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/OneCore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using bench::median;

struct Clip
{
    const char *name;
    int width;
    int height;
    int rate;
    int seconds;
    const char *bitRate;
};

// The list a compressor row runs for a source of these facts.
QStringList rowList(const QString &source, const QString &output, const MediaInfo &media,
    double ratio, const QString &suffix)
{
    AVOutputFormat format;
    format.mediaType = MediaKind::Video;
    format.suffix = suffix;
    // The compressor writes 3GP at the phone size.
    const bool phone = suffix == QLatin1String("3gp");
    format.videoPreset.width = phone ? 352 : media.video.width;
    format.videoPreset.height = phone ? 288 : media.video.height;
    AVCutInfo cut;
    cut.sourceVideoWidth = media.video.width;
    cut.sourceVideoHeight = media.video.height;
    CompressSetting compress;
    compress.sizeRatio = ratio;
    compress.sourceVideoBitRate = media.video.bitRate;
    compress.sourceFrameRate = media.video.frameRate;
    return convertVideoArguments(source, output, format, cut, &compress);
}

QStringList asBefore(QStringList list)
{
    const struct
    {
        const char *name;
        int length;
    } extras[] = { { "-threads", 4 }, { "-minrate:v", 2 }, { "-bt", 2 } };
    for (const auto &extra : extras) {
        const int at = list.indexOf(QLatin1String(extra.name));
        if (at >= 0)
            list.erase(list.begin() + at, list.begin() + at + extra.length);
    }
    return list;
}

// Milliseconds the run took on the first cores, or -1.
qint64 run(const QStringList &list, int cores)
{
    qint64 elapsed = -1;
    testsupport::onFirstCores(cores, [&] {
        QProcess ffmpeg;
        QElapsedTimer clock;
        clock.start();
        ffmpeg.start(platform::ToolLocator::ffmpeg(), list);
        if (ffmpeg.waitForFinished(1800000) && ffmpeg.exitStatus() == QProcess::NormalExit
            && ffmpeg.exitCode() == 0)
            elapsed = clock.elapsed();
        else
            std::fprintf(stderr, "ffmpeg failed:\n%s\n", ffmpeg.readAllStandardError().data());
    });
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    testsupport::FreshHome home;
    QCoreApplication app(argc, argv);
    bench::showOnlyWarnings("  ");
    GAnalytics::instance()->setEnabled(false);
    const QStringList args = app.arguments();
    const int rounds = args.size() > 1 ? qMax(1, args.at(1).toInt()) : 3;
    const double ratio = args.size() > 2 ? args.at(2).toDouble() : 0.5;
    const QStringList suffixes = args.size() > 3 ? args.at(3).split(QLatin1Char(','))
                                                 : QStringList { QStringLiteral("mp4") };

    QTemporaryDir dir;
    const int every = platform::usableCores();
    const Clip clips[] = {
        { "720p 25 fps 20 s", 1280, 720, 25, 20, "2000k" },
        { "1080p 30 fps 10 s", 1920, 1080, 30, 10, "6000k" },
        { "360p 10 fps 20 s", 640, 360, 10, 20, "600k" },
    };
    std::printf("ratio asked %.2f, %d rounds, %d usable cores\n", ratio, rounds, every);
    std::printf("%-4s %-20s %5s | %9s %7s | %9s %7s\n", "", "clip", "cores", "rows ms", "size",
        "before ms", "size");
    for (const QString &suffix : suffixes)
        for (const Clip &clip : clips) {
            const QString source = dir.filePath(QStringLiteral("%1.mp4").arg(clip.name));
            const QString filter = QStringLiteral("testsrc2=size=%1x%2:rate=%3:duration=%4")
                                       .arg(clip.width)
                                       .arg(clip.height)
                                       .arg(clip.rate)
                                       .arg(clip.seconds);
            if (!testsupport::MediaFactory::runFfmpeg(
                    { "-f", "lavfi", "-i", filter, "-c:v", "libx264", "-preset", "veryfast", "-b:v",
                        clip.bitRate, "-pix_fmt", "yuv420p", "-an", source },
                    600000)) {
                std::fprintf(stderr, "could not make %s\n", clip.name);
                return 1;
            }
            FFProbe probe;
            if (!probe.probe(source, 20000))
                return 1;
            const MediaInfo media = probe.getMediaInfo();
            const double sourceBytes = QFileInfo(source).size();
            const QString rowsOut = dir.filePath(QStringLiteral("rows.") + suffix);
            const QString autoOut = dir.filePath(QStringLiteral("before.") + suffix);
            const QStringList rows = rowList(source, rowsOut, media, ratio, suffix);
            const QStringList automatic = asBefore(rowList(source, autoOut, media, ratio, suffix));
            QList<int> coreCounts { 1, 4, every };
            if (every <= 4)
                coreCounts = every == 1 ? QList<int> { 1 } : QList<int> { 1, every };
            for (int cores : coreCounts) {
                QList<qint64> rowsMs;
                QList<qint64> autoMs;
                QList<qint64> rowsSize;
                QList<qint64> autoSize;
                for (int round = 0; round < rounds; ++round) {
                    rowsMs << run(rows, cores);
                    rowsSize << QFileInfo(rowsOut).size();
                    autoMs << run(automatic, cores);
                    autoSize << QFileInfo(autoOut).size();
                }
                std::printf("%-4s %-20s %5d | %9.0f %7.3f | %9.0f %7.3f\n", qPrintable(suffix),
                    clip.name, cores, median(rowsMs), median(rowsSize) / sourceBytes,
                    median(autoMs), median(autoSize) / sourceBytes);
                std::fflush(stdout);
            }
        }
    return 0;
}
