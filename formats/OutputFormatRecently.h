#pragma once

#include <QObject>
#include <QString>
#include <QVector>

#include "formats/AVOutputFormat.h"

// The output formats of finished conversions, newest first, kept in an INI file so the chooser
// can offer them again.
class OutputFormatRecently : public QObject
{
    Q_OBJECT

public:
    static OutputFormatRecently *instance();

    // Replaces the list with the file's entries.
    void load();
    // Writes the whole list to the file, then announces it.
    void save();

    // Puts the format in front unless an equal one is already listed (that one stays where it is).
    // True when the format was new and the list changed.
    bool addFormat(const AVOutputFormat &format);
    void removeAt(int index);
    bool contains(const AVOutputFormat &format) const;
    QVector<AVOutputFormat> formats() const;
    void clear();

    static QString filePath();

signals:
    void dataChanged();

private:
    OutputFormatRecently();

    QVector<AVOutputFormat> m_formats;
};
