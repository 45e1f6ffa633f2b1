/*
 * Holds the suffix lists for video, audio and images and derives the rest from them: the joined
 * media list, the dialog filters and the stripping of a typed suffix. A suffix added to a list
 * therefore reaches its filter and withoutMediaSuffix together. Nothing is cached, so the calls
 * share no state and need no order.
 */
#include "media/SupportedFormats.h"

QStringList supportedVideoFormats()
{
    return { QStringLiteral("mp4"), QStringLiteral("m4v"), QStringLiteral("flv"),
        QStringLiteral("rm"), QStringLiteral("rmvb"), QStringLiteral("avi"), QStringLiteral("mkv"),
        QStringLiteral("mpg"), QStringLiteral("mpeg"), QStringLiteral("mov"), QStringLiteral("qt"),
        QStringLiteral("wmv"), QStringLiteral("asf"), QStringLiteral("dat"), QStringLiteral("ts"),
        QStringLiteral("3gp"), QStringLiteral("3gp2"), QStringLiteral("h.264"),
        QStringLiteral("ogv"), QStringLiteral("vob"), QStringLiteral("webm"), QStringLiteral("f4v"),
        QStringLiteral("m3u8") };
}

QStringList supportedAudioFormats()
{
    return { QStringLiteral("mp3"), QStringLiteral("aa"), QStringLiteral("aax"),
        QStringLiteral("wav"), QStringLiteral("m4a"), QStringLiteral("aac"), QStringLiteral("flac"),
        QStringLiteral("ac3"), QStringLiteral("mka"), QStringLiteral("m4r"), QStringLiteral("m4b"),
        QStringLiteral("ogg"), QStringLiteral("wma"), QStringLiteral("midi"),
        QStringLiteral("aiff") };
}

QStringList supportedMediaFormats()
{
    return supportedVideoFormats() + supportedAudioFormats();
}

QStringList supportedImageFormats()
{
    return { QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
        QStringLiteral("bmp"), QStringLiteral("tiff"), QStringLiteral("webp"),
        QStringLiteral("gif"), QStringLiteral("psd"), QStringLiteral("ico"), QStringLiteral("svg"),
        QStringLiteral("heic") };
}

QString withoutMediaSuffix(const QString &name)
{
    // The first suffix that fits ends the search, so just one comes off: "a.mp4.mp3" gives
    // "a.mp4".
    for (const QString &suffix : supportedMediaFormats() + supportedImageFormats()) {
        // A name that is only a suffix (".mp4") keeps it: nothing would be left.
        const int cut = name.size() - suffix.size() - 1;
        // For "clip.MP4", 8 - 3 - 1 puts cut at 4, the dot's index, and left(4) keeps "clip". The
        // range test comes first because at() must not get a negative index; the dot test keeps
        // "songmp3" whole.
        if (cut > 0 && name.at(cut) == QLatin1Char('.')
            && name.endsWith(suffix, Qt::CaseInsensitive))
            return name.left(cut);
    }
    return name;
}

QString makeFileFilter(const QStringList &suffixes)
{
    QString patterns;
    for (const QString &suffix : suffixes)
        patterns += QStringLiteral("*.") + suffix + QLatin1Char(' ');
    // Qt's file dialogs split filters at the double semicolon, so the second entry still shows
    // files of unlisted suffixes.
    return QStringLiteral("Files(%1);;All Files(*.*)").arg(patterns);
}

QString mediaFileFilter()
{
    return makeFileFilter(supportedMediaFormats());
}

QString videoFileFilter()
{
    return makeFileFilter(supportedVideoFormats());
}

QString audioFileFilter()
{
    return makeFileFilter(supportedAudioFormats());
}

QString imageFileFilter()
{
    return makeFileFilter(supportedImageFormats());
}
