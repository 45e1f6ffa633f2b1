/*
 * Turns sizes, durations and time stamps into fixed-format text and back, and builds small pieces
 * of tool tip markup, style sheet and quoted text. The formatter with milliseconds renders its
 * whole seconds through the one without and appends the remainder. Both parsers walk the
 * colon-separated fields from the right, so the last field is seconds and each field further left
 * weighs sixty times more. No function keeps state between calls.
 */
#include "core/TextUtils.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextDocument>
#include <QtMath>

#include <cmath>
#include <limits>

namespace {

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Two decimals, rounded half away from zero on the exact binary value of the quotient.
QString twoDecimals(double value)
{
    const double scaled = value * 100.0;
    double rounded = std::floor(scaled);
    // For 1152 bytes the quotient is 1.125: scaled is 112.5, the floor 112, the difference exactly
    // 0.5, so the result is 1.13.
    if (scaled - rounded >= 0.5)
        rounded += 1.0;
    return QString::number(rounded / 100.0, 'f', 2);
}

} // namespace

QString formatFileSize(qint64 size, bool dashWhenEmpty)
{
    if (dashWhenEmpty && size < 1)
        return QStringLiteral("--");
    if (size < 1024)
        return QStringLiteral("%1B").arg(size);
    // The unit is chosen before rounding, so 1048575 bytes stay in this branch and show as
    // "1024.00KB".
    if (size < 1048576)
        return twoDecimals(size / 1024.0) + QLatin1String("KB");
    if (size < 1073741824)
        return twoDecimals(size / 1048576.0) + QLatin1String("MB");
    return twoDecimals(size / 1073741824.0) + QLatin1String("GB");
}

QString formatDuration(int seconds)
{
    if (seconds < 0)
        return QStringLiteral("00:00");
    // The hours field appears only from one hour on: 3599 gives "59:59" and 3600 gives "01:00:00".
    // Two digits are a minimum width, so 360000 gives "100:00:00".
    if (seconds < 3600)
        return twoDigits(seconds / 60) + QLatin1Char(':') + twoDigits(seconds % 60);
    return twoDigits(seconds / 3600) + QLatin1Char(':') + twoDigits((seconds % 3600) / 60)
        + QLatin1Char(':') + twoDigits(seconds % 60);
}

QString formatHms(qint64 seconds)
{
    seconds = qMax<qint64>(seconds, 0);
    return twoDigits(seconds / 3600) + QLatin1Char(':') + twoDigits((seconds / 60) % 60)
        + QLatin1Char(':') + twoDigits(seconds % 60);
}

QString formatHmsMs(qint64 milliseconds)
{
    milliseconds = qMax<qint64>(milliseconds, 0);
    // The remainder is padded to three digits: 3723004 gives "01:02:03" from formatHms and then
    // ".004".
    return formatHms(milliseconds / 1000) + QLatin1Char('.')
        + QStringLiteral("%1").arg(milliseconds % 1000, 3, 10, QLatin1Char('0'));
}

qint64 parseTimeToMs(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    double sum = 0.0;
    double multiplier = 1.0;
    // "1:02:03.5" adds 3.5, then 2 * 60, then 1 * 3600, which makes 3723.5 seconds or 3723500 ms.
    for (int i = parts.size() - 1; i >= 0; --i) {
        bool ok = false;
        const double value = parts.at(i).trimmed().toDouble(&ok);
        if (ok && std::isfinite(value))
            sum += value * multiplier;
        multiplier *= 60.0;
    }
    const double ms = std::round(sum * 1000.0);
    // Out-of-range texts cannot be represented; clamp instead of overflowing.
    if (!std::isfinite(ms) || std::fabs(ms) >= 9.0e18)
        return ms < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return static_cast<qint64>(ms);
}

qint64 parseHmsToSeconds(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    qint64 sum = 0;
    qint64 multiplier = 1;
    for (int i = parts.size() - 1; i >= 0; --i) {
        QString part = parts.at(i);
        // The fraction is cut off, not rounded: "1:02.9" gives 62. Left in place, it would make
        // toLongLong fail and the field count as 0.
        const int dot = part.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            part.truncate(dot);
        sum += part.toLongLong(nullptr, 10) * multiplier;
        multiplier *= 60;
    }
    return sum;
}

QString elideTextRight(const QString &text, const QFont &font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}

QString elideTextMiddle(const QString &text, const QFont &font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideMiddle, width);
}

QString toolTipRichText(const QString &text)
{
    return QLatin1String("<html><head/><body><p><span style=\"font-size:8pt; color:#333333; "
                         "background-color:white\">")
        + text + QLatin1String("</span></p></body></html>");
}

QString plainToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // Markup of our own around the escaped text; "pre" keeps its lines and blanks as a plain tool
    // tip shows them.
    return QLatin1String("<p style=\"white-space:pre\">") + text.toHtmlEscaped()
        + QLatin1String("</p>");
}

QString toolTipStyleSheet()
{
    return QStringLiteral("QToolTip {background: white;color: #5C5C5C;font-size: 8pt;border: "
                          "0.5px solid #5C5C55;border-radius: 0px;}");
}

QString borderlessButtonStyleSheet()
{
    return QLatin1String("QPushButton { border: none; }\n") + toolTipStyleSheet();
}

QString escapeSingleQuotes(const QString &text)
{
    QString result = text;
    // replace() changes the string it is called on, hence the copy of the const argument. "it's"
    // becomes "it''s".
    return result.replace(QLatin1Char('\''), QLatin1String("''"));
}
