#include "tools/enhancer/JobFailureText.h"

#include "jobs/AbstractJob.h"

#include <QCoreApplication>
#include <QStringList>

#include <cerrno>

namespace {

struct Cause
{
    int number;
    // The system's own words in English, which is how ffmpeg, running in the C locale, reports
    // them; translated for the user.
    const char *text;
};

const Cause kCauses[] = {
    { ENOSPC, QT_TRANSLATE_NOOP("JobFailureText", "No space left on device") },
    { EDQUOT, QT_TRANSLATE_NOOP("JobFailureText", "Disk quota exceeded") },
    { EFBIG, QT_TRANSLATE_NOOP("JobFailureText", "File too large") },
    { EACCES, QT_TRANSLATE_NOOP("JobFailureText", "Permission denied") },
    { EPERM, QT_TRANSLATE_NOOP("JobFailureText", "Operation not permitted") },
    { EROFS, QT_TRANSLATE_NOOP("JobFailureText", "Read-only file system") },
};

} // namespace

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

int jobFailureCause(const AbstractJob *job)
{
    if (!job)
        return 0;
    const int number = job->systemError();
    // The move's error text is in the system's language, its number is not.
    const QString said = number != 0 ? QString() : jobFailureText(job);
    for (const Cause &cause : kCauses) {
        if (number != 0 ? number == cause.number
                        : said.endsWith(QLatin1String(": ") + QLatin1String(cause.text)))
            return cause.number;
    }
    return 0;
}

QString failureCauseText(int cause)
{
    for (const Cause &known : kCauses) {
        if (known.number == cause)
            return QCoreApplication::translate("JobFailureText", known.text);
    }
    return QString();
}
