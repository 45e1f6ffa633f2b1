#pragma once

#include "formats/IOutputFormatChangable.h"
#include "jobs/AVCutInfo.h"
#include "jobs/AbstractJob.h"
#include "tools/common/ToolRowWidget.h"
#include "tools/enhancer/EnhancementProgress.h"

#include <QPointer>

class AVEnhancerListWidgetItem;
class AudioEnhancerSettingBase;
class AudioSettingDlg;
class PictureLabel;
class QLabel;
namespace Ui {
class AVEnhancerListItemWidget;
}

// The visible row of one file in the audio enhancer list: the source's and the output's facts,
// rename, audio settings, the enhancement dialog, and the export of this one file with its
// progress and end state.
//
// An export runs in two steps: the enhancement dialog denoises the file and hands the WAV back
// (sCommitConverter), then the row queues one ffmpeg job into the output format.
class AVEnhancerListItemWidget : public ToolRowWidget, public IOutputFormatChangable
{
    Q_OBJECT
    Q_INTERFACES(IOutputFormatChangable)

public:
    explicit AVEnhancerListItemWidget(QWidget *parent);
    ~AVEnhancerListItemWidget() override;

    void setListWidgetItem(AVEnhancerListWidgetItem *item);
    AVEnhancerListWidgetItem *listWidgetItem() const { return m_item; }
    void updateStateView() override;
    void setCutButtonToolTip(const QString &toolTip);
    void onOutputFormatChanged(const AVOutputFormat &format) override;
    void applyAudioCodec(
        const QString &codec, const QString &sampleRate, const QString &channel, bool bResetCodec);
    void openAudioSetting();
    void reloadEnhancerSetting();
    int rowState() const { return m_state; }
    // From the start of an export until it commits its file, fails or is cancelled, and while
    // its final job waits or runs.
    bool isBusy() const;
    // Why the last export failed; empty unless the row shows the failed look.
    QString failureReason() const { return m_failureReason; }
    AudioEnhancerSettingBase *enhancerSetting();
    void setOutputNameText(const QString &name);
    QString outputNameText() const { return m_outputName; }
    // The row model is being deleted: the row lets go of it and of everything that uses it.
    void itemDestroyed();

    // Analytics buckets of a finished or failed export: its run time and its source's size
    // (AVEnhancerListItemEvents.cpp).
    static QString elapsedBucket(qint64 seconds);
    static QString sourceSizeBucket(qint64 bytes);

signals:
    void sRemoveItem(AVEnhancerListItemWidget *item);
    void sItemFinished(AVEnhancerListItemWidget *item);
    void sApplyAllAudioCodec(QString codec, QString sampleRate, QString channel, bool bResetCodec);
    void sUpdateAllSetting();
    void sEnhancerFinish(bool suc);
    void sCancelConvert();
    // An export of this row has started (from the row or from its dialog).
    void sExportStarted();

public slots:
    void onProgressUpdated(int jobId, double progress) override;
    void onJobStateChanged(int jobId, AbstractJob::JobState jobState) override;
    void onBtnCancelConvertClicked() override;
    // An export of this row alone.
    void onBtnConvertClicked() override;
    // converAll: the export is one of a Convert All.
    void onBtnConvertClicked(bool converAll);
    void onBtnRemoveItemClicked() override;
    void onContactSupportTeamClicked() override;
    // Opens the enhancement dialog on the source.
    void onBtnPlayVideoClicked() override;
    void onBtnOutputFormatClicked();
    void onBtnCutClicked();
    void onVideoCutInfoChanged(AVCutInfo trimInfo);
    void onCommitConverter(QString path);
    void onBtnAudioClicked();
    void onOpenOutputFile();

protected:
    IConvertRecord *convertRecord() const override;
    void keepOutputName(const QString &name) override;
    void changeEvent(QEvent *event) override;

private:
    void startConversion();
    void onExportFailed(const QString &reason);
    void onExportProgress(int mode, bool levelling, int step, double done);
    void onExportStarted();
    // The busy look of an export that has just started.
    void showExportStarted();
    // The export's one percentage, or "Waiting" while nothing of it has started. It and the
    // other progress functions are in AVEnhancerListItemProgress.cpp.
    void showProgress();
    void setAudioParams(AVOutputFormat format, const QString &codec, const QString &sampleRate,
        const QString &channel, bool differs);
    void showAudioText(const QString &text, const QString &toolTip);
    // What the output's audio will be, or "No Audio" when the output drops it.
    void showOutputAudioText();
    void setHoverButtonsVisible(bool hovered) override;
    void setProgressText(const QString &text);
    void setFileTypePicture(PictureLabel *label, bool video);
    void sendJobEndEvents(int jobId);

    Ui::AVEnhancerListItemWidget *m_ui;
    AVEnhancerListWidgetItem *m_item = nullptr;
    QWidget *m_progressOverlay = nullptr;
    AudioSettingDlg *m_audioSettingDlg = nullptr;
    QPointer<AudioEnhancerSettingBase> m_enhancerSetting;
    QLabel *m_arrow = nullptr;
    QString m_codec;
    QString m_sampleRate;
    QString m_channelLabel;
    QString m_audioText;
    QString m_progressText;
    bool m_enhancing = false;
    QString m_failureReason;
    EnhancementProgress m_progress;
};
