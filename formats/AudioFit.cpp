#include "formats/AudioFit.h"

#include <QCoreApplication>
#include <QVector>

#include <algorithm>

#include "formats/EncoderCapabilities.h"
#include "formats/FormatTable.h"

namespace {

// The rates and bit rates tried, nearest first, when an encoder refuses the one asked for and
// its help lists none.
const QVector<int> kSampleRates { 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000,
    64000, 88200, 96000 };
const QVector<int> kBitRates { 8000, 16000, 24000, 32000, 40000, 48000, 56000, 64000, 80000, 96000,
    112000, 128000, 160000, 192000, 224000, 256000, 320000, 384000, 448000, 512000, 576000,
    640000 };

// Candidates nearest the target first; of two as near, the lower.
QVector<int> byDistance(QVector<int> values, int target)
{
    std::stable_sort(values.begin(), values.end(), [target](int a, int b) {
        const int da = qAbs(a - target);
        const int db = qAbs(b - target);
        return da != db ? da < db : a < b;
    });
    return values;
}

// The listed value nearest the target, the first listed winning a tie, as ffmpeg picks it.
int nearestListed(const QVector<int> &listed, int target)
{
    int nearest = listed.first();
    for (int value : listed) {
        if (qAbs(value - target) < qAbs(nearest - target))
            nearest = value;
    }
    return nearest;
}

// The channel count written for a wanted one: kept where listed, else the largest listed below
// it (a downmix), else the smallest listed.
int fitChannels(const QVector<int> &listed, int wanted)
{
    if (listed.isEmpty() || listed.contains(wanted))
        return wanted;
    int best = 0;
    for (int count : listed) {
        if (count <= wanted)
            best = qMax(best, count);
    }
    return best > 0 ? best : *std::min_element(listed.begin(), listed.end());
}

// Asks the capabilities either at once or only of what is known; remembers whether anything
// was missing.
class Asker
{
public:
    explicit Asker(FitLearning learning)
        : m_learning(learning)
    {
    }
    bool missing() const { return m_missing; }

    // False when the ffmpeg in use answers nothing; nothing is then fitted.
    bool answering()
    {
        EncoderCapabilities *caps = EncoderCapabilities::instance();
        if (m_learning == FitLearning::Now)
            return caps->answers();
        return !caps->knownSilent();
    }
    FitLearning learning() const { return m_learning; }

