#include "core/DatabaseMemory.h"

#include <QSet>

#include <ctime>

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

int DatabaseMemory::runWrites(qint64 before, bool *busy)
{
    if (busy)
        *busy = false;
    int end = 0;
    while (end < m_writes.size()
        && (m_writes.at(end).mark.isEmpty() || m_writes.at(end).change.order < before))
        ++end;
    // A record is added together with the changes to it kept meanwhile: a later start that
    // finds its addition made knows it by no number the changes left behind could name.
    for (int cut = -1; cut != end;) {
        cut = end;
        QSet<int> named;
        for (int i = end; i < m_writes.size(); ++i) {
            const DatabaseChange &change = m_writes.at(i).change;
            if (!m_writes.at(i).mark.isEmpty() && change.kind != DatabaseChange::AddHistory
                && change.id < 0)
                named.insert(change.id);
        }
        for (int i = 0; i < end && !named.isEmpty(); ++i) {
            const Kept &kept = m_writes.at(i);
            if (!kept.mark.isEmpty() && kept.change.kind == DatabaseChange::AddHistory
                && named.contains(kept.change.id))
                end = i;
        }
    }
    for (int i = 0; i < end; ++i) {
        if (m_writes.at(i).write() == Outcome::Busy) {
            if (busy)
                *busy = true;
            return i;
        }
    }
    return end;
}

void DatabaseMemory::keepInOrder(
    const Write &write, const QByteArray &mark, const DatabaseChange &change)
{
    int at = m_writes.size();
    while (at > 0
        && (m_writes.at(at - 1).mark.isEmpty() || m_writes.at(at - 1).change.order > change.order))
        --at;
    m_writes.insert(at, { write, mark, change });
}

void DatabaseMemory::dropFirst(int count)
{
    for (int i = 0; i < qMin(count, m_writes.size()); ++i) {
        if (!m_writes.at(i).mark.isEmpty())
            ++m_droppedOfRun[m_writes.at(i).mark];
    }
    m_writes.erase(m_writes.begin(), m_writes.begin() + qBound(0, count, m_writes.size()));
}

void DatabaseMemory::restore(const Snapshot &snapshot)
{
    m_values = snapshot.values;
    m_unset = snapshot.unset;
    m_knowsAll = snapshot.knowsAll;
    m_storedIds = snapshot.storedIds;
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

int DatabaseMemory::knownId(int id) const
{
    return id < 0 && m_storedIds.value(id) > 0 ? m_storedIds.value(id) : id;
}

void DatabaseMemory::renumber(QList<QList<DatabaseChangeRun>> *files)
{
    // A change names a record of its own start's numbering, or of the run it says.
    const auto recordOf = [](const QList<DatabaseChangeRun> &runs, const DatabaseChange &change) {
        return RecordOfRun(change.run.isEmpty() ? runs.first().mark : change.run, change.id);
    };
    for (QList<DatabaseChangeRun> &runs : *files) {
        for (DatabaseChangeRun &run : runs) {
            for (DatabaseChange &change : run.changes) {
                if (change.kind != DatabaseChange::AddHistory || change.id >= 0)
                    continue;
                const RecordOfRun record = recordOf(runs, change);
                change.id = provisionalId();
                m_recordOfRun.insert(change.id, record);
                m_numberOfRecord.insert(record, change.id);
            }
        }
    }
    for (QList<DatabaseChangeRun> &runs : *files) {
        for (DatabaseChangeRun &run : runs) {
            for (DatabaseChange &change : run.changes) {
                if (change.kind == DatabaseChange::AddHistory || change.id >= 0)
                    continue;
                // A record none of the changes adds was never this store's: 0 matches no record.
                change.id = m_numberOfRecord.value(recordOf(runs, change));
                change.run.clear();
            }
        }
    }
}

void DatabaseMemory::noteRecord(int id, const QByteArray &mark)
{
    m_recordOfRun.insert(id, { mark, id });
    m_numberOfRecord.insert({ mark, id }, id);
}

DatabaseChange DatabaseMemory::fileForm(const DatabaseChange &change, const QByteArray &mark) const
{
    DatabaseChange written = change;
    if (change.kind == DatabaseChange::AddHistory || change.id >= 0)
        return written;
    const RecordOfRun record = m_recordOfRun.value(change.id);
    if (!record.first.isEmpty() && record.first != mark) {
        written.run = record.first;
        written.id = record.second;
    }
    return written;
}

qint64 DatabaseMemory::nextOrder()
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Nanoseconds: two copies' changes a user makes one after the other never share one.
    m_lastOrder = qMax(qint64(now.tv_sec) * 1000000000 + now.tv_nsec, m_lastOrder + 1);
    return m_lastOrder;
}

QList<DatabaseChangeRun> DatabaseMemory::changeRuns(int count) const
{
    QList<DatabaseChangeRun> runs;
    for (const Kept &kept : m_writes.mid(0, count)) {
        if (kept.mark.isEmpty())
            continue;
        if (runs.isEmpty() || runs.last().mark != kept.mark)
            runs.append({ kept.mark, {} });
        runs.last().changes.append(kept.change);
    }
    return runs;
}

void DatabaseMemory::dropMade(const QHash<QByteArray, int> &made)
{
    // made counts from the front of each run; what was let go of already is not here.
    QHash<QByteArray, int> left = made;
    for (auto it = left.begin(); it != left.end(); ++it)
        it.value() -= m_droppedOfRun.value(it.key());
    for (int i = 0; i < m_writes.size();) {
        int &count = left[m_writes.at(i).mark];
        if (!m_writes.at(i).mark.isEmpty() && count > 0) {
            --count;
            ++m_droppedOfRun[m_writes.at(i).mark];
            m_writes.removeAt(i);
        } else {
            ++i;
        }
    }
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
