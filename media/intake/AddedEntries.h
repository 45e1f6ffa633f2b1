#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// The files an add names: its file entries as given, and the plain files under its folders,
// hidden files and links left out. Every parse goes through them twice, once to count them
// and once to handle them.
namespace AddedEntries {

struct File
{
    QString path;
    // False when the name's bytes are not in the system's encoding: path then shows it with
    // replacement characters and names nothing a tool could open.
    bool namable = true;
    // The added folder the file was found in; empty for a file entry.
    QString folder;
};

// Calls visit for every file in the order the entries were given, a folder's files in name
// order (FileNameOrder), folder by folder.
// Cancelled, no further file of a folder is visited and no entry after the current one; a file
// entry is still visited when the cancel came before it (its handler has its own tests).
// Missing entries are passed over.
void forEachFile(const QStringList &entries, const std::atomic_bool &cancelled,
    const std::function<void(const File &)> &visit);

} // namespace AddedEntries
