#pragma once

#include "platform/FileIdentity.h"

#include <QList>
#include <QString>

// The listening copies of long recordings kept once their dialog has gone, so that the dialog
// of the same recording opened again in a mode and Auto Volume it showed before shows its copy
// at once instead of making it anew. A work name holds a mode's copy and, when it was levelled,
// its levelled copy beside it; each serves its own Auto Volume. A few copies are kept in all;
// they go when their recording is no longer the very file they were made from, when a newer
// copy of the same mode takes their place, when their row goes, and with the temporary folder.
// GUI thread only.
namespace KeptListeningCopies {

// A work name a dialog finished: its mode, and the source as it was when the work began.
struct Finished
{
    int mode = 0;
    QString workPath;
    platform::FileIdentity madeFrom;
};

// Keeps the copies of the work names a dialog of source finished, the last of the list (the one
// the dialog showed) as the newest. A work name whose source is no longer the file it was made
// from, or that holds no copy, is not kept and its files go.
void keep(const QString &source, const QList<Finished> &finished);
// The work name of the copy kept of source in that mode that serves that Auto Volume, when
// source is still the file now (as the identity given) it was made from; that work name is no
// longer kept from then on: its new owner removes it. A work name with only the unlevelled copy
// serves Auto Volume too: the levelling is all that is left to make. Empty when there is none.
QString take(const QString &source, const platform::FileIdentity &now, int mode, bool autoVolume);
// Whether the copy of this work name is kept.
bool holds(const QString &workPath);
// The copies kept of source go.
void forget(const QString &source);

} // namespace KeptListeningCopies
