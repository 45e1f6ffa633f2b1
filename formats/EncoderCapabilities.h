#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QVector>
#include <QWaitCondition>

#include <functional>
#include <memory>
#include <optional>

// What an audio encoder of the ffmpeg in use says of itself in its help ("ffmpeg -h
// encoder=NAME"). Empty lists: the help names no limit.
struct AudioEncoderHelp
{
    bool present = false;
    QVector<int> sampleRates; // in the help's order, which ffmpeg's own nearest-rate pick follows
    QVector<int> channelCounts; // of the listed channel layouts, each once
    QStringList sampleFormats;

    // Reads the help text; an encoder the build lacks gives present false. layouts: channel
    // layout names to their channel counts (see parseLayouts).
    static AudioEncoderHelp parse(const QString &help, const QHash<QString, int> &layouts);
    // Reads "ffmpeg -layouts": each standard layout's name and how many channels it holds.
    static QHash<QString, int> parseLayouts(const QString &text);
};

// What a probe of a short file written with one set of audio settings reads back: whether the
// encoder took the settings at all, and the codec, rate, channels and bit rate the file holds.
// bitRate is 0 where the file declares none or the encoder does not keep to one.
struct AudioTrial
{
    bool accepted = false;
    QString codec;
    int sampleRate = 0;
    int channels = 0;
    int bitRate = 0;
};

// The settings one trial encode writes: a container (output suffix, lower case), an encoder and
// the rate, channels and bit rate given to it (bit rate 0: the encoder's default).
struct AudioTrialSettings
{
    QString suffix;
    QString encoder;
    int sampleRate = 0;
    int channels = 0;
    int bitRate = 0;

    QString key() const;
};

// Learns what the ffmpeg in use can do with audio, once per encoder and per set of settings, and
// keeps it for the program's life. Learning runs child processes; the "known" look-ups never do,
// so the GUI thread asks those and has the rest learnt on a worker thread (learnLater), hearing
// of the result through sLearned or whenLearnt. One question runs one process at a time: a
// thread asking what another is already asking waits for that answer instead of asking again.
class EncoderCapabilities : public QObject
{
    Q_OBJECT

public:
    // How long one question may take. A working ffmpeg answers in a fraction of a second, but on
    // a loaded machine starting one can take seconds; nothing waits on it on the GUI thread.
    static constexpr int kDefaultQueryLimitMs = 30000;

    static EncoderCapabilities *instance();

    // Runs ffmpeg's help for the encoder when not yet known; blocks for it.
    AudioEncoderHelp encoderHelp(const QString &encoder);
    std::optional<AudioEncoderHelp> knownEncoderHelp(const QString &encoder) const;

    // Writes a fraction of a second of noise with the settings and probes it, when not yet
    // known; blocks for it.
    AudioTrial trial(const AudioTrialSettings &settings);
    std::optional<AudioTrial> knownTrial(const AudioTrialSettings &settings) const;

    // Runs work on a worker thread unless work with the same key is waiting or running; sends
    // sLearned when it is done.
    void learnLater(const QString &key, std::function<void()> work);
    // Calls then on context's thread once none of the keys given to learnLater is waiting or
    // running any more (at once, queued, when none is); never when context is gone by then.
    void whenLearnt(const QStringList &keys, QObject *context, std::function<void()> then);
    // Waits for the worker thread to finish what it was given (tests, shutdown).
    void waitForLearning();

    // Whether the ffmpeg in use answers questions at all (it lists its channel layouts); asks
    // it once. One that does not (a stand-in, a broken install) is asked nothing more, and
    // conversions take their arguments as built.
    bool answers();
    // False until answers() found the ffmpeg in use silent; never runs a process.
    bool knownSilent() const;

    // Forgets everything learnt (tests that swap the ffmpeg in use).
    void forget();
    // How long each question may take from now on (tests with stand-ins that answer slowly).
    void setQueryLimit(int ms);

signals:
    void sLearned();

private:
    EncoderCapabilities();

    QHash<QString, int> layouts();
    AudioTrial runTrial(const AudioTrialSettings &settings);
    int queryLimit() const;
    // Runs ask for a question unless another thread is asking it; then waits for and returns that
    // one's answer. known looks the answer up with m_mutex held.
    template <typename Answer>
    Answer askOnce(const QString &question, const std::function<std::optional<Answer>()> &known,
        const std::function<Answer()> &ask);

    mutable QMutex m_mutex;
    QWaitCondition m_answered;
    // Questions being asked now, to the answer their asker gives (shared with those who wait).
    QHash<QString, std::shared_ptr<void>> m_asking;
    int m_queryLimitMs = kDefaultQueryLimitMs;
    QHash<QString, int> m_layouts;
    QString m_layoutsTool; // the ffmpeg m_layouts came from
    QHash<QString, AudioEncoderHelp> m_help;
    QHash<QString, AudioTrial> m_trials;
    QSet<QString> m_pending;
    QThreadPool m_pool;
};
