#pragma once

#include "jobs/AbstractJob.h"
#include "tools/compressor/AVCompressorItemSettingsDialog.h"
#include "tools/converter/AVToolRowWidget.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"

#include <memory>

namespace Ui {
class AVCompressorListItemWidget;
}

// One file of the compressor list: the source beside its expected result, its own compression
// settings, and the compression job it queues and follows. It never removes itself: it asks
// its page by signal.
class AVCompressorListItemWidget : public AVEntryRowWidget<AVConverterListWidgetItem>
{
    Q_OBJECT

public:
    explicit AVCompressorListItemWidget(QWidget *parent = nullptr);
    ~AVCompressorListItemWidget() override;

    void setListWidgetItem(AVConverterListWidgetItem *item);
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
    void sListCompressSettingChanged(AVCompressorItemSettingsDialog::CompressSetting setting);

public slots:
    void onJobStateChanged(int jobId, AbstractJob::JobState jobState) override;
    void onBtnCancelConvertClicked() override;
    void onBtnConvertClicked() override;
    void onBtnRemoveItemClicked() override;
    void onContactSupportTeamClicked() override;
    void onBtnCompressSettingsClicked();

protected:
    void retranslate() override;

private:
    void takeSourceBitRates();
    // The output's audio as the compression will write it; a film's row shows its size instead.
    void showOutputAudio();
    void updateEstimatedSize();
    qint64 sourceSize() const;

    std::unique_ptr<Ui::AVCompressorListItemWidget> m_ui;
    QWidget *m_progressOverlay = nullptr;
    AVCompressorItemSettingsDialog::CompressSetting m_compressSetting;
};
