#include "tools/enhancer/AudioEnhancerSettingBase.h"

#include "tools/enhancer/AudioEnhancerSetting.h"

AudioEnhancerSettingBase::AudioEnhancerSettingBase(QWidget *parent)
    : BaseDialog(parent, true)
{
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
    static Factory installed;
    return installed;
}
