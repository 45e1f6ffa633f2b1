/*
 * Sends a page JSON messages through m_send: its texts, the file to play, then the peaks to draw.
 * load() sets two things going side by side, the peaks (from the cache or from AudioPeaks) and,
 * where needed, an mp3 copy; play() announces the file once it can be played. Peaks that come
 * earlier wait in m_waiting, so the page gets loadAudio before the peaks of that file.
 * m_generation marks the newest load, and the peaks of a successful read go into a cache shared by
 * all feeds.
 */
#include "player/WaveformFeed.h"

#include "media/AudioPeaks.h"
#include "player/PreviewCopy.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QUrl>

#include <cmath>

namespace {

// Peaks of this many files are kept; each is at most a few tens of kilobytes.
constexpr int KeptPeaks = 8;

} // namespace

WaveformFeed::WaveformFeed(Send send, QObject *parent)
    : QObject(parent)
    , m_send(std::move(send))
    , m_peaks(new AudioPeaks(this))
{
    connect(m_peaks, &AudioPeaks::sPeaks, this,
        [this](int first, const QVector<qint16> &values, int total, double span, double fraction) {
            // Each bucket has two values: with first 100, the 200 values before it stay and
            // whatever followed them is replaced.
            m_current.values.resize(2 * first);
            m_current.values += values;
            m_current.bucketSeconds = span;
            sendPeaks(peaksMessage(first, values, total, span, fraction));
        });
    connect(m_peaks, &AudioPeaks::sFinished, this, [this](bool ok, double seconds, double rms) {
        m_current.ok = ok;
        m_current.seconds = seconds;
        m_current.rms = rms;
        // The key was taken when the load began. A failed read is not stored, so it leaves no
        // peaks for a later load to reuse.
        if (ok && !m_key.isEmpty())
            remember(m_key, m_current);
        sendFinished(m_current);
    });
}

WaveformFeed::~WaveformFeed() = default;

// Storing a key again moves it to the end, and a ninth key pushes out the one stored longest ago.
// Reading from the cache in load() does not change this order.
void WaveformFeed::remember(const QString &key, const Peaks &peaks)
{
    cache().insert(key, peaks);
    cacheOrder().removeAll(key);
    cacheOrder().append(key);
    while (cacheOrder().size() > KeptPeaks)
        cache().remove(cacheOrder().takeFirst());
}

void WaveformFeed::keepPeaks(const QString &path, const QVector<qint16> &values,
    double bucketSeconds, double seconds, double rms)
{
    const QString key = cacheKey(path);
    if (key.isEmpty() || values.isEmpty())
        return;
    Peaks peaks;
    peaks.values = values;
    peaks.bucketSeconds = bucketSeconds;
    peaks.seconds = seconds;
    peaks.rms = rms;
    peaks.ok = true;
    remember(key, peaks);
}

// cache() and cacheOrder() must hold the same keys, so change them together, as remember does. No
// lock guards them, so all feeds and callers of keepPeaks have to stay on one thread.
QHash<QString, WaveformFeed::Peaks> &WaveformFeed::cache()
{
    static QHash<QString, Peaks> peaks;
    return peaks;
}

QStringList &WaveformFeed::cacheOrder()
{
    static QStringList keys;
    return keys;
}

QString WaveformFeed::cacheKey(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return QString();
    return PreviewCopy::sourceKey(path);
}

void WaveformFeed::load(const QString &path, bool keepPlace, double lead)
{
    const int generation = ++m_generation;
    m_send(textsMessage());
    m_peaks->stop();
    m_given = false;
    m_waiting.clear();
    m_current = Peaks();
    m_key = cacheKey(path);
    // The peaks come from the file itself while any copy the page needs is being made.
    if (cache().contains(m_key)) {
        // m_given is still false here, so both messages wait until play() has sent the file.
        const Peaks kept = cache().value(m_key);
        sendPeaks(peaksMessage(0, kept.values, kept.values.size() / 2, kept.bucketSeconds, 1));
        sendFinished(kept);
    } else {
        m_peaks->start(path);
    }
    if (!PreviewCopy::isNeeded(path)) {
        play(path, keepPlace, lead);
        return;
    }
    PreviewCopy::make(path, this, [this, keepPlace, lead, generation](const QString &copy) {
        // The copy for an earlier load can arrive after a newer load has begun: its generation 1
        // no longer equals 2, and it is dropped.
        if (generation != m_generation)
            return;
        if (copy.isEmpty()) {
            m_peaks->stop();
            m_waiting.clear();
            // The page would otherwise go on showing what it showed before, as if still loading.
            m_send(
                failedMessage(tr("This file cannot be played, so its waveform cannot be shown.")));
            emit sUnplayable();
            return;
        }
        play(copy, keepPlace, lead);
    });
}

