#pragma once

#include <QMetaType>
#include <QString>

// What ffprobe reported about one media file. With several streams of a kind the last one wins;
// a cover picture does not count as video.
struct MediaInfo
{
    struct Format
    {
        double duration = 0; // seconds
        double start = 0; // seconds
        int size = 0; // bytes; 0 when the file is too large for an int
    };
    struct Audio
    {
        bool hasAudio = false;
        int sampleRate = 0;
        int bitRate = 0; // bit/s; for FLAC the container's
        int channels = 2;
        QString codecName;
    };
    struct Video
    {
        bool hasVideo = false;
        int streamIndex = 0;
        int width = 0;
        int height = 0;
        int bitRate = 0; // bit/s; the container's when the stream has none
        QString codecName;
        double frameRate = 0; // frames per second on average; 0 when unknown
    };

    Format format;
    Audio audio;
    Video video;
};

// Whether two files carry the same stream facts, so that they can be joined without re-encoding:
// codecs, sizes, rates and stream layout. Duration, start, size and the frame rate do not count;
// a NaN never equals anything.
bool operator==(const MediaInfo &a, const MediaInfo &b);
bool operator!=(const MediaInfo &a, const MediaInfo &b);

Q_DECLARE_METATYPE(MediaInfo)
