/*
 * Estimates a compressed file's size; the text form formats the numeric result, so the two cannot
 * disagree.
 */
#include "jobs/CompressSetting.h"

#include "core/TextUtils.h"

qint64 estimatedCompressedSize(qint64 sourceBytes, double sizeRatio)
{
    return qint64(double(sourceBytes) * sizeRatio);
}

QString estimatedCompressedSizeText(qint64 sourceBytes, double sizeRatio)
{
    return formatFileSize(estimatedCompressedSize(sourceBytes, sizeRatio));
}
