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
        if (!line.isEmpty() && !line.startsWith(QLatin1String("Failed with exit code")))
            return line;
    }
    return QString();
}
