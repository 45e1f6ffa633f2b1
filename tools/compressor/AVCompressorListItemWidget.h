#pragma once

#include "jobs/AbstractJob.h"
#include "tools/common/ToolRowWidget.h"
#include "tools/compressor/AVCompressorItemSettingsDialog.h"

#include <memory>

class AVConverterListWidgetItem;

namespace Ui {
class AVCompressorListItemWidget;
}

// One file of the compressor list: the source beside its expected result, its own compression
// settings, and the compression job it queues and follows. It never removes itself: it asks
// its page by signal.
class AVCompressorListItemWidget : public ToolRowWidget
{
    Q_OBJECT

public:
    explicit AVCompressorListItemWidget(QWidget *parent = nullptr);
    ~AVCompressorListItemWidget() override;

    void setListWidgetItem(AVConverterListWidgetItem *item);
    AVConverterListWidgetItem *listWidgetItem() const { return m_item; }
    // The list deletes the entry at once but the row only later; from here on the row must not
    // touch the entry.
    void releaseListWidgetItem() override { m_item = nullptr; }
    void setCompressSetting(const AVCompressorItemSettingsDialog::CompressSetting &setting);
    AVCompressorItemSettingsDialog::CompressSetting compressSetting() const
    {
        return m_compressSetting;
    }
    void updateStateView() override;
    void setHoverButtonsVisible(bool visible) override;
    void setOutputNameText(const QString &name);
    QString outputNameText() const { return m_outputName; }

signals:
    void sRemoveItem(AVCompressorListItemWidget *item);
    void sItemFinished(AVCompressorListItemWidget *item);
    void sListCompressSettingChanged(AVCompressorItemSettingsDialog::CompressSetting setting);

public slots:
    void onProgressUpdated(int jobId, double progress) override;
    void onJobStateChanged(int jobId, AbstractJob::JobState jobState) override;
    void onBtnCancelConvertClicked() override;
    void onBtnConvertClicked() override;
    void onBtnRemoveItemClicked() override;
    void onContactSupportTeamClicked() override;
    void onBtnCompressSettingsClicked();

protected:
    IConvertRecord *convertRecord() const override;
    void keepOutputName(const QString &name) override;
    void changeEvent(QEvent *event) override;

private:
    void takeSourceBitRates();
    void updateEstimatedSize();
    void sendEndEvents();
    qint64 sourceSize() const;

    std::unique_ptr<Ui::AVCompressorListItemWidget> m_ui;
    AVConverterListWidgetItem *m_item = nullptr;
    QWidget *m_progressOverlay = nullptr;
    AVCompressorItemSettingsDialog::CompressSetting m_compressSetting;
};
