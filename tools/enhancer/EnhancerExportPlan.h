#pragma once

#include <QString>
#include <QStringList>

#include "formats/AudioFit.h"
#include "media/MediaInfo.h"

class AVEnhancerListWidgetItem;
struct AVOutputFormat;

// The audio an enhancer export writes, as a probe of the file reports it, and what the encoder
// is asked for to write it.
struct EnhancedAudio
{
    QString codec;
    int sampleRate = 0;
    int channels = 0;
    // Bits per second; 0 where the encoder keeps to none (lossless) or the output is a video.
    int bitRate = 0;

    int askedSampleRate = 0;
    int askedChannels = 0;
    int askedBitRate = 0;
    // False while what the encoder takes is still being learnt: the values are then the
    // request's, not yet what the file will hold.
    bool learnt = true;

    bool operator==(const EnhancedAudio &o) const
    {
        return learnt == o.learnt && codec == o.codec && sampleRate == o.sampleRate
            && channels == o.channels && bitRate == o.bitRate
            && askedSampleRate == o.askedSampleRate && askedChannels == o.askedChannels
            && askedBitRate == o.askedBitRate;
    }
};

// How a row's final conversion runs: from the item's enhanced WAV into its output format,
// trimmed by its cut record, into a temporary file named after the job's pending token.
struct EnhancerExportPlan
{
    // The file ffmpeg writes; an m4r output is written as m4a and renamed when it is moved.
    QString temporaryOutput;
    // The suffix the moved file takes instead of the temporary file's; empty to keep it.
    QString suffixOverride;
    QStringList arguments;
    // Run once when the primary list fails; empty without the stream-copy path.
    QStringList fallbackArguments;

    // ultrafast: the ultra-fast conversion setting; stream copy needs it and an item that
    // allows it. tempDir ends with a separator.
    static EnhancerExportPlan make(const AVEnhancerListWidgetItem &item, const QString &tempDir,
        const QString &pendingName, bool ultrafast);
    // The compact JSON of the row's own audio settings, or empty when they are not to be used.
    static QString audioCodecText(const AVOutputFormat &format);

    // What the export of a source writes into format after an enhancement in either mode, with
    // or without Auto Volume, fitted to what the ffmpeg in use takes (see fitAudio). The one
    // answer both the export's arguments and the row's text are made from.
    static EnhancedAudio outputAudio(const MediaInfo &source, const AVOutputFormat &format,
        FitLearning learning = FitLearning::Later);
    // The rate and channels of the wave an enhancement of the source writes.
    static SourceAudio enhancedWave(const MediaInfo &source);
    // "codec [NNNkbps] RATEHz Mono|Stereo|N channels", as the row shows it; the codec alone
    // while the fit is being learnt (see unlearntAudioText).
    static QString audioText(const EnhancedAudio &audio);
    // The arguments that make the encoder write audio, ahead of the output path.
    static QStringList outputAudioArguments(const EnhancedAudio &audio);
};
