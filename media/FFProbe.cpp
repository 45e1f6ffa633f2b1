/*
 * Runs ffprobe on a file and turns its JSON report into a MediaInfo that the getters read from.
 * start() launches the run; when it ends, the handler connected in the constructor stores the
 * output and passes the exit code to m_proc_finished, which rebuilds the record through
 * parseReport and then emits process_finished. probe() does the same but waits, and judges success
 * by the exit code that handler stored. The private object carries the state between these steps,
 * so the getters describe the last run that reported, not necessarily the last one started.
 */
#include "media/FFProbe.h"

#include "platform/ToolLocator.h"
#include "platform/ToolRun.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <climits>
#include <cmath>

namespace {

// ffprobe quotes some numbers in its JSON ("sample_rate": "44100") and leaves others bare
// ("width": 1920). The textTo helpers read the quoted kind and numberToInt the bare kind; a value
// of the other kind reads as 0.
QString asText(const QJsonValue &v)
{
    return v.isString() ? v.toString() : QString();
}

// Missing, malformed or out-of-range text gives 0, which the callers treat as unknown.
int textToInt(const QJsonValue &v)
{
    bool ok = false;
    const int n = asText(v).toInt(&ok, 10);
    return ok ? n : 0;
}

double textToDouble(const QJsonValue &v)
{
    bool ok = false;
    const double n = asText(v).toDouble(&ok);
    return ok ? n : 0;
}

// ffprobe writes rates as fractions ("30000/1001"); "0/0" means unknown.
double fractionToDouble(const QJsonValue &v)
{
    const QStringList parts = asText(v).split(QLatin1Char('/'));
    bool okTop = false;
    bool okBottom = parts.size() == 1;
    const double top = parts.value(0).toDouble(&okTop);
    const double bottom = parts.size() == 2 ? parts.at(1).toDouble(&okBottom) : 1.0;
    // Written as !(x > 0) so that a NaN is refused along with zero and negatives. "30000/1001"
    // passes and gives about 29.97, a plain "25" is divided by 1, and "0/0" stops here before the
    // division.
    if (!okTop || !okBottom || parts.size() > 2 || !(bottom > 0) || !(top > 0))
        return 0;
    const double rate = top / bottom;
    return std::isfinite(rate) ? rate : 0;
}

int numberToInt(const QJsonValue &v)
{
    if (!v.isDouble())
        return 0;
    const double n = v.toDouble();
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined. The last test refuses fractions: 1920 passes, 29.5 gives 0.
    if (n < double(INT_MIN) || n > double(INT_MAX) || n != double(int(n)))
        return 0;
    return int(n);
}

} // namespace

class FFProbePrivate
{
public:
    MediaInfo record;
    bool valid = true;
    platform::ToolRun run;
    QByteArray report;
    int exitCode = 0;
    bool finished = false;
};

FFProbe::FFProbe(QObject *parent)
    : QObject(parent)
    , d(new FFProbePrivate)
{
    connect(&d->run, &platform::ToolRun::started, this, &FFProbe::m_proc_started);
    connect(
        &d->run, &platform::ToolRun::finished, this, [this](const platform::ToolResult &result) {
            // A run killed at its limit reports nothing: the record keeps what it had.
            if (result.timedOut)
                return;
            // Stored before the call, since m_proc_finished reads the report from here.
            d->report = result.output;
            m_proc_finished(result.exitCode);
        });
}

// The run, killed and reaped if still going, ends with the private object.
FFProbe::~FFProbe() = default;

bool FFProbe::start(const QString &path)
{
    // Only this flag is reset. The record, validity and exit code of the previous run stay until
    // the new one reports, so after a failed start or a timeout the getters still answer for the
    // earlier file.
    d->finished = false;
    const QStringList args { "-v", "quiet", "-print_format", "json", "-show_format",
        "-show_streams", "-i",
        // Absolute, so a name like "concat:x" is read as a file, never as a protocol.
        QFileInfo(path).absoluteFilePath() };
    d->run.setPriority(platform::ProcessPriority::High);
    return d->run.start(platform::ToolLocator::ffprobe(), args);
}

bool FFProbe::probe(const QString &path, int msecs)
{
    if (!start(path))
        return false;
    const platform::ToolResult result = d->run.finish(msecs);
    // The timeout is tested first: a run that timed out never updated d->exitCode, which may still
    // hold an earlier run's 0.
    return !result.timedOut && d->exitCode == 0;
}

void FFProbe::m_proc_started()
{
    // The priority is taken by the child itself before ffprobe runs (platform::ChildProcess).
}

