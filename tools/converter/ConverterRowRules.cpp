/*
 * Sorts a finished job's time and size into named ranges, and moves audio settings from one output
 * format to another. The functions keep no state, and carryAudioChoice writes to nothing but next.
 */
#include "tools/converter/ConverterRowRules.h"

QString converterCountEvent(qint64 elapsedSeconds)
{
    // The limits are inclusive whole seconds: 4 falls in the first range, 5 in the second. Values
    // from 50 to 99 reach the last return because 100 and above is tested before it; zero and
    // negative values count as the first range.
    if (elapsedSeconds <= 4)
        return QStringLiteral("Converter_count_1_5");
    if (elapsedSeconds <= 9)
        return QStringLiteral("Converter_count_5_10");
    if (elapsedSeconds <= 49)
        return QStringLiteral("Converter_count_10_50");
    if (elapsedSeconds >= 100)
        return QStringLiteral("Converter_count_100_more");
    return QStringLiteral("Converter_count_50_100");
}

QString converterSizeEvent(qint64 sizeMiB)
{
    if (sizeMiB <= 59)
        return QStringLiteral("converter_file_duration_1_60");
    if (sizeMiB <= 599)
        return QStringLiteral("converter_file_duration_60_600");
    if (sizeMiB >= 1800)
        return QStringLiteral("converter_file_duration_1800_more");
    return QStringLiteral("converter_file_duration_600_1800");
}

void carryAudioChoice(const AVOutputFormat &previous, AVOutputFormat &next, bool sourceHasVideo,
    const QString &settingsCodec)
{
    if (previous.noAudio && next.mediaType == MediaKind::Video && sourceHasVideo)
        next.noAudio = true;
    const AudioPreset &kept = previous.audioPreset;
    // Codec, rate and channel move together or not at all, so next cannot mix two choices; its
    // quality stays its own.
    if (kept.customAudio && containerTakesAudioCodec(next.suffix, settingsCodec)) {
        AudioPreset &audio = next.audioPreset;
        audio.customAudio = true;
        audio.resetCodec = kept.resetCodec;
        audio.codec = kept.codec;
        audio.sampleRate = kept.sampleRate;
        audio.channel = kept.channel;
    }
}
