#include "tools/trimmer/dialogs/IAudioTrimmerPage.h"

namespace {

IAudioTrimmerPage::Factory &factory()
{
    static IAudioTrimmerPage::Factory f;
    return f;
}

} // namespace

IAudioTrimmerPage *IAudioTrimmerPage::create(const QString &sourcePath, QWidget *parent)
{
    return factory() ? factory()(sourcePath, parent) : nullptr;
}

void IAudioTrimmerPage::setFactory(const Factory &f)
{
    factory() = f;
}
