#pragma once

#include "formats/AVOutputFormat.h"
#include "formats/FormatTable.h"
#include "tools/common/ProgressBand.h"

#include <QRect>
#include <QString>

// The arithmetic and texts of a converter row, kept apart from the widget so they can be checked
// as tables.

// Analytics names of a finished job's run time (whole seconds) and of its source's size (whole
// MiB).
QString converterCountEvent(qint64 elapsedSeconds);
QString converterSizeEvent(qint64 sizeMiB);

// Carries a row's audio choice from its previous output format into a newly chosen one: "No
// Audio" while the new format is a video output of a source with a picture, the audio settings
// while the new container takes their codec (named as the settings dialog names it). What the
// new format cannot carry is left as the new format has it.
void carryAudioChoice(const AVOutputFormat &previous, AVOutputFormat &next, bool sourceHasVideo,
    const QString &settingsCodec);
