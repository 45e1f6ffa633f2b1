#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Upper-case container suffix to the audio codecs it may carry, in the order they are offered;
// the first is the fallback choice.
extern const QMap<QString, QStringList> audioCodecMap;
// Upper-case codec name to its sample rates in Hz, ascending; the last is the default choice.
extern const QMap<QString, QList<int>> sampleRateMap;

// The codecs of a container in any letter case; "Original" alone when the table lacks it.
QStringList audioCodecsForContainer(const QString &suffix);
// The rates of a codec in any letter case; 48000 alone when the table lacks it.
QList<int> audioSampleRatesForCodec(const QString &codec);
