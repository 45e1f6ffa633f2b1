#include "jobs/MergeArguments.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QUuid>

#include "core/FileUtils.h"
#include "core/StoragePath.h"
#include "jobs/SharedArguments.h"
#include "jobs/TemporaryFiles.h"

namespace {

// What the merge graph's audio is before it is encoded: every part is brought to it.
constexpr int kGraphSampleRate = 48000;
constexpr int kGraphChannels = 2;

// The source facts the output's audio is fitted to.
AVCutInfo audioFacts(const MediaInfo &source)
{
    AVCutInfo cut;
    if (source.audio.hasAudio) {
        cut.sourceAudioSampleRate = source.audio.sampleRate;
        cut.sourceAudioChannels = source.audio.channels;
    }
    return cut;
}

AVCutInfo graphAudioFacts()
{
    return audioFacts(mergedAudioSource({}, MergePlan()));
}

QString aformatEntry(int i)
{
    return QStringLiteral("[%1:a]aformat=sample_rates=%2:channel_layouts=stereo[a%1];")
        .arg(i)
        .arg(kGraphSampleRate);
}

// The frame size the graph brings every input to: the preset's, the files' shared one, or
// 1280 by 720 for files of different sizes.
QSize requestedMergeFrameSize(const QList<MergeInput> &inputs, const AVOutputFormat &format)
{
    const QSize even = format.evenResolution();
    if (even.width() != 0 && even.height() != 0)
        return even;
    QSet<int> widths;
    QSet<int> heights;
    for (const MergeInput &input : inputs) {
        widths.insert(input.second.video.width);
        heights.insert(input.second.video.height);
    }
    // The graph ends in 4:2:0, which wants even sides: a shared odd size is raised by one.
    if (widths.size() == 1 && heights.size() == 1)
        return QSize((*widths.cbegin() + 1) & ~1, (*heights.cbegin() + 1) & ~1);
    return QSize(1280, 720);
}

// The graph's frame size, as the output's video encoder takes it.
QSize mergeFrameSize(const QList<MergeInput> &inputs, const AVOutputFormat &format)
{
    return writtenFrameSize(format.suffix, requestedMergeFrameSize(inputs, format));
}

// How long the silence standing in for an input's missing audio lasts: as long as the input,
// or a moment when its length is not known. concat pads short audio only between segments,
// so silence shorter than a last input would end the sound before the picture.
double silenceSeconds(const MediaInfo &info)
{
    return info.format.duration > 0 ? info.format.duration : 0.1;
}

void setError(QString *error, const QString &text)
{
    qWarning() << "writeConcatList:" << text;
    if (error)
        *error = text;
}

} // namespace

QByteArray concatListLine(const QString &path)
{
    // Inside single quotes the demuxer takes every character as it is, so a quote in the path
    // closes the quoting, adds an escaped quote and opens it again.
    QString quoted = path;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return "file '" + quoted.toUtf8() + "'\n";
}

QString writeConcatList(const QStringList &paths, QString *error)
{
    if (paths.isEmpty()) {
        setError(
            error, QCoreApplication::translate("MergeArguments", "There are no files to merge."));
        return {};
    }
    QByteArray content;
    for (const QString &path : paths) {
        // A line break would end the entry and let the rest of the name be read as a directive.
        if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'))) {
            setError(error,
                QCoreApplication::translate("MergeArguments",
                    "The file \"%1\" cannot be merged because its name "
                    "contains a line break.")
                    .arg(QString(path)
                             .replace(QLatin1Char('\n'), ' ')
                             .replace(QLatin1Char('\r'), ' ')));
            return {};
        }
        content += concatListLine(absoluteMediaPath(path));
    }
    const QString listPath = StoragePath::tempDir() + QStringLiteral("fileList_")
        + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".txt");
    QSaveFile file(listPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()
        || !file.commit()) {
        setError(error,
            QCoreApplication::translate("MergeArguments",
                "The list of files to merge cannot be "
                "written to %1.")
                .arg(listPath));
        return {};
    }
    TemporaryFiles::add(listPath);
    return listPath;
}

MergePlan mergePlan(const QList<MergeInput> &inputs, const AVOutputFormat &format)
{
    MergePlan plan;
    plan.concat = !inputs.isEmpty();
    QSet<QString> suffixes { format.suffix.toLower() };
    for (const MergeInput &input : inputs) {
        if (!(input.second == inputs.first().second) || input.first.contains(QLatin1Char('\n'))
            || input.first.contains(QLatin1Char('\r')))
            plan.concat = false;
        suffixes.insert(QFileInfo(input.first).suffix().toLower());
    }
    plan.copy = plan.concat && suffixes.size() == 1;
    return plan;
}

MediaInfo mergedAudioSource(const QList<MergeInput> &inputs, const MergePlan &plan)
{
    if (plan.concat && !inputs.isEmpty())
        return inputs.first().second;
    MediaInfo graph;
    graph.audio.hasAudio = true;
    graph.audio.sampleRate = kGraphSampleRate;
    graph.audio.channels = kGraphChannels;
    return graph;
}

