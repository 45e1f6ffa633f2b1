#pragma once

#include "media/MediaInfo.h"

#include <QObject>
#include <QScopedPointer>

class FFProbePrivate;

// Runs ffprobe on one file and fills a MediaInfo from its JSON report. Blocking: the caller's
// thread waits, bounded by the limit given to probe().
class FFProbe : public QObject
{
    Q_OBJECT
public:
    explicit FFProbe(QObject *parent = nullptr);
    ~FFProbe() override;

    // Starts ffprobe; false when a run is already active or the tool could not be started.
    bool start(const QString &path);
    // Starts and waits up to msecs once started; true only when ffprobe finished with exit
    // code 0.
    bool probe(const QString &path, int msecs);

    MediaInfo getMediaInfo() const;
    double getDuration() const;
    bool hasVideo() const;
    int getVideoWidth() const;
    int getVideoHeight() const;
    int getAudioBitRate() const;
    bool hasAudio() const;
    int getSampleRate() const;
    int getChannels() const;
    QString getAudioCodecName() const;
    int getVideoBitRate() const;
    // True once the last run has ended, whatever its exit code; false while none has, or
    // after a run that did not end within its limit.
    bool finished() const;
    // False after a run whose report said the input is invalid data.
    bool isValid() const;

    // Whether an ffprobe process can be started at all.
    static bool isAvailable();

    // Fills a record from an ffprobe JSON report (what a run with exit code 0 does).
    static MediaInfo parseReport(const QByteArray &json);

signals:
    void process_finished();

private slots:
    void m_proc_started();
    void m_proc_finished(int exitCode);

private:
    QScopedPointer<FFProbePrivate> d;
};
