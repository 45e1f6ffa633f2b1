#pragma once

#include "formats/IOutputFormatChangable.h"
#include "jobs/AVCutInfo.h"
#include "jobs/AbstractJob.h"
#include "tools/common/ToolRowWidget.h"
#include "tools/enhancer/EnhancementProgress.h"

#include <QPointer>
#include <QStringList>

class AVEnhancerListWidgetItem;
class AudioEnhancementRun;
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
// An export runs in two steps: a run in the row's enhancement settings denoises the file (or the
// enhancement dialog's Export hands over the file it made), then the row queues one ffmpeg job
// into the output format. The row keeps its settings as data; the dialog, with its waveform
// page, exists only from the moment the user opens it until it is closed and its runs ended.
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
    // The enhancement dialog, made on this call when the row has none.
    AudioEnhancerSettingBase *enhancerSetting();
    // The dialog if the row has one now; null while it is not open or finishing its runs.
    AudioEnhancerSettingBase *openEnhancerSetting() const;
    // The row's enhancement settings: the mode (AudioEnhancementRun::Mode) and Auto Volume.
    int enhancementMode() const { return m_mode; }
    bool autoVolume() const { return m_autoVolume; }
    void setOutputNameText(const QString &name);
    QString outputNameText() const { return m_outputName; }
    // The row model is being deleted: the row lets go of it and of everything that uses it.
    void itemDestroyed();

signals:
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
    void onRunFinished(AudioEnhancementRun *run, bool ok);
    // The dialog has been closed: the row takes over its settings, and the dialog goes once its
    // runs have ended.
    void onEnhancerSettingClosed();
    void releaseEnhancerSetting();
    // Stops the row's own run and removes the files its runs made.
    void dropRuns();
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

    Ui::AVEnhancerListItemWidget *m_ui;
    AVEnhancerListWidgetItem *m_item = nullptr;
    QWidget *m_progressOverlay = nullptr;
    AudioSettingDlg *m_audioSettingDlg = nullptr;
    QPointer<AudioEnhancerSettingBase> m_enhancerSetting;
    int m_mode = 1;
    bool m_autoVolume = false;
    QPointer<AudioEnhancementRun> m_run;
    QStringList m_workPaths;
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
