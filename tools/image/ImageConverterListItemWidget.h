#pragma once

#include "jobs/AbstractJob.h"
#include "tools/common/ToolRowWidget.h"
#include "tools/image/IImageOutputFormatChangable.h"
#include "tools/image/ImageOutputFormat.h"

#include <memory>

class ImageConverterListWidgetItem;

namespace Ui {
class ImageConverterListItemWidget;
}

// One image of the image converter list: thumbnail, name, source and output type and size, its
// own output-type box, and the convert, cancel, rename and remove controls. It converts through
// the image tool as one job of the job manager and follows that job by its id.
class ImageConverterListItemWidget : public ToolRowWidget, public IImageOutputFormatChangable
{
    Q_OBJECT

public:
    // The job with jobId must already be in the job manager.
    explicit ImageConverterListItemWidget(int jobId, QWidget *parent = nullptr);
    ~ImageConverterListItemWidget() override;

    void setListWidgetItem(ImageConverterListWidgetItem *item);
    ImageConverterListWidgetItem *listWidgetItem() const { return m_item; }
    void updateStateView() override;
    void setHoverButtonsVisible(bool visible) override;
    int rowState() const { return m_state; }
    void onImageOutputFormatChanged(const ImageOutputFormat &format) override;
    void setFileName(const QString &text);
    QString fileName() const { return m_outputName; }
    QWidget *progressOverlay() { return &m_progressOverlay; }

public slots:
    void onProgressUpdated(int jobId, double progress) override;
    void onJobStateChanged(int jobId, AbstractJob::JobState jobState) override;
    void onBtnCancelConvertClicked() override;
    void onBtnConvertClicked() override;
    void onBtnRemoveItemClicked() override;
    void onContactSupportTeamClicked() override;
    void onBtnOutputFormatClicked();
    void onOpenOutputFile();
    void onOutputFormatSelected(int index);

protected:
    IConvertRecord *convertRecord() const override;
    void keepOutputName(const QString &name) override;
    void changeEvent(QEvent *event) override;

private:
    // Shows the suffix in the box without the box's own handler replacing the format.
    void showSuffixInCombo(const QString &suffix);

    // Created before the form, so every widget of the form lies above the progress band.
    QWidget m_progressOverlay;
    std::unique_ptr<Ui::ImageConverterListItemWidget> m_ui;
    ImageConverterListWidgetItem *m_item = nullptr;
};

Q_DECLARE_METATYPE(ImageConverterListItemWidget *)
