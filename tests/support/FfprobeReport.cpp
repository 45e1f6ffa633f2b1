/*
 * Runs ffprobe once for JSON and copies the container's fields and those of the first stream of
 * each kind into a plain struct. A failed run returns the struct with its defaults, so ok has to
 * be read before the rest.
 */
#include "tests/support/FfprobeReport.h"

#include "platform/ToolLocator.h"
#include "platform/ToolRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace testsupport {

FfprobeReport FfprobeReport::of(const QString &path)
{
    FfprobeReport report;
    const platform::ToolResult run = platform::ToolRun::run(platform::ToolLocator::ffprobe(),
        { "-v", "error", "-count_frames", "-show_format", "-show_streams", "-of", "json", path },
        60000);
    if (!run.succeeded())
        return report;
    const QJsonObject json = QJsonDocument::fromJson(run.output).object();
    const QJsonObject format = json.value("format").toObject();
    report.ok = true;
    report.formatName = format.value("format_name").toString();
    // ffprobe writes this number as a JSON string; a missing one becomes "-1" and so keeps the
    // field's unknown value.
    report.duration = format.value("duration").toString("-1").toDouble();
    for (const QJsonValue &value : json.value("streams").toArray()) {
        const QJsonObject stream = value.toObject();
        const QString type = stream.value("codec_type").toString();
        // Later video streams fail this test and the audio one too, so they change nothing.
        if (type == "video" && !report.hasVideo) {
            report.hasVideo = true;
            report.videoSize = QSize(stream.value("width").toInt(), stream.value("height").toInt());
            report.frameRate = stream.value("r_frame_rate").toString();
            // This count is in the output only because of -count_frames above.
            report.frameCount = stream.value("nb_read_frames").toString("-1").toInt();
        } else if (type == "audio" && !report.hasAudio) {
            report.hasAudio = true;
            report.audioCodec = stream.value("codec_name").toString();
            // A missing rate gives an empty string, which converts to 0.
            report.audioBitRate = stream.value("bit_rate").toString().toLongLong();
            report.sampleRate = stream.value("sample_rate").toString().toInt();
            report.channels = stream.value("channels").toInt();
        }
    }
    return report;
}

} // namespace testsupport