QStringList concatMergeArguments(const QString &listFile, const QString &output, bool copy,
    const AVOutputFormat &format, const MediaInfo &source)
{
    QStringList args { "-hide_banner", "-y", "-f", "concat", "-safe", "0", "-i",
        absoluteMediaPath(listFile) };
    const bool sized = hasOutputResolution(format);
    if (copy && !sized) {
        args << "-c"
             << "copy";
    } else {
        AVCutInfo files;
        files.sourceVideoWidth = source.video.width;
        files.sourceVideoHeight = source.video.height;
        // The files' own size is kept, raised to even for encoders that refuse odd sides, unless
        // the encoder refuses it altogether.
        const QSize requested = requestedFrameSize(format, files);
        const QSize written = writtenFrameSize(format.suffix, requested);
        if (sized || written != requested) {
            args << "-vf"
                 << QStringLiteral("scale=%1:%2").arg(written.width()).arg(written.height());
        } else if (needsEvenFrameSides(format.suffix)) {
            args << "-vf" << evenFrameSidesFilter();
        }
        args << formatCodecArguments(format.suffix);
        fitAudioArguments(args, format, audioFacts(source), nullptr, CodecList::ContainerOwn);
    }
    args << absoluteMediaPath(output);
    return args;
}

QStringList filterMergeArguments(
    const QList<MergeInput> &inputs, const QString &output, const AVOutputFormat &format)
{
    const int n = inputs.size();
    QStringList args { "-y" };
    double silence = 0.1;
    for (const MergeInput &input : inputs) {
        args << "-i" << absoluteMediaPath(input.first);
        if (!input.second.audio.hasAudio)
            silence = qMax(silence, silenceSeconds(input.second));
    }
    args << "-t" << ffmpegNumber(silence) << "-f"
         << "lavfi"
         << "-i"
         << QStringLiteral("anullsrc=channel_layout=stereo:sample_rate=%1").arg(kGraphSampleRate);
    args << "-filter_complex";

    // A sound output takes the joined audio alone: a picture mapped into it would be written
    // as a stream of images, which most sound containers refuse.
    const bool picture = format.mediaType != MediaKind::Audio;
    const QSize size = mergeFrameSize(inputs, format);
    QString graph;
    for (int i = 0; picture && i < n; ++i) {
        graph += QStringLiteral("[%1:v]scale=%2:%3:force_original_aspect_ratio=decrease,"
                                "pad=%2:%3:-1:-1,setsar=1,fps=30,format=yuv420p[v%1];")
                     .arg(i)
                     .arg(size.width())
                     .arg(size.height());
    }
    for (int i = 0; i < n; ++i) {
        if (inputs.at(i).second.audio.hasAudio) {
            graph += aformatEntry(i);
        } else {
            // Each use of the silent source reads it from its start.
            graph += QStringLiteral("[%1:a]atrim=duration=%2[s%3];")
                         .arg(n)
                         .arg(ffmpegNumber(silenceSeconds(inputs.at(i).second)))
                         .arg(i);
        }
    }
    for (int i = 0; i < n; ++i) {
        if (picture)
            graph += QStringLiteral("[v%1]").arg(i);
        if (inputs.at(i).second.audio.hasAudio)
            graph += QStringLiteral("[a%1]").arg(i);
        else
            graph += QStringLiteral("[s%1]").arg(i);
    }
    graph += picture ? QStringLiteral("concat=n=%1:v=1:a=1[v][a]").arg(n)
                     : QStringLiteral("concat=n=%1:v=0:a=1[a]").arg(n);

    args << graph;
    if (picture)
        args << "-map"
             << "[v]";
    args << "-map"
         << "[a]";
    args << formatCodecArguments(format.suffix);
    fitAudioArguments(args, format, graphAudioFacts(), nullptr, CodecList::ContainerOwn);
    args << "-movflags"
         << "+faststart" << absoluteMediaPath(output);
    return args;
}

QStringList audioMergeArguments(
    const QList<MergeInput> &inputs, const QString &output, const AVOutputFormat &format)
{
    const int n = inputs.size();
    QStringList args { "-y" };
    for (const MergeInput &input : inputs)
        args << "-i" << absoluteMediaPath(input.first);
    QString graph;
    for (int i = 0; i < n; ++i)
        graph += aformatEntry(i);
    for (int i = 0; i < n; ++i)
        graph += QStringLiteral("[a%1]").arg(i);
    graph += QStringLiteral("concat=n=%1:v=0:a=1[aout]").arg(n);
    args << "-filter_complex" << graph << "-map"
         << "[aout]";
    args << formatCodecArguments(format.suffix);
    fitAudioArguments(args, format, graphAudioFacts(), nullptr, CodecList::ContainerOwn);
    args << "-movflags"
         << "+faststart" << absoluteMediaPath(output);
    return args;
}
