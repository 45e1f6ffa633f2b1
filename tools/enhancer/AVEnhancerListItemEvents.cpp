// The analytics of a row's finished or failed export.
#include "tools/enhancer/AVEnhancerListItemWidget.h"

#include "core/GAnalytics.h"
#include "jobs/JobManager.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"

#include <QFileInfo>

// Sends up to two analytics events for a job: its elapsed time, skipped when JobManager has no
// such job, and its source's size, each reduced to a coarse bucket name.
void AVEnhancerListItemWidget::sendJobEndEvents(int jobId)
{
    GAnalytics *analytics = GAnalytics::instance();
    if (const AbstractJob *job = JobManager::instance()->job(jobId))
        analytics->sendEvent(elapsedBucket(job->elapsedTimer().elapsed() / 1000));
    // With no item, or a source file that is gone, the size is 0 and still counts in the smallest
    // bucket.
    const qint64 sourceSize = m_item ? QFileInfo(m_item->filePath()).size() : 0;
    analytics->sendEvent(sourceSizeBucket(sourceSize));
}

QString AVEnhancerListItemWidget::elapsedBucket(qint64 seconds)
{
    // Upper bounds are exclusive: 4 seconds lands here, 5 in the next bucket.
    if (seconds < 5)
        return QStringLiteral("Converter_count_1_5");
    if (seconds < 10)
        return QStringLiteral("Converter_count_5_10");
    if (seconds < 50)
        return QStringLiteral("Converter_count_10_50");
    if (seconds < 100)
        return QStringLiteral("Converter_count_50_100");
    return QStringLiteral("Converter_count_100_more");
}

QString AVEnhancerListItemWidget::sourceSizeBucket(qint64 bytes)
{
    // Rounds down: one byte short of 60 MiB gives 59, still the first bucket.
    const qint64 mebibytes = bytes / 1048576;
    if (mebibytes < 60)
        return QStringLiteral("converter_file_duration_1_60");
    if (mebibytes < 600)
        return QStringLiteral("converter_file_duration_60_600");
    if (mebibytes < 1800)
        return QStringLiteral("converter_file_duration_600_1800");
    return QStringLiteral("converter_file_duration_1800_more");
}
