#include "tools/enhancer/KeptListeningCopies.h"

#include "tools/enhancer/AudioEnhancementRun.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace KeptListeningCopies {

namespace {

// Each at most the size of its recording, and far less for a recording that is not itself
// compressed: a handful of rows reopened in turn stay quick.
constexpr int KeptCopies = 4;

struct Kept
{
    QString source;
    // What the source was when the copy was made: a changed file needs a new copy.
    qint64 size = 0;
    qint64 modified = 0;
    int mode = 0;
    bool autoVolume = false;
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

void remove(const Kept &copy)
{
    AudioEnhancementRun::removeWorkFiles(copy.workPath);
}

} // namespace

void keep(const QString &source, int mode, bool autoVolume, const QString &workPath)
{
    const QFileInfo info(source);
    if (!info.isFile() || workPath.isEmpty())
        return;
    QList<Kept> &copies = kept();
    for (int i = copies.size() - 1; i >= 0; --i) {
        if (copies[i].source == keyOf(source) || copies[i].workPath == workPath) {
            if (copies[i].workPath != workPath)
                remove(copies[i]);
            copies.removeAt(i);
        }
    }
    QFile::remove(autoVolume ? AudioEnhancementRun::enhancedPathOf(workPath)
                             : AudioEnhancementRun::loudnessPathOf(workPath));
    copies.append({ keyOf(source), info.size(), info.lastModified().toMSecsSinceEpoch(), mode,
        autoVolume, workPath });
    while (copies.size() > KeptCopies)
        remove(copies.takeFirst());
}

QString take(const QString &source, int mode, bool autoVolume)
{
    QList<Kept> &copies = kept();
    const QFileInfo info(source);
    for (int i = 0; i < copies.size(); ++i) {
        const Kept copy = copies[i];
        if (copy.source != keyOf(source))
            continue;
        const bool same = info.isFile() && info.size() == copy.size
            && info.lastModified().toMSecsSinceEpoch() == copy.modified;
        const QString file = copy.autoVolume ? AudioEnhancementRun::loudnessPathOf(copy.workPath)
                                             : AudioEnhancementRun::enhancedPathOf(copy.workPath);
        if (!same || !AudioEnhancementRun::hasAudio(file)) {
            remove(copy);
            copies.removeAt(i);
            return QString();
        }
        if (copy.mode != mode || copy.autoVolume != autoVolume)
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
    QList<Kept> &copies = kept();
    for (int i = copies.size() - 1; i >= 0; --i) {
        if (copies[i].source == keyOf(source))
            remove(copies.takeAt(i));
    }
}

} // namespace KeptListeningCopies
