#pragma once

#include "formats/IOutputFormatChangable.h"
#include "jobs/AVCutInfo.h"
#include "jobs/AbstractJob.h"
#include "tools/converter/AVToolRowWidget.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"
#include "tools/enhancer/EnhancementProgress.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QStringList>
#include <QVector>

#include <functional>

class AudioEnhancementRun;
class QTimer;
class AudioEnhancerSettingBase;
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
// page, exists only from the moment the user opens it until it is closed and nothing reads or
// makes a file it handed over.
// A row made in its list's viewport makes its own widgets only when it first comes into view,
// and shows then what it was told until that moment.
class AVEnhancerListItemWidget : public AVEntryRowWidget<AVEnhancerListWidgetItem>,
                                 public IOutputFormatChangable
{
    Q_OBJECT
    Q_INTERFACES(IOutputFormatChangable)

public:
    // How long after it is asked for the row opens its dialog, the asking click handled.
    static constexpr int kDialogDelayMs = 100;

    explicit AVEnhancerListItemWidget(QWidget *parent);
    ~AVEnhancerListItemWidget() override;

    void setListWidgetItem(AVEnhancerListWidgetItem *item);
    void updateStateView() override;
    void onOutputFormatChanged(const AVOutputFormat &format) override { takeOutputFormat(format); }
    void reloadEnhancerSetting();
    int rowState() const { return m_state; }
    // From the start of an export until it commits its file, fails or is cancelled, and while
    // its final job waits or runs.
    bool isBusy() const;
    // Why the last export failed; empty unless the row shows the failed look.
    QString failureReason() const { return m_failureReason; }
    // What the finished export found of its source, when it could not be read whole: the row
    // then stays in its list, saying so.
    QString sourceDamage() const;
    // The enhancement dialog, made on this call when the row has none.
    AudioEnhancerSettingBase *enhancerSetting();
    // The dialog if the row has one now; null while it is not open or finishing its runs.
    AudioEnhancerSettingBase *openEnhancerSetting() const;
    // The row's enhancement settings: the mode (AudioEnhancementRun::Mode) and Auto Volume.
    int enhancementMode() const { return m_mode; }
    bool autoVolume() const { return m_autoVolume; }
    // The row model is being deleted: the row lets go of it and of everything that uses it.
    void itemDestroyed();

signals:
    void sUpdateAllSetting();
    void sEnhancerFinish(bool suc);
    // An export of this row has started (from the row or from its dialog).
    void sExportStarted();

public slots:
    void onJobStateChanged(int jobId, AbstractJob::JobState jobState) override;
    void onProgressUpdated(int jobId, double progress) override;
    void onBtnCancelConvertClicked() override;
    // An export of this row alone.
    void onBtnConvertClicked() override;
    void onContactSupportTeamClicked() override;
    // Opens the enhancement dialog on the source.
    void onBtnPlayVideoClicked() override;
    void onBtnOutputFormatClicked();
    void onVideoCutInfoChanged(AVCutInfo trimInfo);
    void onCommitConverter(QString path);

protected:
    QString outputAudioText() const override;
    QString outputAudioToolTip() const override { return outputAudioText(); }
    WrittenAudio writtenAudio(const AVOutputFormat &format) const override;
    void takeJobFailure() override;
    void retranslate() override;
    void prepareFirstShow() override;

private:
    void makeForm();
    // The panels and progress of the row's state, and the busy look of an export under way.
    void showStateLook();
    void showExportLook();
    // The failed look's words: the cause when the user can set it right, else the support link.
    void showFailureText();
    // The export's run, once the row's facts are of the file there now.
    void startExportRun();
    void startConversion();
    void onRunFinished(AudioEnhancementRun *run, bool ok);
    // Whether the row's own run is under way with the export's encoder reading it as it goes:
    // the run's progress then stands for the encode's too.
    bool encoderFollowsRun() const;
    // The dialog has been closed (result: QDialog::DialogCode): by Export the row takes over
    // its settings; in every case the dialog is released.
    void onEnhancerSettingClosed(int result);
    // The dialog goes once closed, unless a job or a run of it still reads or makes a file it
    // handed over; its previews stop in any case.
    void releaseEnhancerSetting();
    // A file the dialog handed over: the row exports it.
    void onSettingCommit(const QString &path);
    // While the row's final job waits or runs.
    bool jobUnderWay() const { return jobUnderWay(m_jobId); }
    static bool jobUnderWay(int jobId);
    // Stops the row's own run and removes the files its runs made.
    void dropRuns();
    // Runs then once the row's facts are of the file under the source's name: at once when it
    // still holds the content they were read from, or when there is none (whatever needs it
    // says it is gone), else once it has been read again, off the window's thread. A file that
    // cannot be read again keeps the facts the row had, and is not read again until its content
    // changes once more. It and its two helpers are in AVEnhancerListItemSource.cpp.
    void whenSourceKnown(const std::function<void()> &then);
    void onSourceRead();
    // What waits for the source's facts will not be wanted any more.
    void dropSourceReading();
    void showEnhancerSetting();
    // cause: why, when the user can set it right (jobFailureCause); 0 when not known.
    void onExportFailed(const QString &reason, int cause);
    void onExportProgress(int mode, bool levelling, int step, double done);
    // The export's denoise waits for a core that other rows' runs hold.
    void onExportCoreAwaited();
    void onExportStarted();
    // The busy look of an export that has just started.
    void showExportStarted();
    // The export's one percentage, or "Waiting" while nothing of it has started. It and the
    // other progress functions are in AVEnhancerListItemProgress.cpp.
    void showProgress();
    void setProgressText(const QString &text);
    // While the export runs, the figure is looked at again every tenth of a second, so that
    // it moves on while nothing reports (EnhancementProgress::shownAt).
    void keepPace();

    Ui::AVEnhancerListItemWidget *m_ui = nullptr;
    QWidget *m_progressOverlay = nullptr;
    QTimer *m_paceTimer = nullptr;
    QPointer<AudioEnhancerSettingBase> m_enhancerSetting;
    // The final job started on a file the dialog handed over; -1 while there is none.
    int m_settingJobId = -1;
    // The reading of a source found replaced, and what waits for it.
    QPointer<QFutureWatcher<SourceFacts>> m_sourceReading;
    QVector<std::function<void()>> m_afterSourceRead;
    // The source as it was when it last could not be read; not known while every reading did.
    platform::FileIdentity m_unreadableSource;
    int m_mode = 1;
    bool m_autoVolume = false;
    QPointer<AudioEnhancementRun> m_run;
    QStringList m_workPaths;
    QString m_progressText;
    bool m_enhancing = false;
    EnhancementProgress m_progress;
    // The denoise waits for a core: the row says "Waiting" until the denoise reports.
    bool m_coreAwaited = false;
    // The base's texts, listed for extraction into this row's context.
    static const char *const kSharedTexts[];
};
