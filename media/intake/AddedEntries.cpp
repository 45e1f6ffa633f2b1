#include "media/intake/AddedEntries.h"

#include "platform/FileEntry.h"

#include <QFileInfo>

namespace AddedEntries {

void forEachFile(const QStringList &entries, const std::atomic_bool &cancelled,
    const std::function<void(const File &)> &visit)
{
    for (const QString &entry : entries) {
        const QFileInfo info(entry);
        if (info.isFile()) {
            visit({ entry, true, QString() });
        } else if (info.isDir()) {
            platform::walkFiles(entry, [&](const QString &path, bool namable) {
                if (cancelled.load())
                    return false;
                visit({ path, namable, entry });
                return true;
            });
        }
        if (cancelled.load())
            break;
    }
}

} // namespace AddedEntries
