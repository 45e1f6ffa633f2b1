#include "jobs/SourceDamage.h"

#include "core/TextUtils.h"

#include <cmath>

QString SourceDamage::note(double sourceSeconds, double outputSeconds, int decodeErrors)
{
    const bool short_ = sourceSeconds - outputSeconds > ToleranceSeconds;
    if (!short_ && decodeErrors <= 0)
        return QString();
    // Lengths in the rows' form; what was read never reads as more than the whole.
    const int whole = int(std::floor(qMax(0.0, sourceSeconds)));
    const int read = qMin(whole, int(std::floor(qMax(0.0, outputSeconds))));
    // Errors over the whole length, or a loss too short for the form to show, would read as
    // all of it read.
    if (read == whole)
        return tr("The source is damaged: parts of it could not be read");
    return tr("The source is damaged: %1 of %2 could be read")
        .arg(formatDuration(read), formatDuration(whole));
}

bool SourceDamage::isDecodeError(const QString &line)
{
    return line.contains(QLatin1String("Error while decoding stream"));
}
