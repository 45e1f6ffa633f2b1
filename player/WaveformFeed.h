#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

class AudioPeaks;

// Gives the waveform page one audio file at a time: the file to stream (through an mp3 copy for
// the formats the page cannot play) and the peaks to draw, computed natively while one ffmpeg
// run decodes the file and sent as they fill, so a long file shows how far it has got. The
// peaks of the last few files are kept for every feed of the program, so switching between
// versions of a recording, or opening it again, is quick.
class WaveformFeed : public QObject
{
    Q_OBJECT

public:
    using Send = std::function<void(const QJsonObject &)>;

    WaveformFeed(Send send, QObject *parent);
    ~WaveformFeed() override;

    // Replaces what the page shows, in the present language. keepPlace: the file is another version
    // of the same recording, so the page keeps its play position and goes on playing if it was.
    // lead: the share of the wait that passed while the file was being made (0 to 1); the
    // page's figure goes on from there.
    void load(const QString &path, bool keepPlace = false, double lead = 0);

    // Peaks of the file at path made by whoever wrote it, so that its first load draws them at
    // once: low and high of each bucket interleaved, each bucket bucketSeconds long, the file
    // seconds long with the given root mean square (0 to 1). The file must be complete.
    static void keepPeaks(const QString &path, const QVector<qint16> &values, double bucketSeconds,
        double seconds, double rms);

    // {"type":"loadAudio"} for a local file: its path as "value" and, as "url", its file address
    // with every character that needs it percent-encoded (a backslash, "#", "%" and "?" are
    // ordinary characters of a name); "keepPlace" only when true.
    static QJsonObject loadAudioMessage(
        const QString &path, bool keepPlace = false, double lead = 0);
    // {"type":"progress"}: the file to show is being made, share (0 to 1) of the wait is done.
    static QJsonObject progressMessage(double share);
    // What the page says when share (0 to 1) of the wait is done: its "loading" text with the
    // whole percents done, in the user's language.
    static QString loadingText(double share);
    // {"type":"failed"}: no waveform will come; why, in the user's language.
    static QJsonObject failedMessage(const QString &why);
    // {"type":"peaks"}: values from bucket first on (low and high interleaved), total buckets
    // expected, the span of a bucket and the share decoded; the last one carries "done", "ok",
    // the decoded "duration" and the "rms".
    static QJsonObject peaksMessage(
        int first, const QVector<qint16> &values, int total, double bucketSeconds, double progress);

    // {"type":"texts"}: the page's own words in the user's language ("loading", with "%1" for
    // the share of the peaks done; "unreadable", shown when the peaks could not be read).
    static QJsonObject textsMessage();

signals:
    // Nothing the page can play could be made of the file; the page was given nothing.
    void sUnplayable();

private:
    struct Peaks
    {
        QVector<qint16> values;
        double bucketSeconds = 0;
        double seconds = 0;
        double rms = 0;
        bool ok = false;
    };

    void play(const QString &playable, bool keepPlace, double lead);
    void sendPeaks(const QJsonObject &message);
    void sendFinished(const Peaks &peaks);
    // The page's "loading" text, "%1" standing for the percents done.
    static QString loadingPattern();
    // The very file at path as it is now (PreviewCopy::sourceKey); empty when no file is there.
    static QString cacheKey(const QString &path);
    // The peaks kept, by cacheKey, the latest last.
    static QHash<QString, Peaks> &cache();
    static void remember(const QString &key, const Peaks &peaks);
    static QStringList &cacheOrder();

    Send m_send;
    AudioPeaks *m_peaks = nullptr;
    int m_generation = 0;
    // Peaks messages wait here until the page has been given the file they belong to.
    bool m_given = false;
    QList<QJsonObject> m_waiting;
    QString m_key;
    Peaks m_current;
};
