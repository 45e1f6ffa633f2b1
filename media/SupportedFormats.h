#pragma once

#include <QString>
#include <QStringList>

// The file suffixes the tool pages accept (lower case, no dot) and the filters of their
// file-open dialogs. Every call builds a fresh list.
QStringList supportedVideoFormats();
QStringList supportedAudioFormats();
// The video suffixes followed by the audio ones.
QStringList supportedMediaFormats();
QStringList enhancerOutputFormats();
QStringList supportedImageFormats();

// "Files(*.a *.b );;All Files(*.*)": every suffix as a pattern followed by a blank, the last one
// included. Not translated.
QString makeFileFilter(const QStringList &suffixes);
QString mediaFileFilter();
QString videoFileFilter();
QString audioFileFilter();
QString imageFileFilter();
