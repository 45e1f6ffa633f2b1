#pragma once

#include "formats/AVOutputFormat.h"
#include "jobs/AbstractJob.h"
#include "media/intake/AVFileParseWorker.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

class AddFileDialog;
class AVConverterListWidgetItem;
class AVMergerListItemWidget;
class QButtonGroup;
class QDropEvent;

namespace Ui {
class AVMergerPage;
}

// The merger tool's page: the list of files to join, in order, and one button that joins the
// whole list into one file with one ffmpeg job. Its Finished tab shows the merge history.
class AVMergerPage : public QWidget
{
    Q_OBJECT

public:
    explicit AVMergerPage(QWidget *parent = nullptr);
    ~AVMergerPage() override;

    // Parses files and folders on a worker thread; each accepted video becomes a row.
    void doAddFileAsync(const QStringList &fileOrFolderList);
    void connectRowSignals(AVConverterListWidgetItem *item);
    void updateMoveButtons();
    void swapRows(AVMergerListItemWidget *first, AVMergerListItemWidget *second);
    void cancelMerge();

public slots:
    void updateUI();
    void onMergeStateChanged(int jobId, AbstractJob::JobState jobState);
    void onMergeProgressUpdated(int jobId, double progess);
    void onItemRemove(QWidget *itemWidget);
    void onItemMoveUp(AVMergerListItemWidget *itemWidget);
    void onItemMoveDown(AVMergerListItemWidget *itemWidget);
    void onBtnAddFilesClicked();
    void onBtnAddFolderClicked();
    void onPopupMenuAddFile();
    void onBtnClearListClicked();
    void onBtnProcessingClicked();
    void onBtnFinishedClicked();
    void onBtnSelectOutputFormatClicked();
    void onFileDropped(QDropEvent *event);
    void onOutputFormatChanged(AVOutputFormat fmt);
    void onBtnConvertAllClicked();
    void onFileAdded(AVFileParseWorker::AVFileInfo avFileInfo);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initUI();
    void initConnections();
    void onParseFinished(AVFileParseWorker *worker, const QStringList &unsupportedFileList,
        const QStringList &cantParseFileList);
    void clearFinishedList();
    void clearProcessingList();
    void showFinishedBadge(bool show);
    void onBtnChangeFolderClicked();
    void showOutputFolder(const QString &folder);
    void startMerge();
    void showMergeFailure();
    void removeListFile();
    QList<AVMergerListItemWidget *> rows() const;
    // The rows the running or last merge took; rows added during a merge are not among them.
    QList<AVMergerListItemWidget *> mergedRows() const;
    AVConverterListWidgetItem *itemOf(const QWidget *row) const;
    int indexOf(const QWidget *row) const;

    std::unique_ptr<Ui::AVMergerPage> m_ui;
    bool cancelledByUser = false;
    bool merging = false;
    int mergeJobId = -1;
    AVOutputFormat outputFormat;
    AddFileDialog *addFileDialog = nullptr;
    QButtonGroup *m_tabGroup = nullptr;
    QList<QPointer<AVMergerListItemWidget>> m_mergedRows;
    QString m_listFile;
    QString m_outputPath;
};
