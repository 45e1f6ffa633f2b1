#include "core/KeptChangesFolder.h"

#include "core/FileUtils.h"
#include "core/KeptChangesFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <limits>

QList<QList<DatabaseChangeRun>> KeptChangesFolder::takeEnded()
{
    QList<QList<DatabaseChangeRun>> taken;
    if (m_storeFile.isEmpty())
        return taken;
    for (const QString &path : KeptChangesFile::filesFor(m_storeFile)) {
        const QList<DatabaseChangeRun> runs = take(path);
        if (!runs.isEmpty())
            taken.append(runs);
    }
    return taken;
}

QList<DatabaseChangeRun> KeptChangesFolder::take(const QString &path)
{
    // Another copy that keeps these changes, or that took them first, makes them.
    auto lock = std::make_unique<platform::FileLock>(KeptChangesFile::lockPathFor(path));
    const platform::FileLock::State locked = lock->tryLock();
    if (locked == platform::FileLock::State::HeldByAnother
        || (locked == platform::FileLock::State::Taken && !lock->isStillAtPath()))
        return {};
    QList<DatabaseChangeRun> runs;
    const KeptChangesFile::Loaded loaded = KeptChangesFile::load(path, &runs);
    const QByteArray mark = KeptChangesFile::markOf(path);
    if (loaded == KeptChangesFile::Loaded::Read && !mark.isEmpty()
        && (runs.size() != 1 || runs.first().mark != mark)) {
        qWarning() << "Database: refusing the kept changes in" << path
                   << "as not of the run it is named by";
        setAside(path);
        lock->removeAndUnlock();
        return {};
    }
    if (loaded == KeptChangesFile::Loaded::Refused)
        setAside(path);
    if (loaded != KeptChangesFile::Loaded::Read) {
        lock->removeAndUnlock();
        return {};
    }
    TakenFile taken { path, {}, std::move(lock) };
    for (const DatabaseChangeRun &run : qAsConst(runs)) {
        taken.marks.insert(run.mark);
        if (mark.isEmpty())
            m_earlierVersionMarks.insert(run.mark);
    }
    m_takenFiles.push_back(std::move(taken));
    return runs;
}

void KeptChangesFolder::setAside(const QString &path)
{
    // Out of the way of the changes kept from now on, and kept for whoever wants to look into it.
    const QString aside = unreadableAsideName(path);
    if (QDir().rename(path, aside))
        qWarning() << "Database: moved the refused kept changes to" << aside;
    else
        qWarning() << "Database: cannot move the refused kept changes" << path << "aside";
}

bool KeptChangesFolder::fits(qint64 recordBytes)
{
    return recordBytes + KeptChangesFile::header(QByteArray(36, '0')).size()
        <= KeptChangesFile::kMaxBytes;
}

QByteArray KeptChangesFolder::markFor(qint64 recordBytes)
{
    // A file past the size a reader takes would be refused whole: the run goes on in another.
    if (!m_mark.isEmpty() && m_unwritten.isEmpty() && m_writer.size() > 0
        && m_writer.size() + recordBytes > KeptChangesFile::kMaxBytes)
        setOwnFileAside();
    if (m_mark.isEmpty())
        m_mark = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    return m_mark;
}

void KeptChangesFolder::writeDown(const DatabaseChange &change)
{
    if (m_storeFile.isEmpty() || m_mark.isEmpty())
        return;
    const QString path = KeptChangesFile::pathFor(m_storeFile, m_mark);
    if (!m_markLock) {
        // Locked before the file is there: a copy that starts meanwhile leaves it to this one.
        m_markLock = std::make_unique<platform::FileLock>(KeptChangesFile::lockPathFor(path));
        m_markLock->tryLock();
        m_writer.open(path, m_mark);
    }
    m_unwritten += KeptChangesFile::record(change);
    ++m_unwrittenCount;
    QString why;
    if (m_writer.append(m_unwritten, &why)) {
        m_unwritten.clear();
        m_unwrittenCount = 0;
        return;
    }
    // Kept in memory all the same; the next change brings them along.
    qWarning().noquote() << "Database: cannot write down" << m_unwrittenCount << "kept changes in"
                         << path << "now:" << why << "; they are tried again with the next change";
}

