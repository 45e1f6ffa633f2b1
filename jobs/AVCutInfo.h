#pragma once

#include <QMetaType>
#include <QSize>
#include <QString>

// The audio edits a user chose for one file. Times and lengths are in seconds.
struct AudioEditInfo
{
    bool audioCut = false; // made by the audio trim dialog
    bool trim = false; // start..end applies
    double start = 0;
    double end = 0;
    bool fadeIn = false;
    double fadeInSeconds = 0;
    bool fadeOut = false;
    double fadeOutSeconds = 0;
    bool speedEnabled = false;
    double speed = 1.0;
    bool volumeEnabled = false;
    double volume = 1.0;
    bool reverse = false;
    bool normalize = false; // dynamic loudness normalisation ("Auto Volume")
};

// Everything a user chose for one file besides its output format: a time range, a crop
// rectangle, the size of an animated GIF and the audio edits. The crop is kept in the pixels of
// the preview frame it was drawn in; the argument builders scale it to the source.
class AVCutInfo
{
public:
    AVCutInfo();

    // Length of startTime..endTime in whole seconds; a range shorter than a second but longer
    // than nothing counts as 1. Callers treat anything below 1 as "no range".
    qint64 durationSeconds() const;
    // "hh:mm:ss" of durationSeconds().
    QString durationText() const;
    // "hh:mm:ss" of the audio edit's end minus its start.
    QString audioDurationText() const;
    // "width*height" of the crop, each side the source's where the crop's is 0.
    QString cropSizeText() const;
    // One line of the crop, source size and range, for the log.
    QString toString() const;

    int x = -1; // -1 while no crop was set
    int y = -1;
    int width = 0;
    int height = 0;
    int frameWidth = 0; // preview frame the crop was drawn in
    int frameHeight = 0;
    int sourceVideoWidth = 0; // 0: the source has no video
    int sourceVideoHeight = 0;
    int sourceAudioSampleRate = 0; // 0: unknown or no audio
    int sourceAudioChannels = 0;
    QSize outputSize { 0, 0 }; // GIF size
    QString startTime; // "00:00:00.000" form; empty: from the beginning
    QString endTime; // empty: to the end
    bool videoCut = true;
    AudioEditInfo audioEdit;
};

Q_DECLARE_METATYPE(AVCutInfo)
