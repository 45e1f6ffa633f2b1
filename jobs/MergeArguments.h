#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "formats/AVOutputFormat.h"
#include "media/MediaInfo.h"

// A source path and what the probe found in it.
using MergeInput = QPair<QString, MediaInfo>;

// Writes the list file of ffmpeg's concat demuxer for paths, in order, under a new name in the
// temporary folder, and returns its absolute path. Returns an empty text and sets error when a
// path cannot be listed (a line break in it, no paths at all) or the file cannot be written.
QString writeConcatList(const QStringList &paths, QString *error = nullptr);

// One line of a concat list: the path quoted for the demuxer, with its line feed.
QByteArray concatListLine(const QString &path);

// How a list of files is joined: by the concat list when every file's facts agree with the
// first's (the list cannot hold a name with a line break), else through the filter graph; and
// whether the concat join copies the streams, which it can where the files and the output all
// share one suffix.
struct MergePlan
{
    bool concat = false;
    bool copy = false;
};
MergePlan mergePlan(const QList<MergeInput> &inputs, const AVOutputFormat &format);

// The audio a merge hands to the encoder: the files' own where the concat list joins them, else
// the filter graph's one rate and layout. What the output's audio is fitted to.
MediaInfo mergedAudioSource(const QList<MergeInput> &inputs, const MergePlan &plan);

// Joins the files of a concat list, all of which have source's facts. copy keeps the streams as
// they are, unless the format asks for a frame size: a copied stream cannot be scaled, so it is
// encoded with the container's codecs then.
QStringList concatMergeArguments(const QString &listFile, const QString &output, bool copy,
    const AVOutputFormat &format, const MediaInfo &source);

// Joins files of different kinds through one filter graph that brings every input to the same
// frame size, rate and audio format; inputs without audio get silence.
QStringList filterMergeArguments(
    const QList<MergeInput> &inputs, const QString &output, const AVOutputFormat &format);

// The audio-only form of filterMergeArguments.
QStringList audioMergeArguments(
    const QList<MergeInput> &inputs, const QString &output, const AVOutputFormat &format);
