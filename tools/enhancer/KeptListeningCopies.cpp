#include "tools/enhancer/KeptListeningCopies.h"

#include "tools/enhancer/AudioEnhancementRun.h"

#include <QFileInfo>

namespace KeptListeningCopies {

namespace {

// Copies, not work names: a levelled work name holds two. Each at most the size of its
// recording, and far less for a recording that is not itself compressed: a handful of rows
// reopened in turn stay quick.
constexpr int KeptCopies = 4;

struct Kept
{
    QString source;
    // What the source was when the copy began: any other file under its name needs a new copy.
    platform::FileIdentity madeFrom;
    int mode = 0;
    QString workPath;
};

// The oldest first.
QList<Kept> &kept()
{
    static QList<Kept> copies;
    return copies;
}

QString keyOf(const QString &source)
{
    return QFileInfo(source).absoluteFilePath();
}

bool hasUnlevelled(const QString &workPath)
{
    return AudioEnhancementRun::hasAudio(AudioEnhancementRun::enhancedPathOf(workPath));
}

bool hasLevelled(const QString &workPath)
{
    return AudioEnhancementRun::hasAudio(AudioEnhancementRun::loudnessPathOf(workPath));
}

int copiesOf(const QString &workPath)
{
    return int(hasUnlevelled(workPath)) + int(hasLevelled(workPath));
}

void remove(const Kept &copy)
{
    AudioEnhancementRun::removeWorkFiles(copy.workPath);
}

// Removes the copies of source, of one mode only when mode is not below 0, but the one of the
// work name spared.
void drop(const QString &key, int mode, const QString &spared = QString())
{
    QList<Kept> &copies = kept();
    for (int i = copies.size() - 1; i >= 0; --i) {
        const Kept &copy = copies[i];
        if (copy.source != key || (mode >= 0 && copy.mode != mode))
            continue;
        if (copy.workPath != spared)
            remove(copy);
        copies.removeAt(i);
    }
}

void keepOne(const QString &key, const Finished &work)
{
    if (work.workPath.isEmpty())
        return;
    drop(key, work.mode, work.workPath);
    if (!work.madeFrom.known || platform::fileIdentity(key) != work.madeFrom
        || copiesOf(work.workPath) == 0) {
        AudioEnhancementRun::removeWorkFiles(work.workPath);
        return;
    }
    kept().append({ key, work.madeFrom, work.mode, work.workPath });
}

} // namespace

void keep(const QString &source, const QList<Finished> &finished)
{
    const QString key = keyOf(source);
    for (const Finished &work : finished)
        keepOne(key, work);
    QList<Kept> &copies = kept();
    int count = 0;
    for (const Kept &copy : qAsConst(copies))
        count += copiesOf(copy.workPath);
    while (count > KeptCopies && !copies.isEmpty()) {
        const Kept oldest = copies.takeFirst();
        count -= copiesOf(oldest.workPath);
        remove(oldest);
    }
}

QString take(const QString &source, const platform::FileIdentity &now, int mode, bool autoVolume)
{
    const QString key = keyOf(source);
    QList<Kept> &copies = kept();
    for (int i = 0; i < copies.size(); ++i) {
        const Kept copy = copies[i];
        if (copy.source != key)
            continue;
        if (copy.madeFrom != now) {
            drop(key, -1);
            return QString();
        }
        if (copy.mode != mode)
            continue;
        // The levelled copy alone cannot be heard unlevelled, nor levelled anew.
        if (!hasUnlevelled(copy.workPath) && !(autoVolume && hasLevelled(copy.workPath)))
            return QString();
        copies.removeAt(i);
        return copy.workPath;
    }
    return QString();
}

bool holds(const QString &workPath)
{
    for (const Kept &copy : qAsConst(kept()))
        if (copy.workPath == workPath)
            return true;
    return false;
}

void forget(const QString &source)
{
    drop(keyOf(source), -1);
}

} // namespace KeptListeningCopies
