#pragma once

#include "formats/AVOutputFormat.h"
#include "media/intake/AVFileParseWorker.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class AddFileDialog;
class AVConverterListItemWidget;
class QButtonGroup;
class QDropEvent;
class QListWidgetItem;

namespace Ui {
class AVTrimmerPage;
}

// The trimmer tool's page: files added in any way are parsed on a worker thread and become
// converter rows of type Trim, each keeping its source's container; the rows' trim dialogs set
// the ranges, and one button converts or cancels every row. The one file of an add opens its
// trim dialog at once unless a trim dialog is already open: then it waits as a row, like the other
// files, whose own buttons open their dialogs. Its Finished tab shows the trimmer's history.
class AVTrimmerPage : public QWidget
{
    Q_OBJECT

public:
    explicit AVTrimmerPage(QWidget *parent = nullptr);
    ~AVTrimmerPage() override;

    void doAddFileAsync(const QStringList &fileOrFolderList);
    void createItemWidget(QListWidgetItem *item);
    bool hasRunningItem();
    bool isAllFinishedOrFailed();

public slots:
    void removeItemFromList(QWidget *itemWidget);
    void onBtnConvertAllClicked();
    void onBtnAddFilesClicked();
    void onBtnAddFolderClicked();
    void onPopupMenuAddFile();
    void onBtnClearListClicked();
    void onBtnProcessingClicked();
    void onBtnFinishedClicked();
    void onBtnSelectOutputFormatClicked();
    void onFileDropped(QDropEvent *event);
    void onOutputFormatChanged(AVOutputFormat fmt);
    void onFileAdded(AVFileParseWorker::AVFileInfo avFileInfo);
    void onItemConvertFinished(AVConverterListItemWidget *item);
    void onApplyAllAudioCodec(
        const QString &codec, const QString &sampleRate, const QString &channel, bool bResetCodec);
    void updateUI();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initUI();
    void initConnections();
    AVConverterListItemWidget *addRow(const AVFileParseWorker::AVFileInfo &avFileInfo);
    void onParseFinished(AVFileParseWorker *worker, const QStringList &unsupportedFileList,
        const QStringList &cantParseFileList, AVConverterListItemWidget *onlyRow);
    void openTrimDialog(AVConverterListItemWidget *row);
    void clearFinishedList();
    void clearProcessingList();
    void showFinishedBadge(bool show);
    void onBtnChangeFolderClicked();
    void showOutputFolder(const QString &folder);

    std::unique_ptr<Ui::AVTrimmerPage> m_ui;
    AddFileDialog *m_addFileDialog = nullptr;
    QButtonGroup *m_tabGroup = nullptr;
};
