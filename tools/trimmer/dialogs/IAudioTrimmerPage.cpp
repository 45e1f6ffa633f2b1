#include "tools/trimmer/dialogs/IAudioTrimmerPage.h"

namespace {

IAudioTrimmerPage::Factory &factory()
{
    static IAudioTrimmerPage::Factory f;
    return f;
}

int g_openCount = 0;

} // namespace

IAudioTrimmerPage *IAudioTrimmerPage::create(const QString &sourcePath, QWidget *parent)
{
    return factory() ? factory()(sourcePath, parent) : nullptr;
}

int IAudioTrimmerPage::runModal()
{
    // Counted apart from the object, which the dialog's own event loop may delete.
    ++g_openCount;
    const int result = exec();
    --g_openCount;
    return result;
}

int IAudioTrimmerPage::openCount()
{
    return g_openCount;
}

void IAudioTrimmerPage::setFactory(const Factory &f)
{
    factory() = f;
}
