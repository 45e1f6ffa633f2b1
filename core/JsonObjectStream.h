#pragma once

#include <QByteArray>

// Cuts complete top-level JSON objects out of a byte stream that arrives in pieces of any size,
// as a stream socket delivers it: one piece may hold several objects, or part of one. Braces
// inside strings (escapes respected) do not count. Bytes outside any object, such as the line
// ends between messages, are dropped.
class JsonObjectStream
{
public:
    void append(const QByteArray &bytes);
    // Takes the next complete object's text; false while none is complete.
    bool takeNext(QByteArray *object);
    // Bytes of an object not yet complete.
    QByteArray pending() const { return m_buffer; }

private:
    QByteArray m_buffer;
    int m_scanned = 0;
    int m_depth = 0;
    bool m_inString = false;
    bool m_escaped = false;
};
