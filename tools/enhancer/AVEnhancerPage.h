#pragma once

#include "core/Database.h"
#include "formats/AVOutputFormat.h"
#include "media/intake/AVFileParseWorker.h"

#include <QWidget>

class AVEnhancerListItemWidget;
class AddFileDialog;
class QDropEvent;
namespace Ui {
class AVEnhancerPage;
}

// The audio enhancer page: takes audio files in (file dialog, folder dialog, drops), shows one
// row per file, exports all of them into the chosen format and folder, and shows the enhancer's
// history on its Finished tab.
class AVEnhancerPage : public QWidget
{
    Q_OBJECT

public:
    explicit AVEnhancerPage(QWidget *parent = nullptr);
    ~AVEnhancerPage() override;

    AVOutputFormat outputFormat() const { return m_outputFormat; }

signals:
    void sOutputFormatChanged(AVOutputFormat fmt);

public slots:
    void removeItemFromList(QWidget *itemWidget);
    void updateUI();
    void onBtnConvertAllClicked();
    void doAddFileAsync(QStringList fileOrFolderList, bool openAudioSetting = false);
    void onItemConvertFinished(AVEnhancerListItemWidget *item);
    bool hasRunningItem();
    bool isAllFinishedOrFailed();
    void onFileAdded(AVFileParseWorker::AVFileInfo avFileInfo);
    void onApplyAllAudioCodec(QString codec, QString sampleRate, QString channel, bool bResetCodec);
    void onOutputFormatSelected(int index);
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
    void onExportSetting();
    void selectFileForAudioSetting();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initUI();
    void initConnections();
    void onHistoryItemAdded(const Database::ConvertHistoryItem &item);
    void showFinishedBadge(bool show);
    void onBtnChangeFolderClicked();
    void onBtnHighSpeedClicked();
    void onAddFinished(const QStringList &unsupported, const QStringList &cantParse);

    Ui::AVEnhancerPage *m_ui;
    AVOutputFormat m_outputFormat;
    AddFileDialog *m_addFileDialog = nullptr;
};
