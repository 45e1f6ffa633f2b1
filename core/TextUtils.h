#pragma once

#include <QFont>
#include <QString>
#include <QtGlobal>

// Texts shown for sizes, durations and time stamps; all locale-neutral ("." as decimal point,
// no digit grouping).
QString formatFileSize(qint64 size, bool dashWhenEmpty = false);
QString formatDuration(int seconds);
QString formatHms(qint64 seconds);
QString formatHmsMs(qint64 milliseconds);
// "h:m:s.fff" (any number of colon-separated fields) to milliseconds, rounded to the nearest one.
qint64 parseTimeToMs(const QString &text);
qint64 parseHmsToSeconds(const QString &text);

QString elideTextRight(const QString &text, const QFont &font, int width);
QString elideTextMiddle(const QString &text, const QFont &font, int width);

QString toolTipRichText(const QString &text);
// A tool tip that shows text as it is, also where Qt would read it as markup: a file name or a
// note may hold "<b>" or "<img ...>".
QString plainToolTip(const QString &text);
QString toolTipStyleSheet();
QString borderlessButtonStyleSheet();

QString escapeSingleQuotes(const QString &text);
