#pragma once

#include "tools/trimmer/dialogs/IVideoCutDialog.h"

#include <QPointer>

class VideoCutDialog;

// The shared video trim-and-crop dialog behind the interface the list rows open it through.
class VideoCutDialogLink : public IVideoCutDialog
{
    Q_OBJECT

public:
    explicit VideoCutDialogLink(VideoCutDialog *dialog);

    // Makes the rows open VideoCutDialog::instance().
    static void install();

    void resetCropValues() override;
    void setModal(bool modal) override;
    void setVideoFile(const QString &path) override;
    void setListItem(AVConverterListWidgetItem *item) override;
    AVConverterListWidgetItem *listItem() const override;
    void setCutInfo(const AVCutInfo &cutInfo) override;
    void show() override;
    bool isOpen() const override;
    void setGifOutputSizeVisible(bool visible) override;

private:
    QPointer<VideoCutDialog> m_dialog;
};
