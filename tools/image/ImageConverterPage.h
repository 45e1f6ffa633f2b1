#pragma once

#include "tools/image/ImageFileParseWorker.h"
#include "tools/image/ImageOutputFormat.h"

#include "tools/common/ToolPage.h"

namespace Ui {
class ImageConverterPage;
}

// The image converter: images come in by file, folder or drop, get one output type for the
// whole list (or their own, row by row) and are converted into the output folder; the Finished
// tab shows the converter's history.
class ImageConverterPage : public ToolPage
{
    Q_OBJECT

public:
    explicit ImageConverterPage(QWidget *parent = nullptr);
    ~ImageConverterPage() override;

    // Parses the files and folders on a thread of their own and lists every image accepted.
    void doAddFileAsync(const QStringList &fileOrFolderList) override;
    ImageOutputFormat currentOutputFormat() const { return m_outputFormat; }

public slots:
    void onBtnSelectOutputFormatClicked() override;
    void onImageOutputFormatChanged(ImageOutputFormat fmt);
    void onOutputFormatSelected(int index);
    void onFileAdded(ImageFileParseWorker::ImageFileInfo fileInfo);

protected:
    QWidget *addRow(const AVFileParseWorker::AVFileInfo &fileInfo) override;
    QString emptyFolderText() const override;
    AddFileFailedDialog *showAddFailure(
        const QStringList &unsupported, const QStringList &cantParse) override;

private:
    Ui::ImageConverterPage *const m_ui;
    // The skeleton's texts as this page shows them, marked for extraction into its context.
    static const char *const kSkeletonTexts[];
    ImageOutputFormat m_outputFormat;
    // Why the last parse refused the pictures it refused, for its failure dialog.
    QHash<QString, QString> m_refusalReasons;
};
