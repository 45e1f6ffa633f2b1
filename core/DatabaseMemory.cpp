/*
 * Keeps settings in two disjoint containers, one for values and one for keys known to be unset.
 * Kept writes are run and dropped by separate calls, so a rollback in between loses none.
 */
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

int DatabaseMemory::runWrites(bool *busy)
{
    if (busy)
        *busy = false;
    for (int i = 0; i < m_writes.size(); ++i) {
        if (m_writes.at(i)() == Outcome::Busy) {
            if (busy)
                *busy = true;
            // The index is also the count before it: when the third write is Busy, 2 is returned.
            return i;
        }
    }
    return m_writes.size();
}

void DatabaseMemory::dropFirst(int count)
{
    m_writes.erase(m_writes.begin(), m_writes.begin() + qBound(0, count, m_writes.size()));
}

void DatabaseMemory::restore(const Snapshot &snapshot)
{
    // Kept writes and the last provisional number are left alone, so no number is given out twice.
    m_values = snapshot.values;
    m_unset = snapshot.unset;
    m_knowsAll = snapshot.knowsAll;
    m_storedIds = snapshot.storedIds;
    m_pendingKeys = snapshot.pendingKeys;
}

// Provisional numbers are negative: the file's own start at 1.
int DatabaseMemory::provisionalId()
{
    return --m_lastProvisionalId;
}

void DatabaseMemory::setStoredId(int provisionalId, int storedId)
{
    m_storedIds.insert(provisionalId, storedId);
    // An id of 0 ends the wait too.
    m_pendingKeys.remove(provisionalId);
}

int DatabaseMemory::storedId(int id) const
{
    return id < 0 ? m_storedIds.value(id) : id;
}

int DatabaseMemory::knownId(int id) const
{
    // With -3 stored as 12 this gives 12; with no entry, or 0, it stays -3, where storedId gives
    // 0.
    return id < 0 && m_storedIds.value(id) > 0 ? m_storedIds.value(id) : id;
}

QHash<int, qint64> DatabaseMemory::unstoredPendingRecords() const
{
    return m_pendingKeys;
}
