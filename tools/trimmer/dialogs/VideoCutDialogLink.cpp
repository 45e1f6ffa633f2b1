/*
 * Forwards the interface's calls to the real dialog and passes its saved signal on. install sets a
 * factory that creates both the dialog and the link on first demand, so it must run before rows
 * ask for an instance. The link is the dialog's child: when the dialog goes, so does the link, and
 * the next request builds a new pair.
 */
#include "tools/trimmer/dialogs/VideoCutDialogLink.h"

#include "tools/trimmer/dialogs/VideoCutDialog.h"

VideoCutDialogLink::VideoCutDialogLink(VideoCutDialog *dialog)
    : IVideoCutDialog(dialog)
    , m_dialog(dialog)
{
    connect(
        dialog, &VideoCutDialog::videoCutInfoChanged, this, &IVideoCutDialog::videoCutInfoChanged);
}

void VideoCutDialogLink::install()
{
    setFactory([]() -> IVideoCutDialog * {
        // The link lives as the dialog's child, so it goes with the dialog.
        return new VideoCutDialogLink(VideoCutDialog::instance());
    });
}

void VideoCutDialogLink::resetCropValues()
{
    if (m_dialog)
        m_dialog->resetCropValues();
}

void VideoCutDialogLink::setModal(bool modal)
{
    if (m_dialog)
        m_dialog->setModal(modal);
}

void VideoCutDialogLink::setVideoFile(const QString &path)
{
    if (m_dialog)
        m_dialog->setVideoFile(path);
}

void VideoCutDialogLink::setListItem(AVConverterListWidgetItem *item)
{
    if (m_dialog)
        m_dialog->setListItem(item);
}

AVConverterListWidgetItem *VideoCutDialogLink::listItem() const
{
    // While the dialog is being destroyed its children outlive the QPointer's target, so m_dialog
    // can already be null here.
    return m_dialog ? m_dialog->listItem() : nullptr;
}

void VideoCutDialogLink::setCutInfo(const AVCutInfo &cutInfo)
{
    if (m_dialog)
        m_dialog->setCutInfo(cutInfo);
}

void VideoCutDialogLink::show()
{
    if (m_dialog)
        m_dialog->show();
}

bool VideoCutDialogLink::isOpen() const
{
    return m_dialog && m_dialog->isVisible();
}

void VideoCutDialogLink::setGifOutputSizeVisible(bool visible)
{
    if (m_dialog)
        m_dialog->setGifOutputSizeVisible(visible);
}
