#pragma once

#include <QString>

#include <functional>

namespace platform {

// The writing end of a named pipe in the file system, through which one process streams into
// another that opens it by name (a tool given its path as input). Every wait looks at a stop
// check ten times a second, so a reader that never comes or stops reading holds the writer only
// until the run is called off. Used from one worker thread.
class NamedPipe
{
public:
    using StopCheck = std::function<bool()>;

    NamedPipe() = default;
    ~NamedPipe() { close(); }
    NamedPipe(const NamedPipe &) = delete;
    NamedPipe &operator=(const NamedPipe &) = delete;

    // Makes the pipe at path, readable and writable by the user only; false when it cannot be
    // made (a file of that name is in the way).
    static bool make(const QString &path);

    // Waits until a reader has opened the pipe, then opens it; false when stopped first or the
    // pipe cannot be opened.
    bool open(const QString &path, const StopCheck &stopped);
    // Writes all of data, waiting while the reader is behind; false once the reader has gone,
    // or when stopped.
    bool write(const char *data, qint64 size, const StopCheck &stopped);
    bool isOpen() const { return m_fd >= 0; }
    // The reader then sees the end of its input.
    void close();

private:
    int m_fd = -1;
};

} // namespace platform
