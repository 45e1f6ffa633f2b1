/*
 * Makes the enhancement dialog, relays the signals of its export runs to the row and drops
 * unfinished previews. A run is passed to followExport() to have its progress sent on with its own
 * mode and levelling.
 */
#include "tools/enhancer/AudioEnhancerSettingBase.h"

#include "tools/enhancer/AudioEnhancementRun.h"
#include "tools/enhancer/AudioEnhancerSetting.h"

AudioEnhancerSettingBase::AudioEnhancerSettingBase(QWidget *parent)
    : BaseDialog(parent, true)
{
}

void AudioEnhancerSettingBase::followExport(AudioEnhancementRun *run)
{
    connect(run, &AudioEnhancementRun::sProgress, this, [this, run](int step, double fraction) {
        emit sExportProgress(run->mode(), run->autoVolume(), step, fraction);
    });
    connect(run, &AudioEnhancementRun::sCoreAwaited, this,
        &AudioEnhancerSettingBase::sExportCoreAwaited);
    // Announced after both connections stand, so nothing a listener sets off in the run goes
    // unrelayed.
    emit sExportStarted();
}

void AudioEnhancerSettingBase::stopPreviews()
{
    // The list is a copy, so deleting a run, which removes it from the dialog's children, leaves
    // the loop intact. Finished runs and exports stay.
    const QList<AudioEnhancementRun *> runs
        = findChildren<AudioEnhancementRun *>(QString(), Qt::FindDirectChildrenOnly);
    for (AudioEnhancementRun *run : runs) {
        if (run->previewOnly() && !run->isFinished())
            delete run;
    }
}

AudioEnhancerSettingBase *AudioEnhancerSettingBase::create(const QString &filePath, QWidget *parent)
{
    if (factory())
        return factory()(filePath, parent);
    return new AudioEnhancerSetting(filePath, parent);
}

void AudioEnhancerSettingBase::setFactory(const Factory &factory)
{
    AudioEnhancerSettingBase::factory() = factory;
}

AudioEnhancerSettingBase::Factory &AudioEnhancerSettingBase::factory()
{
    // Built on first use, so setFactory() works however early it is called.
    static Factory installed;
    return installed;
}
