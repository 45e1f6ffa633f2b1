/*
 * Compares two records by their audio and video fields. The container's size, start and duration
 * and the video frame rate take no part, so records differing only in those are equal.
 */
#include "media/MediaInfo.h"

bool operator==(const MediaInfo &a, const MediaInfo &b)
{
    return a.audio.bitRate == b.audio.bitRate && a.audio.channels == b.audio.channels
        && a.audio.codecName == b.audio.codecName && a.audio.hasAudio == b.audio.hasAudio
        && a.audio.sampleRate == b.audio.sampleRate && a.video.bitRate == b.video.bitRate
        && a.video.codecName == b.video.codecName && a.video.hasVideo == b.video.hasVideo
        && a.video.height == b.video.height && a.video.streamIndex == b.video.streamIndex
        && a.video.width == b.video.width;
}

bool operator!=(const MediaInfo &a, const MediaInfo &b)
{
    return !(a == b);
}
