#pragma once

#include "tools/converter/item/AVListEntry.h"

#include <QSize>

// One entry of an audio or video list page (converter, trimmer, compressor, merger, GIF). Its
// texts are in the context "AVConverterListWidgetItem".
class AVConverterListWidgetItem : public AVListEntry
{
public:
    explicit AVConverterListWidgetItem(Database::ConvertType convertType);
    ~AVConverterListWidgetItem() override;

    // Copies the base item's data and flags, then every member of ours, the type included.
    AVConverterListWidgetItem &operator=(const AVConverterListWidgetItem &other) = default;

    // A GIF is kept far smaller than other outputs.
    void limitOutputResolution() override;

    // The trimmed length when a range of at least a second is set, else the whole duration.
    qint64 cutOrMediaDuration() const;
    int videoBitrate() const { return m_mediaInfo.video.bitRate; }

    // By stream and suffix together: an MP4 holding only sound is neither, a film with sound is
    // a video only when its suffix is a video one.
    bool isVideo() const;
    bool isAudio() const;

    QString audioBitrateText() const { return bitrateText(audioBitrate()); }

    // Whether the stream-copy list may be tried first: the output keeps the source's picture
    // (size, no crop) in a container that can take the source's streams.
    bool canUseUltrafastConversion() const;

    // Exchanges the whole content of two entries; the row widgets stay where they are.
    static void swapItems(AVConverterListWidgetItem *a, AVConverterListWidgetItem *b);
};

// The frame size of a compressed 3GP output.
QSize get3gpFrameSize();
