#pragma once

#include <QString>
#include <QStringList>

#include "jobs/AVCutInfo.h"

// An animated GIF of the file's range (the first ten seconds when none is set) in the record's
// size and crop.
QStringList videoToGifArguments(const QString &input, const QString &output, const AVCutInfo &cut);

// The two-pass palette list: size is "W:H", cropPrefix empty or a crop filter ending in ",".
QStringList gifPaletteArguments(const QString &input, const QString &output, const QString &start,
    const QString &end, const QString &size, const QString &cropPrefix);
