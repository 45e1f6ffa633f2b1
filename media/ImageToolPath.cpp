#include "media/ImageToolPath.h"

#include "media/SupportedFormats.h"

#include <QDir>
#include <QFileInfo>

QString imageToolInputPath(const QString &path, int frame)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty() || !supportedImageFormats().contains(suffix))
        return QString();
    // The supported suffixes are all names of the tool's coders as they stand.
    QString input = suffix.toUpper() + QLatin1Char(':') + QDir::current().absoluteFilePath(path);
    if (frame >= 0)
        input += QStringLiteral("[%1]").arg(frame);
    return input;
}
