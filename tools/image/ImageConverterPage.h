#pragma once

#include "tools/image/ImageFileParseWorker.h"
#include "tools/image/ImageOutputFormat.h"

#include <QWidget>
#include <memory>

class AddFileDialog;
class ImageConverterListItemWidget;
class QDropEvent;

namespace Ui {
class ImageConverterPage;
}

// The image converter: images come in by file, folder or drop, get one output type for the
// whole list (or their own, row by row) and are converted into the output folder; the Finished
// tab shows the converter's history.
class ImageConverterPage : public QWidget
{
    Q_OBJECT

public:
    explicit ImageConverterPage(QWidget *parent = nullptr);
    ~ImageConverterPage() override;

    // Parses the files and folders on a thread of their own and lists every image accepted.
    void doAddFileAsync(const QStringList &fileOrFolderList);
    ImageOutputFormat currentOutputFormat() const { return m_outputFormat; }

public slots:
    void removeItemFromList(QWidget *itemWidget);
    void updateUI();
    void onBtnConvertAllClicked();
    void onItemConvertFinished(ImageConverterListItemWidget *item);
    bool hasRunningItem();
    bool isAllFinishedOrFailed();
    void onBtnAddFilesClicked();
    void onBtnAddFolderClicked();
    void onPopupMenuAddFile();
    void onBtnClearListClicked();
    void onBtnProcessingClicked();
    void onBtnFinishedClicked();
    void onBtnSelectOutputFormatClicked();
    void onFileDropped(QDropEvent *event);
    void onImageOutputFormatChanged(ImageOutputFormat fmt);
    void onOutputFormatSelected(int index);
    void onFileAdded(ImageFileParseWorker::ImageFileInfo fileInfo);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initUI();
    void initConnections();
    void initData();
    void showProcessingPage();
    void showFinishedPage();
    void onChangeFolderClicked();
    void onAddFinished(
        QObject *worker, const QStringList &unsupported, const QStringList &cantParse);
    void showFinishedBadge(bool show);

    std::unique_ptr<Ui::ImageConverterPage> m_ui;
    ImageOutputFormat m_outputFormat;
    AddFileDialog *m_addFileDialog = nullptr;
    bool m_followsJobs = false;
};
