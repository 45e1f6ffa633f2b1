#pragma once

#include <QString>

// What a written file's first audio stream is, read the way ffprobe reads it for
// "-select_streams a:0 -show_entries stream=codec_name,sample_rate,channels,bit_rate": the
// container is opened, its streams' parameters are found, and the first audio stream's are
// taken. The matrices write a few thousand files; reading them in the test's own process spares
// each one a child process whose start costs more than the reading.
struct AudioStreamFacts
{
    // False when the file cannot be read or holds no audio; error then says which.
    bool found = false;
    QString error;
    QString codec;
    int sampleRate = 0;
    int channels = 0;
    // 0 where the file declares none and none can be measured (ffprobe's "N/A").
    qint64 bitRate = 0;
};

// Safe to call from several threads at once.
AudioStreamFacts probeAudioStream(const QString &path);
