#pragma once

#include "formats/AVOutputFormat.h"
#include "jobs/CompressSetting.h"
#include "jobs/FfmpegJob.h"
#include "widgets/FramelessDialog.h"

#include <QPoint>

#include <functional>

class AVConverterListWidgetItem;
class VideoPreviewDialog;

namespace Ui {
class AVCompressorItemSettingsDialog;
}

// The "Compression Setting" dialog: target size, quality and container for one file (file mode,
// with a 20-second preview) or for the whole compressor list (list mode).
class AVCompressorItemSettingsDialog : public FramelessDialog
{
    Q_OBJECT

public:
    using CompressSetting = ::CompressSetting;

    explicit AVCompressorItemSettingsDialog(QWidget *parent = nullptr);
    ~AVCompressorItemSettingsDialog() override;

    // Makes the record known under its scoped name too, which the rows' signal carries.
    static void registerMetaTypes();

    void setListWidgetItem(AVConverterListWidgetItem *item);
    void setMediaKind(int kind);
    void setCompressSetting(const CompressSetting &setting);
    CompressSetting compressSetting() const;
    bool isApplyAllToList() const;
    QString outputFormatText() const;

    const FfmpegJob &previewJob() const { return m_previewJob; }

    // Tests: runs the finished preview's player instead of its exec(); empty restores exec().
    static void setPlayerRunner(std::function<void(VideoPreviewDialog &)> runner);
    // Tests: the next exec() hands the filled dialog to user, which acts as a user would and
    // returns the result, instead of showing it.
    static void setNextAnswer(std::function<int(AVCompressorItemSettingsDialog &)> user);
    static void clearAnswers();

    int exec() override;

signals:
    void outputFormatChanged(AVOutputFormat fmt);

public slots:
    void onBtnOKClicked();
    void onBtnResetClicked();
    void onBtnPreviewClicked();
    void onPreviewProgressUpdated(double percent);
    void onCompressJobStateChanged(int jobId, FfmpegJob::JobState jobState);

protected:
    void changeEvent(QEvent *event) override;
    void dragged(const QPoint &delta) override;

private:
    void fillFormats(const QStringList &formats);
    void showEstimate();
    void showPreviewRunning(bool running);
    void playPreview();

    Ui::AVCompressorItemSettingsDialog *m_ui = nullptr;
    qint64 m_sourceSize = 0;
    QString m_previewPath;
    FfmpegJob m_previewJob;
    // Counts the previews asked for; only the last one asked runs once its audio is fitted.
    int m_previewsAsked = 0;
    AVConverterListWidgetItem *m_item = nullptr;
};
