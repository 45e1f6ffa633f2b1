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
    const qint64 seconds = ms / 1000;
    if (ms >= 1 && seconds == 0)
        return 1;
    return seconds;
}

QString AVCutInfo::audioDurationText() const
{
    return formatHms(qMax<qint64>(0, qint64(audioEdit.end - audioEdit.start)));
}
