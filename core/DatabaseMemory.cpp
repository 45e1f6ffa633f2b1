#include "core/DatabaseMemory.h"

void DatabaseMemory::remember(const QString &key, const QString &value)
{
    m_values.insert(key, value);
    m_unset.remove(key);
}

void DatabaseMemory::rememberUnset(const QString &key)
{
    m_values.remove(key);
    m_unset.insert(key);
}

void DatabaseMemory::rememberAll(const QHash<QString, QString> &values)
{
    m_values = values;
    m_unset.clear();
    m_knowsAll = true;
}

bool DatabaseMemory::knows(const QString &key) const
{
    return m_knowsAll || m_values.contains(key) || m_unset.contains(key);
}

DatabaseMemory::Outcome DatabaseMemory::flush()
{
    while (!m_writes.isEmpty()) {
        if (m_writes.first()() == Outcome::Busy)
            return Outcome::Busy;
        m_writes.removeFirst();
    }
    return Outcome::Done;
}

// Provisional numbers are negative: the file's own start at 1.
int DatabaseMemory::provisionalId()
{
    return --m_lastProvisionalId;
}

void DatabaseMemory::setStoredId(int provisionalId, int storedId)
{
    m_storedIds.insert(provisionalId, storedId);
}

int DatabaseMemory::storedId(int id) const
{
    return id < 0 ? m_storedIds.value(id) : id;
}
