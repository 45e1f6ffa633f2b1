#pragma once

#include <QSize>
#include <QString>

namespace testsupport {

// What the real ffprobe reports of a file, for checking results of real jobs: the container
// and its duration, the first video and the first audio stream.
struct FfprobeReport
{
    bool ok = false;
    QString formatName;
    double duration = -1;
    bool hasVideo = false;
    QSize videoSize;
    // As ffprobe writes it ("30/1").
    QString frameRate;
    // Counted by decoding the stream.
    int frameCount = -1;
    bool hasAudio = false;
    QString audioCodec;
    int sampleRate = 0;
    int channels = 0;
    // The stream's nominal bit rate in bit/s; 0 when the stream names none.
    qint64 audioBitRate = 0;

    static FfprobeReport of(const QString &path);
};

} // namespace testsupport
