/*
 * Tries candidate paths in turn on each lookup, with no caching, and reads the test folder from
 * one process-wide string that a mutex guards.
 */
#include "platform/ToolLocator.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

namespace platform {

namespace {

QMutex &overrideMutex()
{
    static QMutex m;
    return m;
}

QString &overrideDir()
{
    static QString dir;
    return dir;
}

bool isExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

QString ToolLocator::find(const QString &relativeName)
{
    const QString baseName = QFileInfo(relativeName).fileName();

    const QString testDir = searchDirectory();
    if (!testDir.isEmpty()) {
        // With test folder /t, image_converter/convert is tried as /t/image_converter/convert and
        // then as /t/convert, so a flat folder works too.
        for (const QString &candidate : {testDir + QLatin1Char('/') + relativeName,
                                         testDir + QLatin1Char('/') + baseName}) {
            if (isExecutableFile(candidate))
                return QFileInfo(candidate).absoluteFilePath();
        }
    }

    // Qt knows the program folder only once the application object exists; before that the search
    // goes straight to PATH.
    if (QCoreApplication::instance()) {
        const QString bundled = QCoreApplication::applicationDirPath() + QLatin1Char('/') + relativeName;
        if (isExecutableFile(bundled))
            return bundled;
    }

    // PATH folders are flat, so the subfolder is dropped here.
    const QString onPath = QStandardPaths::findExecutable(baseName);
    return onPath.isEmpty() ? baseName : onPath;
}

void ToolLocator::setSearchDirectory(const QString &dir)
{
    QMutexLocker lock(&overrideMutex());
    overrideDir() = dir;
}

QString ToolLocator::searchDirectory()
{
    QMutexLocker lock(&overrideMutex());
    return overrideDir();
}

} // namespace platform
