/*
 * Maps a container suffix to the ffmpeg arguments of a plain conversion. One hash is built on the
 * first look-up and only read afterwards. The audio encoder has no table of its own: it is read
 * back out of the same argument list, so the two answers agree, with VOB handled apart.
 */
#include "formats/ContainerCodecs.h"

#include <QHash>

namespace {

// Main profile H.264 holds 4:2:0 video only, so the pixel format is forced along with the profile;
// a 4:4:4 source is converted.
QStringList h264Video()
{
    return { "-c:v", "h264", "-pix_fmt", "yuv420p", "-profile:v", "main" };
}

const QHash<QString, QStringList> &codecTable()
{
    static const QHash<QString, QStringList> table = [] {
        QHash<QString, QStringList> t;
        const QStringList h264Aac = h264Video() + QStringList { "-c:a", "aac" };
        for (const char *s : { "mp4", "mkv", "mov", "m4v", "f4v" })
            t.insert(QLatin1String(s), h264Aac);
        t.insert("flv", h264Aac + QStringList { "-ar", "11025" });
        t.insert("webm", { "-c:v", "libvpx-vp9", "-c:a", "libopus" });
        t.insert("wmv", { "-c:v", "wmv2", "-ac", "2", "-c:a", "wmav2" });
        t.insert("avi", h264Video() + QStringList { "-c:a", "mp3" });
        t.insert("mpg", { "-c:v", "mpeg2video", "-c:a", "mp2" });
        t.insert("vob", { "-target", "ntsc-dvd" });
        t.insert("ogv", { "-c:v", "theora", "-c:a", "libopus" });
        t.insert("3gp",
            { "-c:v", "h263", "-c:a", "amr_nb", "-ar", "8000", "-ac", "1", "-b:v", "200k", "-b:a",
                "12.2k" });
        t.insert("mp3", { "-vn", "-c:a", "mp3" });
        t.insert("wav", { "-vn", "-c:a", "pcm_s16le" });
        t.insert("m4a", { "-vn", "-c:a", "aac" });
        t.insert("m4r", { "-vn", "-c:a", "aac" });
        t.insert("wma", { "-vn", "-ac", "2", "-c:a", "wmav2" });
        t.insert("aac", { "-vn", "-c:a", "aac" });
        t.insert("flac", { "-vn", "-c:a", "flac" });
        t.insert("ac3", { "-vn", "-c:a", "ac3" });
        t.insert("ogg", { "-vn", "-c:a", "libvorbis" });
        return t;
    }();
    return table;
}

} // namespace

QStringList formatCodecArguments(const QString &suffix)
{
    // The keys are lower case, so "MP4" has to become "mp4" to be found.
    return codecTable().value(suffix.toLower());
}

QString containerAudioEncoder(const QString &suffix)
{
    if (suffix.compare(QLatin1String("vob"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("ac3");
    const QStringList arguments = formatCodecArguments(suffix);
    const int at = arguments.indexOf(QStringLiteral("-c:a"));
    // The encoder is the element after "-c:a": for webm the flag is at index 2, so index 3,
    // "libopus", is returned.
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}
