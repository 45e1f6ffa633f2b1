#pragma once

#include <QString>

// The listening copies of long recordings kept once their dialog has gone, so that the dialog
// of the same recording opened again with the same mode and Auto Volume shows its copy at once
// instead of making it anew. One copy is kept for each recording (the one its dialog showed
// last) and a few in all; a copy goes when its recording has changed, when a newer one takes its
// place, when its row goes, and with the temporary folder. GUI thread only.
namespace KeptListeningCopies {

// Keeps the copy of the work name workPath: its levelled copy with autoVolume, else its
// enhanced copy; the other file of the work name goes.
void keep(const QString &source, int mode, bool autoVolume, const QString &workPath);
// The work name of the copy kept of source in that mode with that Auto Volume, which is no
// longer kept from then on: its new owner removes it. Empty when there is none.
QString take(const QString &source, int mode, bool autoVolume);
// Whether the copy of this work name is kept.
bool holds(const QString &workPath);
// The copy kept of source goes.
void forget(const QString &source);

} // namespace KeptListeningCopies
