#include "tools/enhancer/AudioEnhancerSettingBase.h"

AudioEnhancerSettingBase::AudioEnhancerSettingBase(QWidget *parent)
    : BaseDialog(parent, true)
{
}

AudioEnhancerSettingBase *AudioEnhancerSettingBase::create(const QString &filePath, QWidget *parent)
{
    if (factory())
        return factory()(filePath, parent);
    return nullptr;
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
