#pragma once

#include "formats/IOutputFormatChangable.h"
#include "jobs/AVCutInfo.h"
#include "jobs/AbstractJob.h"
#include "tools/converter/AVToolRowWidget.h"

#include <QPointer>

#include <memory>

class AVConverterListWidgetItem;
class AudioSettingDlg;
class IAudioTrimmerPage;
class QLabel;

namespace Ui {
class AVConverterListItemWidget;
}

// One file of the converter and trimmer lists: shows its list item, converts it through the job
// manager and follows that job, and hands the file to the format chooser, the trim dialogs and
// the audio settings. It never removes itself: it asks its page by signal.
class AVConverterListItemWidget : public AVToolRowWidget, public IOutputFormatChangable
{
    Q_OBJECT
    Q_INTERFACES(IOutputFormatChangable)

public:
    explicit AVConverterListItemWidget(QWidget *parent = nullptr);
    ~AVConverterListItemWidget() override;

    void setListWidgetItem(AVConverterListWidgetItem *item) override;
    void updateStateView() override;
    void setCutButtonToolTip(const QString &toolTip);
    void setOutputNameText(const QString &name);
    QString outputNameText() const { return m_outputName; }

    // Audio track and settings.
    void openAudioSetting();
    // List-wide settings, taken only by an idle or stopped row whose container carries the codec.
    void applyAudioCodec(
        const QString &codec, const QString &sampleRate, const QString &channel, bool bResetCodec);
    void setAudioParams(AVOutputFormat fmt, const QString &codec, const QString &sampleRate,
        const QString &channel, bool bResetCodec);

    void onOutputFormatChanged(const AVOutputFormat &format) override;

signals:
    void sApplyAllAudioCodec(QString codec, QString sampleRate, QString channel, bool bResetCodec);

public slots:
    void onJobStateChanged(int jobId, AbstractJob::JobState jobState) override;
    void onBtnCancelConvertClicked() override;
    void onBtnConvertClicked() override;
    void onBtnRemoveItemClicked() override;
    void onContactSupportTeamClicked() override;
    void onBtnOutputFormatClicked();
    void onBtnCutClicked();
    void onVideoCutInfoChanged(AVCutInfo trimInfo);
    void onBtnAudioClicked();
    void onOpenOutputFile();

protected:
    void changeEvent(QEvent *event) override;

private:
    void onAudioTrimInfoChanged(const AVCutInfo &trimInfo);
    void showTrimResult(const AVCutInfo &trimInfo, const QString &durationText);
    void setAudioButtonText(const QString &text, const QString &toolTip);
    // What the output's audio will be, or "No Audio" when the output drops it.
    void showOutputAudioText();
    void setHoverButtonsVisible(bool hovered) override;
    void showMediaPictures();
    void keepSourceAudioTrack();
    void dropAudioTrack();

    std::unique_ptr<Ui::AVConverterListItemWidget> m_ui;
    // Why the last conversion could not run, as the argument builder said; empty otherwise.
    QString m_failureReason;
    QWidget *m_progressOverlay = nullptr;
    AudioSettingDlg *m_audioSettingDlg = nullptr;
    QPointer<IAudioTrimmerPage> m_audioTrimmerPage;
    QLabel *m_audioArrow = nullptr;
    QString m_codec;
    QString m_sampleRate;
    QString m_channel;
};
