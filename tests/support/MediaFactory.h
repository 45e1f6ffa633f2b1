#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

// How long a test waits for what the program learns by asking ffmpeg (an encoder's rates, a
// trial encode): each question may take its own limit of half a minute on a loaded machine.
constexpr int kFfmpegAnswerMs = 60000;

// Makes small media files for tests with the real ffmpeg (lavfi sources), so no media is ever
// committed. Every function returns true when the file exists and is not empty afterwards.
class MediaFactory
{
public:
    // Runs ffmpeg with "-hide_banner -nostdin -y" + args and waits up to timeoutMs.
    static bool runFfmpeg(const QStringList &args, int timeoutMs = 60000);

    // Video of testsrc2 at width x height, with a sine tone when withAudio is set. The container
    // follows the path's suffix.
    static bool makeVideo(const QString &path, double seconds = 2.0, int width = 320,
        int height = 240, bool withAudio = true);
    // A sine tone; sample rate and channels as given; the codec follows the suffix.
    static bool makeAudio(
        const QString &path, double seconds = 2.0, int sampleRate = 44100, int channels = 2);
    // A single still picture (testsrc2 frame) in the format the suffix names.
    static bool makeImage(const QString &path, int width = 320, int height = 240);
    // Bytes that no prober accepts, under the given name.
    static bool makeGarbage(const QString &path, int bytes = 4096);
};

} // namespace testsupport
