/*
 * Holds the recent output formats in memory and mirrors them to an INI file as a settings array.
 * The private constructor behind instance() loads the file; addFormat(), removeAt() and clear()
 * then change only m_formats, so the caller has to follow them with save() for the change to last.
 * save() rewrites the file and emits dataChanged(), on which receivers may call load(), replacing
 * the list with what was just stored.
 */
#include "formats/OutputFormatRecently.h"

#include <QDebug>
#include <QSettings>

#include "core/Settings.h"

namespace {

// These names are the file's layout: after a renaming, entries stored under the old name read back
// as empty or 0.
const QString HistoryArray = QStringLiteral("HistoryList");
const QString KeyMediaType = QStringLiteral("mediaType");
const QString KeySuffix = QStringLiteral("suffix");
const QString KeyQuality = QStringLiteral("quality");
const QString KeyDescription = QStringLiteral("description");
const QString KeyVideoWidth = QStringLiteral("videoWidth");
const QString KeyVideoHeight = QStringLiteral("videoHeight");

} // namespace

OutputFormatRecently::OutputFormatRecently()
{
    // Loaded here, once, so that a job finishing before anyone has looked at the list adds to
    // the stored entries instead of overwriting them.
    load();
}

OutputFormatRecently *OutputFormatRecently::instance()
{
    // Built on the first call, which is therefore the one that reads the file.
    static OutputFormatRecently recently;
    return &recently;
}

QString OutputFormatRecently::filePath()
{
    return Settings::filePath(Setting::RecentOutputFormats);
}

void OutputFormatRecently::load()
{
    m_formats.clear();
    QSettings settings(filePath(), QSettings::IniFormat);
    const int count = settings.beginReadArray(HistoryArray);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        AVOutputFormat format;
        // A missing or non-numeric value reads as 0, which is MediaKind::Audio. An entry of
        // neither kind keeps its number and suffix alone.
        format.mediaType = MediaKind(settings.value(KeyMediaType).toInt());
        format.suffix = settings.value(KeySuffix).toString();
        if (format.mediaType == MediaKind::Audio) {
            format.audioPreset.quality = settings.value(KeyQuality).toInt();
            format.audioPreset.name = settings.value(KeyDescription).toString();
        } else if (format.mediaType == MediaKind::Video) {
            format.videoPreset.width = settings.value(KeyVideoWidth).toInt();
            format.videoPreset.name = settings.value(KeyDescription).toString();
            format.videoPreset.height = settings.value(KeyVideoHeight).toInt();
        }
        m_formats.append(format);
    }
    settings.endArray();
}

void OutputFormatRecently::save()
{
    {
        QSettings settings(filePath(), QSettings::IniFormat);
        // Without this, a list shortened from 5 entries to 3 would leave the keys of the last two
        // in the file.
        settings.clear();
        settings.beginWriteArray(HistoryArray, m_formats.size());
        for (int i = 0; i < m_formats.size(); ++i) {
            const AVOutputFormat &format = m_formats.at(i);
            settings.setArrayIndex(i);
            settings.setValue(KeyMediaType, int(format.mediaType));
            settings.setValue(KeySuffix, format.suffix);
            if (format.mediaType == MediaKind::Audio) {
                settings.setValue(KeyQuality, format.audioPreset.quality);
                settings.setValue(KeyDescription, format.audioPreset.name);
            } else if (format.mediaType == MediaKind::Video) {
                settings.setValue(KeyVideoWidth, format.videoPreset.width);
                settings.setValue(KeyVideoHeight, format.videoPreset.height);
                settings.setValue(KeyDescription, format.videoPreset.name);
            }
        }
        settings.endArray();
        // On disk before anyone hears of it: receivers reload from the file.
        settings.sync();
        if (settings.status() != QSettings::NoError)
            qWarning() << "Could not write the recent output formats to" << filePath();
    }
    emit dataChanged();
}

bool OutputFormatRecently::addFormat(const AVOutputFormat &format)
{
    if (contains(format))
        return false;
    m_formats.prepend(format);
    return true;
}

void OutputFormatRecently::removeAt(int index)
{
    // QVector::removeAt() needs a valid index, so -1 or size() is ignored here.
    if (index >= 0 && index < m_formats.size())
        m_formats.removeAt(index);
}

bool OutputFormatRecently::contains(const AVOutputFormat &format) const
{
    // Equality is AVOutputFormat's operator==, which thus decides what addFormat() turns away as a
    // duplicate.
    return m_formats.contains(format);
}

QVector<AVOutputFormat> OutputFormatRecently::formats() const
{
    return m_formats;
}

void OutputFormatRecently::clear()
{
    m_formats.clear();
}
