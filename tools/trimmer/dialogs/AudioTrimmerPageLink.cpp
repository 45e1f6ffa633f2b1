/*
 * Puts the audio trim dialog behind IAudioTrimmerPage: install registers a factory whose pages
 * each create a dialog, forward calls to it and pass its cut signal on.
 */
#include "tools/trimmer/dialogs/AudioTrimmerPageLink.h"

#include "tools/trimmer/dialogs/AudioTrimmerPage.h"

#include <QWidget>

AudioTrimmerPageLink::AudioTrimmerPageLink(const QString &sourcePath, QWidget *parent)
    : IAudioTrimmerPage(parent)
    , m_dialog(new AudioTrimmerPage(sourcePath, parent))
{
    connect(m_dialog, &AudioTrimmerPage::videoCutInfoChanged, this,
        &IAudioTrimmerPage::videoCutInfoChanged);
    // The row keeps the link as long as the dialog: a link without its dialog is of no use.
    connect(m_dialog, &QObject::destroyed, this, &QObject::deleteLater);
}

void AudioTrimmerPageLink::install()
{
    setFactory([](const QString &sourcePath, QWidget *parent) -> IAudioTrimmerPage * {
        return new AudioTrimmerPageLink(sourcePath, parent);
    });
}

void AudioTrimmerPageLink::setListItem(AVConverterListWidgetItem *item)
{
    if (m_dialog)
        m_dialog->setListItem(item);
}

int AudioTrimmerPageLink::exec()
{
    // The QPointer turns null when the dialog is destroyed; 0 equals QDialog::Rejected, so callers
    // then see a cancelled dialog.
    return m_dialog ? m_dialog->exec() : 0;
}

AudioTrimmerPage *AudioTrimmerPageLink::dialog() const
{
    return m_dialog;
}
