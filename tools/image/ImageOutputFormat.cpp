/*
 * Builds the texts for an output format, compares formats, and registers the type by name during
 * static initialisation.
 */
#include "tools/image/ImageOutputFormat.h"

#include <QCoreApplication>

namespace {
const int kMetaTypeId = qRegisterMetaType<ImageOutputFormat>("ImageOutputFormat");
}

QString ImageOutputFormat::getResolution() const
{
    if (m_width == 0 || m_height == 0)
        return QString();
    return QStringLiteral("%1*%2").arg(m_width).arg(m_height);
}

QString ImageOutputFormat::getDisplayName() const
{
    if (!m_description.isEmpty())
        return m_description;
    if (m_width != 0 && m_height != 0)
        return m_suffix + QLatin1Char(' ') + getResolution();
    // Only this form upper-cases the suffix: "jpg" gives "JPG Same as Source", but with a size
    // "jpg 1920*1080".
    return m_suffix.toUpper() + QLatin1Char(' ')
        + QCoreApplication::translate("QObject", "Same as Source");
}

bool ImageOutputFormat::operator==(const ImageOutputFormat &other) const
{
    return m_suffix == other.m_suffix && m_custom == other.m_custom
        && m_description == other.m_description && m_width == other.m_width
        && m_height == other.m_height;
}
