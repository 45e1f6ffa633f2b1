#pragma once

#include "tools/common/ToolPage.h"

namespace Ui {
class AVConverterPage;
}

// The converter tool's page: files added in any way are parsed on a worker thread and become
// rows of its list; one output format and one output folder serve the whole list, and one
// button converts or cancels every row. Its Finished tab shows the converter's history.
class AVConverterPage : public ToolPage
{
    Q_OBJECT

public:
    explicit AVConverterPage(QWidget *parent = nullptr);

    // The home page's converter card: one file, whose row opens its audio settings once it
    // exists.
    void selectFileForAudioSetting();

public slots:
    void onApplyAllAudioCodec(
        const QString &codec, const QString &sampleRate, const QString &channel, bool bResetCodec);
    void onUpdateHighSpeedButtonIcon();

protected:
    QWidget *addRow(const AVFileParseWorker::AVFileInfo &fileInfo) override;
    void openRowSetting(QWidget *row) override;

private:
    void onBtnHighSpeedClicked();

    Ui::AVConverterPage *const m_ui;
    // The skeleton's texts as this page shows them, marked for extraction into its context.
    static const char *const kSkeletonTexts[];
};
