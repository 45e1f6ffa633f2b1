#pragma once

#include "media/intake/AVFileParseWorker.h"
#include "tools/compressor/AVCompressorItemSettingsDialog.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class AddFileDialog;
class AVCompressorListItemWidget;
class QButtonGroup;
class QDropEvent;

namespace Ui {
class AVCompressorPage;
}

// The compressor tool's page: files added in any way are parsed on a worker thread and become
// rows of its list; one compression setting (its size slider or its settings dialog) serves
// every idle row, and one button compresses or cancels every row. Its Finished tab shows the
// compressor's history.
class AVCompressorPage : public QWidget
{
    Q_OBJECT

public:
    explicit AVCompressorPage(QWidget *parent = nullptr);
    ~AVCompressorPage() override;

    AVCompressorItemSettingsDialog::CompressSetting compressSetting() const
    {
        return m_compressSetting;
    }

public slots:
    void removeItemFromList(QWidget *itemWidget);
    void updateUI();
    void onBtnConvertAllClicked();
    void doAddFileAsync(const QStringList &fileOrFolderList);
    void onItemConvertFinished(AVCompressorListItemWidget *item);
    bool hasRunningItem();
    bool isAllFinishedOrFailed();
    void onFileAdded(AVFileParseWorker::AVFileInfo avFileInfo);
    void onBtnAddFilesClicked();
    void onBtnAddFolderClicked();
    void onPopupMenuAddFile();
    void onBtnClearListClicked();
    void onBtnProcessingClicked();
    void onBtnFinishedClicked();
    void onBtnCompressSettingClicked();
    void onFileDropped(QDropEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initUI();
    void initConnections();
    void applyCompressSetting(const AVCompressorItemSettingsDialog::CompressSetting &setting);
    void onSliderValueChanged(int value);
    void onParseFinished(AVFileParseWorker *worker, const QStringList &unsupportedFileList,
        const QStringList &cantParseFileList);
    void clearFinishedList();
    void clearProcessingList();
    void showFinishedBadge(bool show);
    void onBtnChangeFolderClicked();
    void showOutputFolder(const QString &folder);

    std::unique_ptr<Ui::AVCompressorPage> m_ui;
    AddFileDialog *m_addFileDialog = nullptr;
    AVCompressorItemSettingsDialog::CompressSetting m_compressSetting;
    QButtonGroup *m_tabGroup = nullptr;
};