void WaveformFeed::play(const QString &playable, bool keepPlace, double lead)
{
    m_send(loadAudioMessage(playable, keepPlace, lead));
    m_given = true;
    // Copied first, because m_send may lead to another load(), which clears m_waiting during the
    // loop.
    const QList<QJsonObject> waiting = m_waiting;
    m_waiting.clear();
    for (const QJsonObject &message : waiting)
        m_send(message);
}

void WaveformFeed::sendPeaks(const QJsonObject &message)
{
    if (m_given)
        m_send(message);
    else
        m_waiting.append(message);
}

// Carries no values, only the totals: 600 stored values make both first and total 300.
void WaveformFeed::sendFinished(const Peaks &peaks)
{
    QJsonObject done = peaksMessage(
        peaks.values.size() / 2, {}, peaks.values.size() / 2, peaks.bucketSeconds, 1);
    done.insert(QStringLiteral("done"), true);
    done.insert(QStringLiteral("ok"), peaks.ok);
    done.insert(QStringLiteral("duration"), peaks.seconds);
    done.insert(QStringLiteral("rms"), peaks.rms);
    sendPeaks(done);
}

QJsonObject WaveformFeed::loadAudioMessage(const QString &path, bool keepPlace, double lead)
{
    QJsonObject message { { QStringLiteral("type"), QStringLiteral("loadAudio") },
        { QStringLiteral("value"), path },
        { QStringLiteral("url"), QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) } };
    if (keepPlace)
        message.insert(QStringLiteral("keepPlace"), true);
    // A lead of 0 leaves the key out; 1.5 is sent as 1.
    if (lead > 0)
        message.insert(QStringLiteral("lead"), qBound(0.0, lead, 1.0));
    return message;
}

QJsonObject WaveformFeed::progressMessage(double share)
{
    return { { QStringLiteral("type"), QStringLiteral("progress") },
        { QStringLiteral("value"), qBound(0.0, share, 1.0) } };
}

// Rounded down, so 0.996 reads 99 and 100 appears only when the share is full.
QString WaveformFeed::loadingText(double share)
{
    return loadingPattern().arg(int(std::floor(qBound(0.0, share, 1.0) * 100)));
}

// loadingText fills in %1 here, while textsMessage sends it unfilled for the page to complete, so
// both share one translation.
QString WaveformFeed::loadingPattern()
{
    return tr("Loading waveform %1%");
}

QJsonObject WaveformFeed::failedMessage(const QString &why)
{
    return { { QStringLiteral("type"), QStringLiteral("failed") },
        { QStringLiteral("text"), why } };
}

QJsonObject WaveformFeed::textsMessage()
{
    return { { QStringLiteral("type"), QStringLiteral("texts") },
        { QStringLiteral("loading"), loadingPattern() },
        { QStringLiteral("unreadable"), tr("The waveform could not be read from this file.") } };
}

// With first 100, four values describe buckets 100 and 101.
QJsonObject WaveformFeed::peaksMessage(
    int first, const QVector<qint16> &values, int total, double bucketSeconds, double progress)
{
    QJsonArray array;
    for (const qint16 v : values)
        array.append(int(v));
    return { { QStringLiteral("type"), QStringLiteral("peaks") },
        { QStringLiteral("first"), first }, { QStringLiteral("values"), array },
        { QStringLiteral("total"), total }, { QStringLiteral("bucketSeconds"), bucketSeconds },
        { QStringLiteral("progress"), progress } };
}
