#pragma once

#include "formats/IOutputFormatChangable.h"
#include "jobs/AVCutInfo.h"
#include "jobs/AbstractJob.h"
#include "tools/converter/AVToolRowWidget.h"
#include "tools/converter/ConverterJobPlan.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"

#include <QPointer>

#include <memory>

class IAudioTrimmerPage;

namespace Ui {
class AVConverterListItemWidget;
}

// One file of the converter and trimmer lists: shows its list item, converts it through the job
// manager and follows that job, and hands the file to the format chooser, the trim dialogs and
// the audio settings. It never removes itself: it asks its page by signal.
class AVConverterListItemWidget : public AVEntryRowWidget<AVConverterListWidgetItem>,
                                  public IOutputFormatChangable
{
    Q_OBJECT
    Q_INTERFACES(IOutputFormatChangable)

public:
    explicit AVConverterListItemWidget(QWidget *parent = nullptr);
    ~AVConverterListItemWidget() override;

    void setListWidgetItem(AVConverterListWidgetItem *item);
    void updateStateView() override;
    void onOutputFormatChanged(const AVOutputFormat &format) override;

public slots:
    void onBtnCancelConvertClicked() override;
    void onBtnConvertClicked() override;
    void onContactSupportTeamClicked() override;
    void onBtnOutputFormatClicked();
    void onBtnCutClicked();
    void onVideoCutInfoChanged(AVCutInfo trimInfo);

protected:
    void retranslate() override;

private:
    void onAudioTrimInfoChanged(const AVCutInfo &trimInfo);

    std::unique_ptr<Ui::AVConverterListItemWidget> m_ui;
    QWidget *m_progressOverlay = nullptr;
    QPointer<IAudioTrimmerPage> m_audioTrimmerPage;
    // The base's texts, listed for extraction into this row's context.
    static const char *const kSharedTexts[];
};
