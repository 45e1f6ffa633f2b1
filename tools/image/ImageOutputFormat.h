#pragma once

#include <QMetaType>
#include <QString>

// What an image row produces: the output type (its suffix, in the case it was chosen in) and the
// output size, where 0 in either dimension means the source's size.
class ImageOutputFormat
{
public:
    QString getSuffix() const { return m_suffix; }
    void setSuffix(const QString &suffix) { m_suffix = suffix; }
    int getWidth() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    int getHeight() const { return m_height; }
    void setHeight(int height) { m_height = height; }
    bool isCustom() const { return m_custom; }
    void setCustom(bool custom) { m_custom = custom; }

    // "width*height", empty while either dimension is 0.
    QString getResolution() const;
    // The text tables and buttons show ("PNG 1920*1080", "JPG Same as Source").
    QString getDisplayName() const;

    bool operator==(const ImageOutputFormat &other) const;
    bool operator!=(const ImageOutputFormat &other) const { return !(*this == other); }

private:
    QString m_suffix = QStringLiteral("jpg");
    int m_width = 0;
    int m_height = 0;
    bool m_custom = false;
    QString m_description;
};

Q_DECLARE_METATYPE(ImageOutputFormat)
