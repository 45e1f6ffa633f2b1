#pragma once

#include "jobs/AbstractJob.h"
#include "tools/common/ToolPage.h"

#include <QList>
#include <QPointer>

class AVConverterListWidgetItem;
class AVMergerListItemWidget;

namespace Ui {
class AVMergerPage;
}

// The merger tool's page: the list of files to join, in order, and one button that joins the
// whole list into one file with one ffmpeg job. Its Finished tab shows the merge history.
class AVMergerPage : public ToolPage
{
    Q_OBJECT

public:
    explicit AVMergerPage(QWidget *parent = nullptr);
    ~AVMergerPage() override;

    void connectRowSignals(AVConverterListWidgetItem *item);
    void updateMoveButtons();
    void swapRows(AVMergerListItemWidget *first, AVMergerListItemWidget *second);
    void cancelMerge();

public slots:
    void onMergeStateChanged(int jobId, AbstractJob::JobState jobState);
    void onMergeProgressUpdated(int jobId, double progess);
    void onItemRemove(QWidget *itemWidget);
    void onItemMoveUp(AVMergerListItemWidget *itemWidget);
    void onItemMoveDown(AVMergerListItemWidget *itemWidget);
    void onBtnConvertAllClicked() override;

protected:
    QWidget *addRow(const AVFileParseWorker::AVFileInfo &fileInfo) override;
    void updateButtons(bool empty) override;
    void beforeClearingList() override;

private:
    void startMerge();
    // cause: why, when the user can set it right (jobFailureCause); 0 when not known.
    void showMergeFailure(int cause = 0);
    void removeListFile();
    QList<AVMergerListItemWidget *> rows() const;
    // The rows the running or last merge took; rows added during a merge are not among them.
    QList<AVMergerListItemWidget *> mergedRows() const;
    AVConverterListWidgetItem *itemOf(const QWidget *row) const;
    int indexOf(const QWidget *row) const;

    Ui::AVMergerPage *const m_ui;
    // The skeleton's texts as this page shows them, marked for extraction into its context.
    static const char *const kSkeletonTexts[];
    bool cancelledByUser = false;
    bool merging = false;
    int mergeJobId = -1;
    QList<QPointer<AVMergerListItemWidget>> m_mergedRows;
    QString m_listFile;
    QString m_outputPath;
};
