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
        if (m_writes.first().write() == Outcome::Busy)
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

void DatabaseMemory::renumber(QList<DatabaseChange> *changes)
{
    QHash<int, int> numbers;
    for (DatabaseChange &change : *changes) {
        if (change.id >= 0)
            continue;
        if (change.kind == DatabaseChange::AddHistory) {
            const int number = provisionalId();
            numbers.insert(change.id, number);
            change.id = number;
        } else {
            // A record none of the changes adds was never this store's: 0 matches no record.
            change.id = numbers.value(change.id);
        }
    }
}

QList<DatabaseChangeRun> DatabaseMemory::changeRuns() const
{
    QList<DatabaseChangeRun> runs;
    for (const Kept &kept : m_writes) {
        if (kept.mark.isEmpty())
            continue;
        if (runs.isEmpty() || runs.last().mark != kept.mark)
            runs.append({ kept.mark, {} });
        runs.last().changes.append(kept.change);
    }
    return runs;
}

void DatabaseMemory::dropThrough(const QByteArray &mark)
{
    if (mark.isEmpty())
        return;
    int last = -1;
    for (int i = 0; i < m_writes.size(); ++i) {
        if (m_writes.at(i).mark == mark)
            last = i;
    }
    for (int i = last; i >= 0; --i) {
        if (!m_writes.at(i).mark.isEmpty())
            m_writes.removeAt(i);
    }
}
