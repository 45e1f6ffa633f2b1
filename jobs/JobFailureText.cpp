#include "jobs/JobFailureText.h"

#include "jobs/FfmpegJob.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <iterator>

namespace {

struct Cause
{
    int number;
    // The words ffmpeg ends its report of the cause with, in English, as it writes them in the
    // C locale; null for a cause only the program's own steps report.
    const char *said;
    const char *text;
};

const Cause kCauses[] = {
    { ENOSPC, "No space left on device",
        QT_TRANSLATE_NOOP("JobFailureText", "No space left on device") },
    { EDQUOT, "Disk quota exceeded", QT_TRANSLATE_NOOP("JobFailureText", "Disk quota exceeded") },
    { EFBIG, "File too large", QT_TRANSLATE_NOOP("JobFailureText", "File too large") },
    { EACCES, "Permission denied", QT_TRANSLATE_NOOP("JobFailureText", "Permission denied") },
    { EPERM, "Operation not permitted",
        QT_TRANSLATE_NOOP("JobFailureText", "Operation not permitted") },
    { EROFS, "Read-only file system",
        QT_TRANSLATE_NOOP("JobFailureText", "Read-only file system") },
    { SourceGone, nullptr,
        QT_TRANSLATE_NOOP("JobFailureText", "The source file no longer exists") },
    { SourceUnreadable, "Invalid data found when processing input",
        QT_TRANSLATE_NOOP("JobFailureText", "The source is damaged or holds no audio or video") },
    { SourceEmpty, nullptr,
        QT_TRANSLATE_NOOP("JobFailureText", "Nothing could be read from the source") },
};

// Whether ffmpeg said it of one of the job's inputs ("/in/a.wav: No such file or directory").
bool saidOfInput(const AbstractJob *job, const QString &said, const QString &words)
{
    const auto *ffmpeg = qobject_cast<const FfmpegJob *>(job);
    if (!ffmpeg || !said.endsWith(QLatin1String(": ") + words))
        return false;
    const QString subject = said.left(said.size() - words.size() - 2);
    const QStringList arguments = ffmpeg->arguments();
    for (int i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-i") && arguments.at(i + 1) == subject)
            return true;
    }
    return false;
}

// The last line of a tool's output that is not the sign-off ffmpeg ends every failure with.
QString lastWords(const QString &output)
{
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = lines.size() - 1; i >= 0; --i) {
        const QString line = lines.at(i).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1String("Failed with exit code"))
            && line != QLatin1String("Conversion failed!"))
            return line;
    }
    return QString();
}

int causeSaid(const QString &said)
{
    for (const Cause &cause : kCauses) {
        // The words alone, not said of anything, are not ffmpeg's report of a failure.
        if (cause.said && said.endsWith(QLatin1String(": ") + QLatin1String(cause.said)))
            return cause.number;
    }
    return 0;
}

} // namespace

QString jobFailureText(const AbstractJob *job)
{
    return job ? lastWords(job->getLog()) : QString();
}

int jobFailureCause(const AbstractJob *job)
{
    if (!job)
        return 0;
    // The move's error text is in the system's language, its number is not.
    if (const int number = job->systemError()) {
        return std::any_of(std::begin(kCauses), std::end(kCauses),
                   [number](const Cause &cause) { return cause.number == number; })
            ? number
            : 0;
    }
    const QString said = jobFailureText(job);
    if (saidOfInput(job, said, QStringLiteral("No such file or directory")))
        return SourceGone;
    return causeSaid(said);
}

int toolFailureCause(const QString &errorOutput)
{
    return causeSaid(lastWords(errorOutput));
}

QString systemErrorWords(int number)
{
    for (const Cause &cause : kCauses) {
        if (cause.number == number && cause.said)
            return QLatin1String(cause.said);
    }
    return qt_error_string(number);
}

QString writeFailureText(const QString &file, int number)
{
    return QStringLiteral("writing %1 failed: %2").arg(file, systemErrorWords(number));
}

bool jobReadNothing(const AbstractJob *job)
{
    return job
        && job->getLog().contains(QLatin1String("Output file is empty, nothing was encoded"));
}

QString failureCauseText(int cause)
{
    for (const Cause &known : kCauses) {
        if (known.number == cause)
            return QCoreApplication::translate("JobFailureText", known.text);
    }
    return QString();
}
