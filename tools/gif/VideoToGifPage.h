#pragma once

#include "formats/AVOutputFormat.h"
#include "media/intake/AVFileParseWorker.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class AddFileDialog;
class AVConverterListWidgetItem;
class QButtonGroup;
class QDropEvent;

namespace Ui {
class VideoToGifPage;
}

// The video-to-GIF tool's page: each added video becomes a row that turns it into a looping
// GIF of its own; one button converts or cancels them all. Its Finished tab shows the GIF
// history. Whether it converts is read from the rows' jobs, never stored.
class VideoToGifPage : public QWidget
{
    Q_OBJECT

public:
    explicit VideoToGifPage(QWidget *parent = nullptr);
    ~VideoToGifPage() override;

    void updateUI();
    void addListItem(AVConverterListWidgetItem *item);
    // Parses files and folders on a worker thread; each accepted video becomes a row.
    void doAddFileAsync(const QStringList &fileOrFolderList);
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
    void onFileDropped(QDropEvent *event);
    void onOutputFormatChanged(AVOutputFormat fmt);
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

    std::unique_ptr<Ui::VideoToGifPage> ui;
    AddFileDialog *addFileDialog = nullptr;
    int addedFileCount = 0;
    QButtonGroup *m_tabGroup = nullptr;
};
