/*
 * Stores user-made frame sizes in an INI file, one QSettings array per container suffix. Saving
 * replaces the suffix's whole array, while loading reads it back row by row. Both do nothing for
 * an empty suffix.
 */
#include "formats/CustomResolutions.h"

#include "core/Settings.h"

#include <QDebug>
#include <QSettings>

namespace {

// These keys are the file's format: renaming one makes sizes already stored under it unreadable.
const QString KeyCustom = QStringLiteral("custom");
const QString KeyWidth = QStringLiteral("width");
const QString KeyHeight = QStringLiteral("height");
const QString KeyDescription = QStringLiteral("description");

} // namespace

QString customResolutionsFilePath()
{
    // The path is looked up once, on the first call, and kept for the program's life.
    static const QString path = Settings::filePath(Setting::CustomResolutions);
    return path;
}

void saveCustomResolutions(const QString &suffix, const QVector<VideoFormat> &formats)
{
    // An empty group name would address the whole file and wipe every other container's sizes.
    if (suffix.isEmpty())
        return;

    QSettings settings(customResolutionsFilePath(), QSettings::IniFormat);
    // Without this, going from three sizes to one would leave the old second and third rows in the
    // file.
    settings.remove(suffix);
    settings.beginWriteArray(suffix);
    // Counts the rows written, not the presets seen, so skipped built-in presets leave no gaps in
    // the array.
    int index = 0;
    for (const VideoFormat &format : formats) {
        if (!format.custom)
            continue;
        settings.setArrayIndex(index++);
        settings.setValue(KeyCustom, format.custom);
        settings.setValue(KeyWidth, format.width);
        settings.setValue(KeyHeight, format.height);
        settings.setValue(KeyDescription, format.displayText());
    }
    settings.endArray();
    // Writes to disk now, so that the status read next covers this write.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning() << "Could not write the custom resolutions to" << customResolutionsFilePath();
}

QVector<VideoFormat> loadCustomResolutions(const QString &suffix)
{
    QVector<VideoFormat> formats;
    if (suffix.isEmpty())
        return formats;

    QSettings settings(customResolutionsFilePath(), QSettings::IniFormat);
    const int count = settings.beginReadArray(suffix);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        // A row without the "custom" key loads as not custom, and the next save would then drop
        // it.
        VideoFormat format(settings.value(KeyWidth).toInt(), settings.value(KeyHeight).toInt(),
            settings.value(KeyDescription).toString(), settings.value(KeyCustom, false).toBool());
        formats.append(format);
    }
    settings.endArray();
    return formats;
}

VideoFormat clampedCustomResolution(int width, int height)
{
    // Each side is bounded by itself, so the aspect ratio may change: 100 x 5000 becomes 176 x
    // 4320, named "176*4320".
    width = qBound(CustomMinWidth, width, CustomMaxWidth);
    height = qBound(CustomMinHeight, height, CustomMaxHeight);
    return VideoFormat(width, height, QStringLiteral("%1*%2").arg(width).arg(height), true);
}
