/*
 * Buffers incoming bytes and finds where each object ends by counting brackets. Position, depth
 * and string state outlast a call, so no byte of an unfinished object is scanned twice. After each
 * append, call takeNext until it returns false.
 */
#include "core/JsonObjectStream.h"

JsonObjectStream::JsonObjectStream(int maxObjectBytes)
    : m_maxObjectBytes(maxObjectBytes)
{
}

void JsonObjectStream::append(const QByteArray &bytes)
{
    if (!m_overflowed)
        m_buffer.append(bytes);
}

void JsonObjectStream::overflow()
{
    m_overflowed = true;
    m_buffer = QByteArray();
    m_scanned = 0;
    m_depth = 0;
}

bool JsonObjectStream::takeNext(QByteArray *object)
{
    while (m_scanned < m_buffer.size()) {
        if (m_depth == 0) {
            // Between objects: everything up to the next opening brace is dropped.
            const int start = m_buffer.indexOf('{');
            if (start < 0) {
                m_buffer.clear();
                return false;
            }
            m_buffer.remove(0, start);
            m_depth = 1;
            // The opening brace, now at index 0, is already counted in the depth.
            m_scanned = 1;
            continue;
        }
        const char c = m_buffer.at(m_scanned);
        ++m_scanned;
        if (m_inString) {
            if (m_escaped)
                m_escaped = false;
            else if (c == '\\')
                m_escaped = true;
            else if (c == '"')
                m_inString = false;
        } else if (c == '"') {
            m_inString = true;
        } else if (c == '{' || c == '[') {
            ++m_depth;
        } else if (c == '}' || c == ']') {
            // Braces and brackets share one count without being matched by kind: {"a":[1]} goes 1,
            // 2, 1, 0.
            if (--m_depth == 0) {
                *object = m_buffer.left(m_scanned);
                m_buffer.remove(0, m_scanned);
                m_scanned = 0;
                return true;
            }
        }
        // Still open with the limit reached: the whole object would be longer than allowed.
        if (m_scanned >= m_maxObjectBytes) {
            // An object closing exactly at the limit has already returned: with a limit of 10, ten
            // bytes still open overflow.
            overflow();
            return false;
        }
    }
    return false;
}