void KeptChangesFolder::setOwnFileAside()
{
    m_writer.close();
    if (m_markLock) {
        TakenFile own { KeptChangesFile::pathFor(m_storeFile, m_mark), { m_mark },
            std::move(m_markLock) };
        m_takenFiles.push_back(std::move(own));
    }
    m_markLock.reset();
    m_mark.clear();
    m_unwritten.clear();
    m_unwrittenCount = 0;
}

void KeptChangesFolder::removeMade(const QList<DatabaseChangeRun> &kept)
{
    QSet<QByteArray> marks;
    for (const DatabaseChangeRun &run : kept)
        marks.insert(run.mark);
    if (!m_mark.isEmpty() && !marks.contains(m_mark)) {
        // Made: the file goes before its lock, so that no other copy takes it meanwhile.
        m_writer.close();
        const QString path = KeptChangesFile::pathFor(m_storeFile, m_mark);
        if ((!QFileInfo::exists(path) || QFile::remove(path)) && m_markLock)
            m_markLock->removeAndUnlock();
        m_markLock.reset();
        m_mark.clear();
        m_unwritten.clear();
        m_unwrittenCount = 0;
    }
    for (auto it = m_takenFiles.begin(); it != m_takenFiles.end();) {
        if (it->marks.intersects(marks)) {
            ++it;
            continue;
        }
        if (QFile::exists(it->path) && !QFile::remove(it->path)) {
            // Its changes are in the store and the store says so: whoever finds it makes none.
            qWarning() << "Database: cannot remove the kept changes made from" << it->path;
            ++it;
            continue;
        }
        it->lock->removeAndUnlock();
        it = m_takenFiles.erase(it);
    }
}

qint64 KeptChangesFolder::firstOrderOfOthers(const QHash<QByteArray, int> &made)
{
    qint64 first = std::numeric_limits<qint64>::max();
    if (m_storeFile.isEmpty())
        return first;
    QHash<QString, Waited> waiting;
    QSet<QString> ours;
    if (!m_mark.isEmpty())
        ours.insert(KeptChangesFile::pathFor(m_storeFile, m_mark));
    for (const TakenFile &taken : m_takenFiles)
        ours.insert(taken.path);
    for (const QString &path : KeptChangesFile::filesFor(m_storeFile)) {
        const QByteArray mark = KeptChangesFile::markOf(path);
        if (mark.isEmpty() || ours.contains(path))
            continue;
        // Only a copy that runs makes them; an ended copy's are taken over before this is asked.
        platform::FileLock lock(KeptChangesFile::lockPathFor(path));
        if (lock.tryLock() != platform::FileLock::State::HeldByAnother) {
            // Made and removed since it was listed: the lock this made is none of anyone's.
            if (lock.isTaken() && !QFileInfo::exists(path))
                lock.removeAndUnlock();
            continue;
        }
        qint64 order = 0;
        if (!KeptChangesFile::firstOrderAfter(path, made.value(mark), &order))
            continue;
        Waited &waited = waiting[path];
        waited = m_waitedOn.value(path);
        waited.times = waited.order == order ? waited.times + 1 : 1;
        waited.order = order;
        if (waited.times == kPatience + 1)
            qWarning() << "Database: not waiting any longer for the changes kept in" << path
                       << "before this copy's: the copy keeping them made none of them meanwhile";
        if (waited.times <= kPatience)
            first = qMin(first, order);
    }
    m_waitedOn = waiting;
    return first;
}

bool KeptChangesFolder::hasFileOf(const QByteArray &mark) const
{
    return QFileInfo::exists(KeptChangesFile::pathFor(m_storeFile, mark));
}

QStringList KeptChangesFolder::files() const
{
    QStringList files;
    if (!m_mark.isEmpty() && !m_storeFile.isEmpty())
        files << KeptChangesFile::pathFor(m_storeFile, m_mark);
    for (const TakenFile &taken : m_takenFiles)
        files << taken.path;
    return files;
}
