/*
 * Keeps one factory and the dialog it made in a function-local static, which is built on first
 * use.
 */
#include "tools/trimmer/dialogs/IVideoCutDialog.h"

#include <QPointer>

namespace {

struct Registry
{
    IVideoCutDialog::Factory factory;
    QPointer<IVideoCutDialog> dialog;
};

Registry &registry()
{
    static Registry r;
    return r;
}

} // namespace

IVideoCutDialog *IVideoCutDialog::instance()
{
    Registry &r = registry();
    // The QPointer turns null when the dialog is deleted, so the next call makes a new one.
    if (!r.dialog && r.factory)
        r.dialog = r.factory();
    return r.dialog;
}

bool IVideoCutDialog::isAnyOpen()
{
    const QPointer<IVideoCutDialog> &dialog = registry().dialog;
    return dialog && dialog->isOpen();
}

void IVideoCutDialog::setFactory(const Factory &factory)
{
    registry().factory = factory;
    registry().dialog = nullptr;
}
