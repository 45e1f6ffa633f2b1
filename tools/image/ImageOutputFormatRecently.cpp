/*
 * Keeps a list of image formats in memory and moves it whole to and from an ini array. load()
 * fills the list, addFormat() and removeAt() change only memory, and save() writes the result back
 * and signals it. The one instance is shared, so callers of formats() see a change at once,
 * readers of the file only after save().
 */
#include "tools/image/ImageOutputFormatRecently.h"

#include "core/Settings.h"

#include <QDebug>
#include <QSettings>

namespace {
// load() and save() share these keys; one missing from the file reads as 0, empty or false.
const QString kArray = QStringLiteral("ImageHistoryList");
const QString kWidth = QStringLiteral("width");
const QString kHeight = QStringLiteral("height");
const QString kSuffix = QStringLiteral("suffix");
const QString kCustom = QStringLiteral("custom");
} // namespace

ImageOutputFormatRecently *ImageOutputFormatRecently::instance()
{
    static ImageOutputFormatRecently recently;
    return &recently;
}

QString ImageOutputFormatRecently::iniFilePath()
{
    return Settings::filePath(Setting::RecentImageFormats);
}

void ImageOutputFormatRecently::load()
{
    m_formats.clear();
    QSettings settings(iniFilePath(), QSettings::IniFormat);
    const int count = settings.beginReadArray(kArray);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        ImageOutputFormat format;
        format.setHeight(settings.value(kHeight).toInt());
        format.setWidth(settings.value(kWidth).toInt());
        format.setSuffix(settings.value(kSuffix).toString());
        format.setCustom(settings.value(kCustom).toBool());
        m_formats.append(format);
    }
    settings.endArray();
}

void ImageOutputFormatRecently::save()
{
    {
        QSettings settings(iniFilePath(), QSettings::IniFormat);
        // Without this, saving 3 formats over 5 would leave the old entries 4 and 5 in the file.
        settings.clear();
        settings.beginWriteArray(kArray, m_formats.size());
        for (int i = 0; i < m_formats.size(); ++i) {
            const ImageOutputFormat &format = m_formats.at(i);
            settings.setArrayIndex(i);
            settings.setValue(kWidth, format.getWidth());
            settings.setValue(kHeight, format.getHeight());
            settings.setValue(kSuffix, format.getSuffix());
            settings.setValue(kCustom, format.isCustom());
        }
        settings.endArray();
        // Receivers of dataChanged() read the file again.
        settings.sync();
        // A failed write is only logged: the list stays in memory and dataChanged() still goes
        // out.
        if (settings.status() != QSettings::NoError)
            qWarning() << "Could not write the recent image formats to" << iniFilePath();
    }
    emit dataChanged();
}

void ImageOutputFormatRecently::removeAt(int index)
{
    if (index >= 0 && index < m_formats.size())
        m_formats.removeAt(index);
}

// A repeated format keeps its place: adding B to A, B leaves A, B.
void ImageOutputFormatRecently::addFormat(const ImageOutputFormat &format)
{
    if (!contains(format))
        m_formats.prepend(format);
}
