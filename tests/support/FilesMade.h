#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/inotify.h>
#include <unistd.h>

namespace testsupport {

// Every file made in (or moved into) a folder while it is watched, in the order they were made,
// however short the while each stayed there: the kernel keeps the names until they are read, so
// no look at the folder has to fall in a file's lifetime.
class FilesMade
{
public:
    explicit FilesMade(const QString &folder)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0
            && inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                   IN_CREATE | IN_MOVED_TO | IN_ONLYDIR)
                < 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~FilesMade()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FilesMade(const FilesMade &) = delete;
    FilesMade &operator=(const FilesMade &) = delete;

    bool isWatching() const { return m_fd >= 0; }

    // The names so far, each once; a name that stands for lost events when the kernel's queue
    // overflowed, so that a test never takes a short list for a whole one.
    QStringList names()
    {
        alignas(inotify_event) char buffer[4096];
        ssize_t got;
        while (m_fd >= 0 && (got = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (char *at = buffer; at < buffer + got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                if (event->mask & IN_Q_OVERFLOW)
                    add(QStringLiteral("(names lost)"));
                else if (event->len > 0 && !(event->mask & IN_ISDIR))
                    add(QFile::decodeName(QByteArray(event->name)));
                at += sizeof(inotify_event) + event->len;
            }
        }
        return m_names;
    }

private:
    void add(const QString &name)
    {
        if (!m_names.contains(name))
            m_names << name;
    }

    int m_fd = -1;
    QStringList m_names;
};

} // namespace testsupport
