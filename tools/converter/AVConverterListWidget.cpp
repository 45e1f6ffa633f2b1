#include "tools/converter/AVConverterListWidget.h"

#include "tools/converter/AVConverterListItemWidget.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"

AVConverterListWidget::AVConverterListWidget(QWidget *parent)
    : ToolListWidget(parent)
{
}

void AVConverterListWidget::setOutputFormatForAll(const AVOutputFormat &format)
{
    const int count = this->count();
    for (int i = 0; i < count; ++i) {
        QWidget *row = rowWidgetAt(i);
        if (auto *converterRow = qobject_cast<AVConverterListItemWidget *>(row)) {
            if (jobSettlesOutput(row))
                continue;
            const AbstractJob *job = jobOf(row);
            // A row takes the format itself, keeping its audio choice and showing both; a row
            // whose job failed no longer takes formats, so only its entry does.
            if (!job || job->jobState() != AbstractJob::Failed) {
                converterRow->onOutputFormatChanged(format);
                continue;
            }
        }
        if (auto *entry = dynamic_cast<AVConverterListWidgetItem *>(item(i)))
            entry->setOutputFormat(format);
    }
}

void AVConverterListWidget::applyAudioCodecToAll(
    const QString &codec, const QString &sampleRate, const QString &channel, bool bResetCodec)
{
    for (int i = 0; i < count(); ++i) {
        if (auto *row = qobject_cast<AVConverterListItemWidget *>(rowWidgetAt(i)))
            row->applyAudioCodec(codec, sampleRate, channel, bResetCodec);
    }
}

AbstractJob *AVConverterListWidget::loggedJobOf(const QWidget *row) const
{
    // The log is a diagnostic of the converter's own rows.
    return qobject_cast<const AVConverterListItemWidget *>(row) ? jobOf(row) : nullptr;
}
