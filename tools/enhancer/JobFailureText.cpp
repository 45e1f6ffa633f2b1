#include "tools/enhancer/JobFailureText.h"

#include "jobs/AbstractJob.h"

#include <QStringList>

QString jobFailureText(const AbstractJob *job)
{
    if (!job)
        return QString();
    const QStringList lines = job->getLog().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = lines.size() - 1; i >= 0; --i) {
        const QString line = lines.at(i).trimmed();
        // ffmpeg signs off every failure with the same words; the cause comes before them.
        if (!line.isEmpty() && !line.startsWith(QLatin1String("Failed with exit code"))
            && line != QLatin1String("Conversion failed!"))
            return line;
    }
    return QString();
}
