/*
 * Turns the recorded range and crop into lengths and text without changing the record.
 */
#include "jobs/AVCutInfo.h"

#include "core/TextUtils.h"

AVCutInfo::AVCutInfo()
{
    // Signals between dialogs, rows and pages carry the record across queued connections.
    static const int typeId = qRegisterMetaType<AVCutInfo>("AVCutInfo");
    Q_UNUSED(typeId)
}

qint64 AVCutInfo::durationSeconds() const
{
    const qint64 ms = parseTimeToMs(endTime) - parseTimeToMs(startTime);
    // The division drops the fraction: 2999 ms gives 2, while 400 ms gives 0 and is raised to 1
    // below. A reversed range stays at 0 or less.
    const qint64 seconds = ms / 1000;
    if (ms >= 1 && seconds == 0)
        return 1;
    return seconds;
}

QString AVCutInfo::audioDurationText() const
{
    // From 1.5 to 4.2 the cast cuts 2.7 down to 2; an end before the start counts as 0.
    return formatHms(qMax<qint64>(0, qint64(audioEdit.end - audioEdit.start)));
}

QString AVCutInfo::durationText() const
{
    return formatHms(durationSeconds());
}

QString AVCutInfo::cropSizeText() const
{
    // Each side falls back alone: width 0 and height 300 on a 1920 by 1080 source give "1920*300".
    return QStringLiteral("%1*%2")
        .arg(width == 0 ? sourceVideoWidth : width)
        .arg(height == 0 ? sourceVideoHeight : height);
}

QString AVCutInfo::toString() const
{
    return QStringLiteral("x: %1, y: %2, width: %3, height: %4, source video width: %5, source "
                          "video height: %6, start time: %7, end time: %8")
        .arg(x)
        .arg(y)
        .arg(width)
        .arg(height)
        .arg(sourceVideoWidth)
        .arg(sourceVideoHeight)
        .arg(startTime, endTime);
}
