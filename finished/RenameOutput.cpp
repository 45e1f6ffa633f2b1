#include "finished/RenameOutput.h"

#include "core/FileUtils.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

RenameOutput RenameOutput::plan(const QString &destPath, const QString &typedName)
{
    RenameOutput result;
    if (typedName.isEmpty())
        return result;
    const QString name = typedName.simplified();
    // The new name is joined to the file's folder, so a separator or a dot name would move the
    // file elsewhere or hide it behind its suffix.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String(".") || name == QLatin1String("..")) {
        result.verdict = Refused;
        return result;
    }
    const QFileInfo info(destPath);
    if (name == info.completeBaseName())
        return result;

    const QString target
        = info.absolutePath() + QLatin1Char('/') + name + QLatin1Char('.') + info.suffix();
    result.verdict = Accepted;
    result.target = QFileInfo(uniqueFilePath(target)).absoluteFilePath();
    return result;
}

bool RenameOutput::moveOrCopy(const QString &from, const QString &to)
{
    if (QFile::rename(from, to))
        return true;
    const bool targetWasFree = !QFile::exists(to);
    if (QFile::copy(from, to))
        return true;
    qDebug() << "Copy File Failed:" << from << to;
    // Never leave a broken-off copy under the new name.
    if (targetWasFree && QFile::exists(to))
        QFile::remove(to);
    return false;
}
