/*
 * Expands a list of added paths into single files and hands each to a callback on the calling
 * thread. A folder is walked and sorted completely before its first file is visited.
 */
#include "media/intake/AddedEntries.h"

#include "core/FileNameOrder.h"
#include "platform/FileEntry.h"

#include <QFileInfo>
#include <QVector>

#include <algorithm>

namespace AddedEntries {

namespace {

// The plain files under folder in name order; empty when cancelled meanwhile.
QVector<File> filesOfFolder(const QString &folder, const std::atomic_bool &cancelled)
{
    QVector<File> files;
    platform::walkFiles(folder, [&](const QString &path, bool namable) {
        // Returning false ends the walk; what was gathered so far is still sorted and returned,
        // and forEachFile tests the flag before visiting it.
        if (cancelled.load())
            return false;
        files.append({ path, namable, folder });
        return true;
    });
    const FileNameOrder order;
    std::sort(files.begin(), files.end(),
        [&order](const File &a, const File &b) { return order(a.path, b.path); });
    return files;
}

} // namespace

void forEachFile(const QStringList &entries, const std::atomic_bool &cancelled,
    const std::function<void(const File &)> &visit)
{
    // With the flag set from the start, file entries a and b give one visit, to a.
    for (const QString &entry : entries) {
        const QFileInfo info(entry);
        if (info.isFile()) {
            visit({ entry, true, QString() });
        } else if (info.isDir()) {
            for (const File &file : filesOfFolder(entry, cancelled)) {
                if (cancelled.load())
                    break;
                visit(file);
            }
        }
        if (cancelled.load())
            break;
    }
}

} // namespace AddedEntries
