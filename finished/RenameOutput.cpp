/*
 * Splits a rename into a decision and an action: plan only works out a verdict and a target path,
 * and moveOrCopy carries the file there. The target is free when planned but may be taken by the
 * time of the move, so moveOrCopy has to handle that too.
 */
#include "finished/RenameOutput.h"

#include "core/FileUtils.h"
#include "platform/FileEntry.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

RenameOutput RenameOutput::plan(const QString &destPath, const QString &typedName)
{
    RenameOutput result;
    if (typedName.isEmpty())
        return result;
    // Inner runs of whitespace shrink to one space, so "  a   b " becomes "a b". Text of spaces
    // alone ends up empty and is Refused, while an untouched empty edit stays Unchanged.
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

    const QString fileName = name + QLatin1Char('.') + info.suffix();
    // The limit is in UTF-8 bytes, not characters: "é" counts as two.
    if (fileName.toUtf8().size() > platform::kMaxFileNameBytes) {
        result.verdict = TooLong;
        return result;
    }
    const QString target = info.absolutePath() + QLatin1Char('/') + fileName;
    result.verdict = Accepted;
    result.target = QFileInfo(uniqueFilePath(target)).absoluteFilePath();
    return result;
}

bool RenameOutput::moveOrCopy(const QString &from, const QString &to, QString *error)
{
    switch (platform::moveNoReplace(from, to, error)) {
    case platform::MoveResult::Moved:
        return true;
    // Only Failed goes on to the copy.
    case platform::MoveResult::Taken:
        return false;
    case platform::MoveResult::Failed:
        break;
    }
    if (platform::copyToNewFile(from, to, error))
        return true;
    qDebug() << "Copy File Failed:" << from << to << *error;
    return false;
}
