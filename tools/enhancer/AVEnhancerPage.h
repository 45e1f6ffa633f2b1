#pragma once

#include "core/Database.h"
#include "formats/AVOutputFormat.h"
#include "tools/common/ToolPage.h"

namespace Ui {
class AVEnhancerPage;
}

// The audio enhancer page: takes audio files in (file dialog, folder dialog, drops), shows one
// row per file, exports all of them into the chosen format and folder, and shows the enhancer's
// history on its Finished tab.
class AVEnhancerPage : public ToolPage
{
    Q_OBJECT

public:
    explicit AVEnhancerPage(QWidget *parent = nullptr);

public slots:
    void onApplyAllAudioCodec(QString codec, QString sampleRate, QString channel, bool bResetCodec);
    void onOutputFormatSelected();
    void onExportSetting();

protected:
    QWidget *addRow(const AVFileParseWorker::AVFileInfo &fileInfo) override;
    void openRowSetting(QWidget *row) override;
    bool folderHoldsFiles(const QString &folder) const override;
    void updateButtons(bool empty) override;
    // A row whose source could not be read whole stays, saying so.
    bool keepsFinishedRow(const QWidget *row) const override;

private:
    Ui::AVEnhancerPage *const m_ui;
    // The skeleton's texts as this page shows them, marked for extraction into its context.
    static const char *const kSkeletonTexts[];
};