void FFProbe::m_proc_finished(int exitCode)
{
    const QByteArray report = d->report;
    qDebug() << "ffprobe output:" << QString::fromUtf8(report);
    // Cleared even when the run failed, so a bad file never shows the facts of the one before. All
    // state is set before process_finished is emitted, so a slot can use the getters right away.
    d->record = MediaInfo();
    d->valid = true;
    d->exitCode = exitCode;
    d->finished = true;
    if (report.contains("Invalid data found when processing input"))
        d->valid = false;
    if (exitCode == 0)
        d->record = parseReport(report);
    emit process_finished();
}

MediaInfo FFProbe::parseReport(const QByteArray &json)
{
    MediaInfo info;
    // Text that is not a JSON object yields an empty one; the lookups below then find nothing and
    // the record names no streams.
    const QJsonObject top = QJsonDocument::fromJson(json).object();

    const QJsonObject format = top.value("format").toObject();
    info.format.size = textToInt(format.value("size"));
    info.format.start = textToDouble(format.value("start"));
    info.format.duration = textToDouble(format.value("duration"));
    const bool isFlac = asText(format.value("format_name")) == QLatin1String("flac");

    bool tookVideo = false;
    const QJsonArray streams = top.value("streams").toArray();
    for (const QJsonValue &value : streams) {
        const QJsonObject stream = value.toObject();
        const QJsonValue type = stream.value("codec_type");
        const QJsonValue attached = stream.value("disposition").toObject().value("attached_pic");
        const bool isCover = attached.isDouble() && attached.toDouble() == 1;
        // Cover art is listed as a video stream too; skipping it keeps a song with a picture from
        // counting as video. Among several real video streams the last one listed fills the
        // record, and likewise for audio.
        if (type == QJsonValue(QStringLiteral("video")) && !isCover) {
            tookVideo = true;
            info.video.hasVideo = true;
            info.video.width = numberToInt(stream.value("width"));
            info.video.height = numberToInt(stream.value("height"));
            info.video.codecName = asText(stream.value("codec_name"));
            info.video.streamIndex = numberToInt(stream.value("index"));
            info.video.bitRate = textToInt(stream.value("bit_rate"));
            info.video.frameRate = fractionToDouble(stream.value("avg_frame_rate"));
            // An average of "0/0" reads as 0, and the stream's base rate is used instead.
            if (info.video.frameRate == 0)
                info.video.frameRate = fractionToDouble(stream.value("r_frame_rate"));
        }
        if (type == QJsonValue(QStringLiteral("audio"))) {
            info.audio.hasAudio = true;
            info.audio.codecName = asText(stream.value("codec_name"));
            info.audio.bitRate = textToInt(stream.value("bit_rate"));
            info.audio.channels = numberToInt(stream.value("channels"));
            info.audio.sampleRate = textToInt(stream.value("sample_rate"));
        }
    }

    const double containerBitRate = textToDouble(format.value("bit_rate"));
    // The container's rate covers all streams together, so it is an upper estimate used when the
    // video stream names none.
    if (tookVideo && info.video.bitRate == 0)
        info.video.bitRate = int(containerBitRate);
    // Must follow the fallback above: for flac the container's rate belongs to the audio, and any
    // video rate just filled in is cleared again.
    if (isFlac) {
        info.audio.bitRate = int(containerBitRate);
        info.video.bitRate = 0;
    }
    return info;
}

MediaInfo FFProbe::getMediaInfo() const
{
    return d->record;
}
double FFProbe::getDuration() const
{
    return d->record.format.duration;
}
bool FFProbe::hasVideo() const
{
    return d->record.video.hasVideo;
}
int FFProbe::getVideoWidth() const
{
    return d->record.video.width;
}
int FFProbe::getVideoHeight() const
{
    return d->record.video.height;
}
int FFProbe::getAudioBitRate() const
{
    return d->record.audio.bitRate;
}
bool FFProbe::hasAudio() const
{
    return d->record.audio.hasAudio;
}
int FFProbe::getSampleRate() const
{
    return d->record.audio.sampleRate;
}
int FFProbe::getChannels() const
{
    return d->record.audio.channels;
}
QString FFProbe::getAudioCodecName() const
{
    return d->record.audio.codecName;
}
int FFProbe::getVideoBitRate() const
{
    return d->record.video.bitRate;
}
bool FFProbe::finished() const
{
    return d->finished;
}

bool FFProbe::isValid() const
{
    return d->valid;
}

bool FFProbe::isAvailable()
{
    platform::ToolRun run;
    // Only the launch counts; the exit code is not looked at, and the run ends with this local
    // object.
    return run.start(platform::ToolLocator::ffprobe(), QStringList { QString() });
}