    AudioEncoderHelp help(const QString &encoder)
    {
        EncoderCapabilities *caps = EncoderCapabilities::instance();
        if (m_learning == FitLearning::Now)
            return caps->encoderHelp(encoder);
        if (const auto known = caps->knownEncoderHelp(encoder))
            return *known;
        m_missing = true;
        return {};
    }
    AudioTrial trial(const AudioTrialSettings &settings)
    {
        EncoderCapabilities *caps = EncoderCapabilities::instance();
        if (m_learning == FitLearning::Now)
            return caps->trial(settings);
        if (const auto known = caps->knownTrial(settings))
            return *known;
        m_missing = true;
        return {};
    }

private:
    FitLearning m_learning;
    bool m_missing = false;
};

QString trialSuffix(const QString &suffix)
{
    // The MP4 muxer writes ringtones; it does not know their suffix.
    return suffix == QLatin1String("m4r") ? QStringLiteral("m4a") : suffix;
}

// The codec an encoder writes, as a probe names it, until a trial encode tells: the library
// encoders are named after their library, the built-in ones after their codec.
QString codecGuess(const QString &encoder)
{
    if (encoder == QLatin1String("libmp3lame"))
        return QStringLiteral("mp3");
    if (encoder.startsWith(QLatin1String("lib")))
        return encoder.mid(3);
    return encoder;
}

FittedAudio unfitted(const AudioRequest &request, const SourceAudio &source)
{
    FittedAudio fitted;
    fitted.encoder = request.encoder;
    fitted.sampleRate = request.sampleRate > 0 ? request.sampleRate : source.sampleRate;
    fitted.channels = request.channels > 0 ? request.channels : source.channels;
    fitted.bitRate = request.bitRate;
    fitted.codec = codecGuess(request.encoder);
    fitted.writtenSampleRate = fitted.sampleRate;
    fitted.writtenChannels = fitted.channels;
    fitted.writtenBitRate = request.bitRate;
    return fitted;
}

FittedAudio fit(const AudioRequest &request, const SourceAudio &source, Asker &ask)
{
    FittedAudio fitted = unfitted(request, source);
    if (request.encoder.isEmpty() || !ask.answering())
        return fitted;
    AudioEncoderHelp help = ask.help(request.encoder);
    if (ask.missing())
        return fitted;
    if (!help.present) {
        const QString other = alternativeAudioEncoder(request.suffix);
        const AudioEncoderHelp otherHelp = other.isEmpty() ? AudioEncoderHelp() : ask.help(other);
        if (ask.missing())
            return fitted;
        if (!otherHelp.present) {
            fitted.available = false;
            fitted.reason = QCoreApplication::translate("OutputFormatDialog",
                "The ffmpeg in use cannot write the audio of this format (no %1 encoder).")
                                .arg(request.encoder);
            return fitted;
        }
        fitted.encoder = other;
        fitted.codec = codecGuess(other);
        help = otherHelp;
    }
    // Without the source's rate nothing can be tried; the encoder's choice stands.
    if (fitted.sampleRate <= 0)
        return fitted;

    const QString suffix = trialSuffix(request.suffix);
    AudioTrialSettings settings { suffix, fitted.encoder, fitted.sampleRate,
        fitChannels(help.channelCounts, fitted.channels > 0 ? fitted.channels : 2), 0 };
    if (!help.sampleRates.isEmpty()) {
        // The encoder takes every listed rate, but the container may not (FLV holds MP3 only at
        // a few): the listed rates are tried nearest first, as ffmpeg would pick them.
        const int nearest = nearestListed(help.sampleRates, settings.sampleRate);
        const int wanted = settings.sampleRate;
        for (int rate : QVector<int> { nearest } + byDistance(help.sampleRates, wanted)) {
            settings.sampleRate = rate;
            const AudioTrial tried = ask.trial(settings);
            if (ask.missing())
                return fitted;
            if (tried.accepted)
                break;
            settings.sampleRate = nearest;
        }
    } else {
        // The help names no rates: the encoder is asked, and where it refuses, nearer rates and
        // then fewer channels are tried.
        bool taken = false;
        const QVector<int> channelTries = settings.channels > 2
            ? QVector<int> { settings.channels, 2 }
            : QVector<int> { settings.channels };
        for (int channels : channelTries) {
            settings.channels = channels;
            for (int rate :
                QVector<int> { fitted.sampleRate } + byDistance(kSampleRates, fitted.sampleRate)) {
                settings.sampleRate = rate;
                const AudioTrial tried = ask.trial(settings);
                if (ask.missing())
                    return fitted;
                if (tried.accepted) {
                    taken = true;
                    break;
                }
            }
            if (taken)
                break;
        }
        if (!taken)
            settings.sampleRate = fitted.sampleRate;
    }

    AudioTrial written;
    if (request.bitRate > 0) {
        for (int bitRate :
            QVector<int> { request.bitRate } + byDistance(kBitRates, request.bitRate)) {
            settings.bitRate = bitRate;
            written = ask.trial(settings);
            if (ask.missing())
                return fitted;
            if (written.accepted)
                break;
        }
        // Some encoders take no bit rate at all at some rates (Vorbis at 96 kHz): there the
        // encoder's own choice stands rather than a bit rate it refuses.
        if (!written.accepted) {
            settings.bitRate = 0;
            const AudioTrial own = ask.trial(settings);
            if (ask.missing())
                return fitted;
            if (own.accepted) {
                written = own;
                fitted.bitRate = 0;
                fitted.ownBitRate = true;
                fitted.sampleRate = settings.sampleRate;
                fitted.channels = settings.channels;
                fitted.codec = written.codec;
                fitted.writtenSampleRate = written.sampleRate;
                fitted.writtenChannels = written.channels;
                fitted.writtenBitRate = written.bitRate;
                return fitted;
            }
            settings.bitRate = request.bitRate;
        }
    } else {
        written = ask.trial(settings);
        if (ask.missing())
            return fitted;
    }

    fitted.sampleRate = settings.sampleRate;
    fitted.channels = settings.channels;
    fitted.bitRate = written.accepted ? settings.bitRate : request.bitRate;
    if (written.accepted) {
        fitted.codec = written.codec;
        fitted.writtenSampleRate = written.sampleRate;
        fitted.writtenChannels = written.channels;
        fitted.writtenBitRate = written.bitRate;
    } else {
        fitted.writtenSampleRate = fitted.sampleRate;
        fitted.writtenChannels = fitted.channels;
        fitted.writtenBitRate = 0;
    }
    return fitted;
}

thread_local FitScope *t_scope = nullptr;

} // namespace

FitScope::FitScope(FitLearning learning)
    : m_learning(learning)
    , m_outer(t_scope)
{
    t_scope = this;
}

FitScope::~FitScope()
{
    t_scope = m_outer;
}

FitScope *FitScope::current()
{
    return t_scope;
}

void FitScope::noteMissing(const QString &key)
{
    if (!m_missing.contains(key))
        m_missing << key;
}

QString unlearntAudioText(const QString &codec)
{
    const QString ellipsis(QChar(0x2026));
    return codec.isEmpty() ? ellipsis : codec + QLatin1Char(' ') + ellipsis;
}

QString alternativeAudioEncoder(const QString &suffix)
{
    const OutputContainer *container = FormatTable::container(suffix);
    return container ? container->alternativeAudioEncoder : QString();
}

FittedAudio fitAudio(const AudioRequest &request, const SourceAudio &source, FitLearning learning)
{
    FitScope *scope = FitScope::current();
    Asker ask(scope ? scope->learning() : learning);
    FittedAudio fitted = fit(request, source, ask);
    if (!ask.missing())
        return fitted;
    fitted = unfitted(request, source);
    fitted.learnt = false;
    if (ask.learning() == FitLearning::Known)
        return fitted;
    const QString key = QStringLiteral("fit|%1|%2|%3|%4|%5|%6|%7")
                            .arg(request.suffix, request.encoder)
                            .arg(request.sampleRate)
                            .arg(request.channels)
                            .arg(request.bitRate)
                            .arg(source.sampleRate)
                            .arg(source.channels);
    if (scope)
        scope->noteMissing(key);
    EncoderCapabilities::instance()->learnLater(
        key, [request, source] { fitAudio(request, source, FitLearning::Now); });
    return fitted;
}
