#pragma once

#include "tools/common/ToolPage.h"

class AVConverterListItemWidget;
class QListWidgetItem;

namespace Ui {
class AVTrimmerPage;
}

// The trimmer tool's page: files added in any way are parsed on a worker thread and become
// converter rows of type Trim, each keeping its source's container; the rows' trim dialogs set
// the ranges, and one button converts or cancels every row. The one file of an add opens its
// trim dialog at once unless a trim dialog is already open: then it waits as a row, like the other
// files, whose own buttons open their dialogs. Its Finished tab shows the trimmer's history.
class AVTrimmerPage : public ToolPage
{
    Q_OBJECT

public:
    explicit AVTrimmerPage(QWidget *parent = nullptr);

    void createItemWidget(QListWidgetItem *item);

public slots:
    void onApplyAllAudioCodec(
        const QString &codec, const QString &sampleRate, const QString &channel, bool bResetCodec);

protected:
    QWidget *addRow(const AVFileParseWorker::AVFileInfo &fileInfo) override;
    void addEnded(AddFileFailedDialog *failed, const QList<QPointer<QWidget>> &rows) override;

private:
    void openTrimDialog(AVConverterListItemWidget *row);

    Ui::AVTrimmerPage *const m_ui;
    // The skeleton's texts as this page shows them, marked for extraction into its context.
    static const char *const kSkeletonTexts[];
};
