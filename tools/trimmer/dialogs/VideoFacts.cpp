/*
 * Finds a video's length and picture size without blocking the window. Facts come either from a
 * caller through offer() or from an ffprobe run on a worker, and both pass the same checks in
 * offer() before sFactsKnown goes out. setFile() has to come first, because those checks compare
 * against its path.
 */
#include "tools/trimmer/dialogs/VideoFacts.h"

#include "media/FFProbe.h"

#include <QtConcurrent>

VideoFacts::VideoFacts(QObject *parent)
    : QObject(parent)
{
    connect(&m_probe, &QFutureWatcher<MediaInfo>::finished, this, &VideoFacts::onProbed);
}

// A probe still running keeps its worker until ffprobe ends or reaches its limit; its result
// goes nowhere.
VideoFacts::~VideoFacts() = default;

void VideoFacts::setFile(const QString &path)
{
    m_path = path;
    m_known = false;
}

void VideoFacts::offer(const QString &path, const MediaInfo &info)
{
    if (m_known || path != m_path || !(info.format.duration > 0))
        return;
    m_known = true;
    emit sFactsKnown(info);
}

void VideoFacts::probeUnlessKnown()
{
    if (m_known || m_path.isEmpty() || (m_probe.isRunning() && m_probedPath == m_path))
        return;
    m_probedPath = m_path;
    // The worker gets its own copy, since setFile() may change m_path while it runs.
    const QString path = m_path;
    m_probe.setFuture(QtConcurrent::run([path] {
        FFProbe probe;
        return probe.probe(path, kProbeLimitMs) ? probe.getMediaInfo() : MediaInfo();
    }));
}

void VideoFacts::onProbed()
{
    if (m_probedPath != m_path)
        return;
    const MediaInfo info = m_probe.result();
    m_probedPath.clear();
    offer(m_path, info);
}
