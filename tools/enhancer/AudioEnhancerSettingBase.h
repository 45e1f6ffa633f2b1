#pragma once

#include "jobs/AVCutInfo.h"
#include "widgets/BaseDialog.h"

#include <functional>

class AVEnhancerListWidgetItem;
class AudioEnhancementRun;

// What an enhancer row asks of its enhancement dialog, which it makes when the user opens it:
// preview and settings, and the dialog's own Export, whose run hands the enhanced file back.
// Export closes the dialog accepted; Cancel, the close button and Esc close it rejected. The
// real dialog shows the waveform page; a row's tests put a lighter stand-in here through
// setFactory().
class AudioEnhancerSettingBase : public BaseDialog
{
    Q_OBJECT

public:
    using Factory
        = std::function<AudioEnhancerSettingBase *(const QString &filePath, QWidget *parent)>;

    // A new dialog for the source at filePath: the real one, or what an installed factory makes.
    static AudioEnhancerSettingBase *create(const QString &filePath, QWidget *parent);
    // Replaces the factory for every later create(); an empty one restores the default.
    static void setFactory(const Factory &factory);

    virtual void setListItem(AVEnhancerListWidgetItem *item) = 0;
    // Shows the mode (AudioEnhancementRun::Mode) and Auto Volume chosen, as the row holds them;
    // rerun also shows that mode's result. Closed without Export, the dialog goes back to what
    // it showed when it opened.
    virtual void showSettings(int mode, bool autoVolume, bool rerun) = 0;
    // Starts a run of the chosen mode. Unless previewOnly, its end hands the file over by
    // sCommitConverter, or reports sExportFailed.
    virtual void startEnhance(bool previewOnly, bool convertAll) = 0;
    // The mode (AudioEnhancementRun::Mode) and Auto Volume the dialog shows chosen.
    virtual int chosenMode() const = 0;
    virtual bool chosenAutoVolume() const = 0;
    // The row's word on whether an export of its file is under way: while it is, the dialog's
    // own Export starts nothing and hands nothing over.
    void setExportBusyCheck(const std::function<bool()> &check) { m_exportBusy = check; }
    // Abandons the previews still being made, their files with them. A closed dialog that stays
    // for its row's export shows nothing, and its previews would only take cores from the export.
    void stopPreviews();

signals:
    void sLoadFinish();
    void videoCutInfoChanged(AVCutInfo trimInfo);
    void sPcmFinished();
    void sCommitConverter(QString path);
    void sUpdateAllSetting();
    void sEnhancerFinish(bool suc);
    // A run that was to hand its file to the row ended without one; reason says why, and cause
    // names it when the user can set it right (AudioEnhancementRun::failureCause).
    void sExportFailed(QString reason, int cause);
    // A run that is to hand its file to the row has started.
    void sExportStarted();
    // A run that is to hand its file to the row has moved on: fraction (0 to 1) of its step
    // (EnhancementProgress::Step) is done; mode and levelling are the run's.
    void sExportProgress(int mode, bool levelling, int step, double fraction);
    // That run's denoise waits for a core other runs hold, until its next denoise progress.
    void sExportCoreAwaited();

protected:
    explicit AudioEnhancerSettingBase(QWidget *parent);
    // Announces a run that hands its file to the row, and relays its progress.
    void followExport(AudioEnhancementRun *run);
    bool exportUnderWay() const { return m_exportBusy && m_exportBusy(); }

private:
    static Factory &factory();

    std::function<bool()> m_exportBusy;
};
