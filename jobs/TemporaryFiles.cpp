/*
 * Keeps one process-wide set of paths under a mutex; taking a path also removes it, so only one
 * caller ever gets it per add.
 */
#include "jobs/TemporaryFiles.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace {

QMutex g_mutex;
QSet<QString> g_files;

} // namespace

void TemporaryFiles::add(const QString &path)
{
    QMutexLocker lock(&g_mutex);
    g_files.insert(path);
}

QStringList TemporaryFiles::takeFrom(const QStringList &arguments)
{
    QStringList taken;
    QMutexLocker lock(&g_mutex);
    for (const QString &argument : arguments) {
        if (g_files.remove(argument))
            taken << argument;
    }
    return taken;
}
