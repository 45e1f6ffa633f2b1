#pragma once

#include <QString>

class AVListEntry;
class QLabel;
class QWidget;

// The labels of an audio or video row that show its entry's facts alike on the converter and
// the enhancer rows.
struct EntryFactLabels
{
    QLabel *duration = nullptr;
    QLabel *outputDuration = nullptr;
    QLabel *fileSize = nullptr;
    QLabel *format = nullptr;
    QLabel *thumbnail = nullptr;
    QLabel *resolution = nullptr;
    QLabel *outputResolution = nullptr;
};

// The picture-size icon and text of a row's source and output sides.
struct PictureSizeLabels
{
    QWidget *icon = nullptr;
    QLabel *size = nullptr;
    QWidget *outputIcon = nullptr;
    QLabel *outputSize = nullptr;
};

// Shows each side's picture size only where that side has a picture; sizeText false keeps the
// texts (a row that shows something else there) and hides only the icons.
void showPictureSizes(
    const AVListEntry &entry, const PictureSizeLabels &labels, bool sizeText = true);

// What showEntryFacts settles in the entry before it shows anything (the output's size limit and
// the source's picture size), and the output name it shows: for a row whose labels are not made
// yet.
QString settleEntryFacts(AVListEntry &entry);
// Caps the entry's output size and shows its facts: the duration on both sides, the source's
// size, format, picture and resolution, and the output's quality. Returns the name the output is
// to have, which the row shows in its own way.
QString showEntryFacts(AVListEntry &entry, const EntryFactLabels &labels);
