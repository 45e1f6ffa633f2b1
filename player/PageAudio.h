#pragma once

#include <QString>

#include <functional>

class QObject;

// What the waveform page is given for an audio file. The page decodes the whole file it is
// given and keeps it as 32-bit samples at its own rate: an hour of 48 kHz stereo takes more than
// a gigabyte there and minutes to decode. A long recording is therefore given as a light copy:
// mono, at a rate that keeps the decoded copy near a fixed size (the full rate up to about
// 20 minutes, 16 kHz for an hour, 8 kHz for two), which the page decodes at that rate. The copy
// is what the page draws and plays; the tools still read the recording itself.
namespace PageAudio {

struct Source
{
    // The file to give the page; empty when nothing the page can read could be made.
    QString path;
    // Above 0 for a light copy: the rate at which the page decodes it.
    int sampleRate = 0;
};

// Whether a recording of this length and channel count gets a light copy.
bool isLong(double seconds, int channels);
// The rate of the light copy of a recording of this length and rate.
int lightRate(double seconds, int sourceRate);
// Where the light copy of this source at this rate lives, beside the other preview copies.
QString lightCopyPath(const QString &sourcePath, int rate);
// Removes every light copy: each is as large as a tenth of its recording, and the recordings
// the dialogs show are often results in the temporary folder that the next run will not have.
void removeLightCopies();
// The length, in channel-seconds (a stereo second counts twice), from which a recording is
// long; tests lower it to try the light copy on short files.
double longLimit();
void setLongLimit(double channelSeconds);

// Finds or makes what the page is given for sourcePath: a light copy for a long recording, an
// mp3 copy for a format the page cannot decode (PreviewCopy), else the file itself. Calls done
// on context's thread, never after context is gone; from inside this call only for a path that
// is not a file and needs no copy, which is passed on as it is.
void prepare(const QString &sourcePath, QObject *context, std::function<void(Source)> done);

} // namespace PageAudio
