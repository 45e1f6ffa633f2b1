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

namespace Ui {
class AVConverterPage;
}

// The converter tool's page: files added in any way are parsed on a worker thread and become
// rows of its list; one output format and one output folder serve the whole list, and one
// button converts or cancels every row. Its Finished tab shows the converter's history.
class AVConverterPage : public QWidget
{
    Q_OBJECT

public:
    explicit AVConverterPage(QWidget *parent = nullptr);
    ~AVConverterPage() override;

    // The home page's converter card: one file, whose row opens its audio settings once it
    // exists.
    void selectFileForAudioSetting();

public slots:
    void removeItemFromList(QWidget *itemWidget);
    void updateUI();
    void onBtnConvertAllClicked();
    void doAddFileAsync(const QStringList &fileOrFolderList, bool openAudioSetting = false);
    void onItemConvertFinished(AVConverterListItemWidget *item);
    bool hasRunningItem();
    bool isAllFinishedOrFailed();
    void onFileAdded(AVFileParseWorker::AVFileInfo avFileInfo);
    void onApplyAllAudioCodec(
        const QString &codec, const QString &sampleRate, const QString &channel, bool bResetCodec);
    void onBtnAddFilesClicked();
    void onBtnAddFolderClicked();
    void onPopupMenuAddFile();
    void onBtnClearListClicked();
    void onBtnProcessingClicked();
    void onBtnFinishedClicked();
    void onBtnSelectOutputFormatClicked();
    void onFileDropped(QDropEvent *event);
    void onOutputFormatChanged(AVOutputFormat fmt);
    void onUpdateHighSpeedButtonIcon();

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
    void onBtnHighSpeedClicked();
    void showOutputFolder(const QString &folder);

    std::unique_ptr<Ui::AVConverterPage> m_ui;
    AVOutputFormat m_outputFormat;
    AddFileDialog *m_addFileDialog = nullptr;
    QButtonGroup *m_tabGroup = nullptr;
};
