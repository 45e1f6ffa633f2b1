/*
 * Names mono wav copies through PreviewCopy::cachedName and deletes those still lying in the cache
 * folder.
 */
#include "player/PageAudio.h"

#include "player/PreviewCopy.h"

#include <QDebug>
#include <QDir>
#include <QRegularExpression>

namespace PageAudio {

QString lightCopyPath(const QString &sourcePath, int rate)
{
    return PreviewCopy::cachedName(sourcePath, QStringLiteral("_mono%1.wav").arg(rate));
}

void removeLightCopies()
{
    QDir folder(PreviewCopy::folder());
    // The name filter below is loose; this also demands the 16 hex digits that cachedName writes,
    // so "talk_mono2.wav" stays.
    const QRegularExpression light(QStringLiteral("_[0-9a-f]{16}_mono[0-9]+\\.wav$"));
    for (const QString &name : folder.entryList({ QStringLiteral("*_mono*.wav") }, QDir::Files)) {
        if (light.match(name).hasMatch() && !folder.remove(name))
            qWarning() << "could not remove the light copy" << folder.filePath(name);
    }
}

} // namespace PageAudio
