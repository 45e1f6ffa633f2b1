#pragma once

#include <QByteArray>

// Cuts complete top-level JSON objects out of a byte stream that arrives in pieces of any size,
// as a stream socket delivers it: one piece may hold several objects, or part of one. Braces
// inside strings (escapes respected) do not count. Bytes outside any object, such as the line
// ends between messages, are dropped.
//
// An object may be at most maxObjectBytes long. One that grows past that before it is complete
// overflows the stream: what it held is dropped, and the stream keeps and yields nothing more.
class JsonObjectStream
{
public:
    // Far above any real message.
    static constexpr int kMaxObjectBytes = 1024 * 1024;

    explicit JsonObjectStream(int maxObjectBytes = kMaxObjectBytes);

    void append(const QByteArray &bytes);
    // Takes the next complete object's text; false while none is complete.
    bool takeNext(QByteArray *object);
    // Bytes of an object not yet complete.
    QByteArray pending() const { return m_buffer; }
    bool overflowed() const { return m_overflowed; }

private:
    void overflow();

    int m_maxObjectBytes;
    QByteArray m_buffer;
    int m_scanned = 0;
    int m_depth = 0;
    bool m_inString = false;
    bool m_escaped = false;
    bool m_overflowed = false;
};
