#pragma once

#include "media/MediaInfo.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

// What the video trim dialog shows of its file (length, picture size), found without making the
// window wait: the list entry probed the file when it was added, and a file whose entry holds
// no length is probed by ffprobe on a worker thread.
class VideoFacts : public QObject
{
    Q_OBJECT

public:
    static constexpr int kProbeLimitMs = 3000;

    explicit VideoFacts(QObject *parent = nullptr);
    ~VideoFacts() override;

    // A new file: nothing is known of it yet, and what is still on its way for an earlier one is
    // dropped.
    void setFile(const QString &path);
    // Facts held elsewhere, such as the list entry's: announced at once when they are of the
    // current file and hold a length. No probe runs for the file after that.
    void offer(const QString &path, const MediaInfo &info);
    // Probes the current file on a worker thread unless its facts are known or a probe of it is
    // under way. The facts are announced when the probe has ended, unless the file changed
    // meanwhile; a probe that fails announces nothing.
    void probeUnlessKnown();

signals:
    void sFactsKnown(MediaInfo info);

private:
    void onProbed();

    QString m_path;
    bool m_known = false;
    QString m_probedPath;
    QFutureWatcher<MediaInfo> m_probe;
};
