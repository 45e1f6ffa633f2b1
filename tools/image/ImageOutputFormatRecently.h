#pragma once

#include "tools/image/ImageOutputFormat.h"

#include <QList>
#include <QObject>

// The image converter's recently used output formats, newest first, kept in
// "image_output_format_recently.ini". Changes stay in memory until save().
class ImageOutputFormatRecently : public QObject
{
    Q_OBJECT

public:
    static ImageOutputFormatRecently *instance();
    static QString iniFilePath();

    // Replaces the list by what the file holds.
    void load();
    // Writes the list over the whole file, then emits dataChanged().
    void save();
    QList<ImageOutputFormat> formats() const { return m_formats; }
    void removeAt(int index);
    // Puts format at the front unless an equal record is listed already.
    void addFormat(const ImageOutputFormat &format);
    bool contains(const ImageOutputFormat &format) const { return m_formats.contains(format); }
    void clear() { m_formats.clear(); }

signals:
    void dataChanged();

private:
    ImageOutputFormatRecently() = default;
    QList<ImageOutputFormat> m_formats;
};
