#include "core/KeptChangesFolder.h"

#include "core/FileUtils.h"
#include "core/KeptChangesFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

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

QByteArray KeptChangesFolder::mark()
{
    if (m_mark.isEmpty())
        m_mark = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    return m_mark;
}

void KeptChangesFolder::writeDown(const QList<DatabaseChangeRun> &runs)
{
    if (m_storeFile.isEmpty() || m_mark.isEmpty())
        return;
    const QString path = KeptChangesFile::pathFor(m_storeFile, m_mark);
    QList<DatabaseChangeRun> own;
    for (const DatabaseChangeRun &run : runs) {
        if (run.mark == m_mark)
            own.append(run);
    }
    if (own.isEmpty()) {
        // Made: the file goes before its lock, so that no other copy takes it meanwhile.
        if (KeptChangesFile::save(path, own) && m_markLock)
            m_markLock->removeAndUnlock();
        m_markLock.reset();
        m_mark.clear();
        return;
    }
    // Locked before the file is there: a copy that starts meanwhile leaves it to this one.
    if (!m_markLock) {
        m_markLock = std::make_unique<platform::FileLock>(KeptChangesFile::lockPathFor(path));
        m_markLock->tryLock();
    }
    KeptChangesFile::save(path, own);
}

void KeptChangesFolder::removeMade(const QList<DatabaseChangeRun> &kept)
{
    QSet<QByteArray> marks;
    for (const DatabaseChangeRun &run : kept)
        marks.insert(run.mark);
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
