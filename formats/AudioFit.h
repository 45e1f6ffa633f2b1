#pragma once

#include <QString>
#include <QStringList>

// The audio a conversion asks for: its container (output suffix, lower case, as written), the
// encoder and what the arguments set of rate, channels and bit rate (0: not set, the source's
// rate and channels, the encoder's own bit rate).
struct AudioRequest
{
    QString suffix;
    QString encoder;
    int sampleRate = 0;
    int channels = 0;
    int bitRate = 0;
};

// The source's audio as probed; 0: unknown.
struct SourceAudio
{
    int sampleRate = 0;
    int channels = 0;
};

// The request fitted to what the ffmpeg in use can do, and what a probe of the written file will
// read.
struct FittedAudio
{
    // False when no encoder of this ffmpeg can write the container's audio; reason says why.
    bool available = true;
    QString reason;
    // False while what the encoder takes is still being learnt; the values are then the
    // request's as given.
    bool learnt = true;

    // What to pass: the encoder and, where they differ from the request, rate, channels and
    // bit rate (0: leave as requested).
    QString encoder;
    int sampleRate = 0;
    int channels = 0;
    int bitRate = 0;
    // The encoder refuses every bit rate with these settings: none is passed and it keeps to
    // its own.
    bool ownBitRate = false;

    // What the written file holds: codec as a probe names it, rate, channels, and the bit rate
    // where the encoder keeps to one (0 otherwise).
    QString codec;
    int writtenSampleRate = 0;
    int writtenChannels = 0;
    int writtenBitRate = 0;
};

enum class FitLearning {
    // Learns what is missing now, running ffmpeg (off the GUI thread, or where a job starts).
    Now,
    // Uses only what is known; has the rest learnt on a worker thread and returns the request
    // unfitted (learnt false) until then. For texts shown on the GUI thread.
    Later,
    // Uses only what is known and learns nothing: what is missing is taken as requested.
    Known,
};

// While one lives, the fits made on its thread learn as it says, whatever their callers ask, and
// it notes the learning that those it had learn later started. Lets argument builders that fit
// as they go run on the GUI thread without ever running a process there (see FittedStart).
class FitScope
{
public:
    explicit FitScope(FitLearning learning);
    ~FitScope();
    FitScope(const FitScope &) = delete;
    FitScope &operator=(const FitScope &) = delete;

    // The scope that governs this thread's fits now, if any.
    static FitScope *current();
    FitLearning learning() const { return m_learning; }
    // The learnLater keys of what the scope's fits lacked; empty: every fit was learnt.
    QStringList missing() const { return m_missing; }
    void noteMissing(const QString &key);

private:
    FitLearning m_learning;
    QStringList m_missing;
    FitScope *m_outer;
};

// Fits a request: an encoder the ffmpeg lacks becomes the container's other standard one; a rate
// the encoder refuses becomes the nearest it takes; channels it cannot write become the nearest
// count it can; a bit rate it refuses becomes the nearest it takes, or its own where it takes none.
FittedAudio fitAudio(const AudioRequest &request, const SourceAudio &source, FitLearning learning);

// What a row shows of an output's audio while the fit is still being learnt: the codec only, and
// an ellipsis where the rate and bit rate will stand. Numbers shown before the fit is known could
// differ from what the file will hold.
QString unlearntAudioText(const QString &codec);

// The encoder a container's audio falls back to when the ffmpeg in use lacks its own one; empty
// when it has none.
QString alternativeAudioEncoder(const QString &suffix);
