#pragma once

#include <QString>
#include <QStringList>

// The file suffixes the tool pages accept (lower case, no dot) and the filters of their
// file-open dialogs. Every call builds a fresh list.
QStringList supportedVideoFormats();
QStringList supportedAudioFormats();
// The video suffixes followed by the audio ones.
QStringList supportedMediaFormats();
QStringList supportedImageFormats();

// A typed output name without a suffix that names one of the media or image formats above, in
// any case ("clip.MP4" gives "clip"); any other text after a dot is part of the name
// ("v1.2 final" stays whole).
QString withoutMediaSuffix(const QString &name);

// "Files(*.a *.b );;All Files(*.*)": every suffix as a pattern followed by a blank, the last one
// included. Not translated.
QString makeFileFilter(const QStringList &suffixes);
QString mediaFileFilter();
QString videoFileFilter();
QString audioFileFilter();
QString imageFileFilter();
