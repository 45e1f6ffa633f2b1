#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include "formats/AVOutputFormat.h"

// The fixed presets the output-format chooser offers. Each function builds its catalogue afresh;
// the key lists give the order in which the chooser lists the keys.
namespace PresetCatalogues {

// Video containers to their resolution presets.
QMap<QString, QVector<VideoFormat>> videoPresets();
QStringList videoSuffixes();

// The four audio quality presets, quality 0 to 3. An audio pick is resolved against this list
// by row, so every audio suffix lists a prefix of it.
QVector<AudioPreset> standardAudioPresets();
QMap<QString, QVector<AudioPreset>> audioPresets();
QStringList audioSuffixes();

// Device brands to their models; every row has flag 1.
QMap<QString, QVector<VideoFormat>> devicePresets();
QStringList deviceBrands();

// Video sites to their sizes; every row carries the site as its label.
QMap<QString, QVector<VideoFormat>> webVideoPresets();
QStringList webVideoSites();

} // namespace PresetCatalogues
