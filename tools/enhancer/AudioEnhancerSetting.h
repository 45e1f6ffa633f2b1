#pragma once

#include "tools/enhancer/AudioEnhancerSettingBase.h"
#include "tools/enhancer/EnhancementRuns.h"
#include "widgets/FocusKeepingLock.h"

#include <QJsonObject>
#include <QPointer>

#include <functional>

class AudioEnhancementRun;
class CefViewWidget;
class LoadingWd;
class QButtonGroup;
class WaveformFeed;
class QSlider;
class QTime;
namespace Ui {
class audio_enhancer_setting;
}

// The enhancement dialog of one enhancer row: plays the source ("Original") or its enhanced
// result ("Enhanced") on the waveform page, lets the user pick Music or Voice and Auto Volume,
// stores the choice for the whole list on request and hands the enhanced file to the row
// ("Export"). Its runs denoise on worker threads; each run keeps its own mode, work name, wishes
// and hand-over flag to its end.
class AudioEnhancerSetting : public AudioEnhancerSettingBase
{
    Q_OBJECT

public:
    AudioEnhancerSetting(const QString &filePath, QWidget *parent);
    ~AudioEnhancerSetting() override;

    void setListItem(AVEnhancerListWidgetItem *item) override;
    void showSettings(int mode, bool autoVolume, bool rerun) override;
    // Shows the list-wide mode and Auto Volume (the stored setting).
    void loadSettings(bool rerun);
    void startEnhance(bool previewOnly, bool convertAll) override;
    int chosenMode() const override;
    bool chosenAutoVolume() const override;

    void initWebView();
    void setControlsEnabled(bool enabled);
    // Gives the page the file to play and its peaks (WaveformFeed); the page keeps its place.
    // lead: the share of the wait that went into making the file.
    void prepareAudio(const QString &path, double lead = 0);
    void togglePlay();
    void setEnhancedView(bool enhanced);
    // The loudness pass over the current mode's enhanced file: for the page while it is awaited
    // (preview), else for Export.
    void runAutoVolume(bool preview);
    // A run of the current mode makes its result anew, the files of the mode's work name gone:
    // for the page while it is awaited (preview), else for Export.
    void makeAnew(bool preview);
    // Loads the current mode's result into the page.
    void showResult();
    void sendToPage(const QJsonObject &message);

    // "HH:mm:ss"; empty from 24 hours on and for negative values.
    static QString timeText(qint64 seconds);

    // The work name of the latest run of a mode; empty while none ran.
    QString workPath(int mode) const;
    bool isPlaying() const { return m_playing; }
    qint64 position() const { return m_position; }
    qint64 duration() const { return m_duration; }
    CefViewWidget *webView() const { return m_webView; }
    LoadingWd *loadingOverlay() const { return m_loading; }
    QWidget *veil() const { return m_veil; }

public slots:
    void reject() override;
    void onFadeInSliderValueChanged(int value);
    void onFadeOutSliderValueChanged(int value);
    void onVolumeSliderValueChanged(int value);
    void onSnapToStep(QSlider *slider, int step);
    void onStartTimeChanged(QTime time);
    void onEndTimeChanged(QTime time);
    void onSave();
    void onChangedFile(bool enhanced);
    void onModeChanged(int mode);
    void onWebCall(QString data, int viewid, int pageid);
    void onWebFinished(bool ok);
    void onLoudnorChange(int checked);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void pauseAndClose();
    // "File" and the file's name, cut to the caption's room with the whole in its tool tip.
    void showTitle();
    // Paints a clicked control now, before the work it starts.
    static void showClicked(QWidget *control);
    // Runs work from the event loop, after what is waiting to be painted.
    void later(const std::function<void()> &work);
    void showLoading();
    // Pauses the page, shows the loading overlay and locks the controls until a result shows.
    void awaitResult();
    void hideLoading();
    // Shows how far the wait for a result has got: on the page, and on the spinner while it
    // stands in for the page.
    void showWaitShare();
    void startRun(AudioEnhancementRun *run, bool loudnessOnly);
    // A preview run of the awaited result has moved on: the page shows how far the wait is.
    void showRunProgress(const AudioEnhancementRun *run, bool loudnessOnly, int step, double done);
    void onRunFinished(AudioEnhancementRun *run, bool ok);

    Ui::audio_enhancer_setting *m_ui;
    QString m_filePath;
    AVEnhancerListWidgetItem *m_item = nullptr;
    CefViewWidget *m_webView = nullptr;
    WaveformFeed *m_feed = nullptr;
    QButtonGroup *m_buttonGroup = nullptr;
    int m_mode = 1;
    // The mode and Auto Volume shown when the dialog opened, which closing it without Export
    // goes back to.
    int m_openedMode = 1;
    bool m_openedAutoVolume = false;
    bool m_enhancedView = true;
    EnhancementRuns m_runs;
    // Whether the last run started was a preview: showing the dialog after a row's run starts
    // a preview of its own.
    bool m_previewStarted = false;
    bool m_playing = false;
    // Playing is wanted but the page was paused while a result is made: the next file given to
    // the page plays.
    bool m_resumeOnLoad = false;
    qint64 m_position = 0;
    qint64 m_duration = 0;
    QString m_totalTimeText;
    // The share of the wait that went into making the file whose peaks are being read.
    double m_peaksLead = 0;
    LoadingWd *m_loading = nullptr;
    QWidget *m_veil = nullptr;
    // The control that had the focus when the controls were locked; none for the chosen mode.
    FocusKeepingLock m_lock;
};
