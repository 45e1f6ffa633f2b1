/*
 * Declares the dialog of a required update. Two flags, set as the download ends, decide what its
 * one retry button does, and the expected hash decides whether the installer may be started from
 * it.
 */
#pragma once

#include "update/UpgradeBaseDialog.h"
#include "update/http/HttpClient.h"

namespace Ui {
class UpgradeProgressForceDlg;
}

// Downloads and starts the installer of a required update; it cannot be dismissed, only left
// by ending the program.
class UpgradeProgressForceDlg : public UpgradeBaseDialog
{
    Q_OBJECT

public:
    explicit UpgradeProgressForceDlg(QWidget *parent);
    ~UpgradeProgressForceDlg() override;

    void startDownload(bool removeOld);
    void runInstaller();

protected:
    void answer(Answer answer) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void onRetryBtnClicked();
    void onClickHereDownloadClicked();
    void onCloseClicked();
    void onDownloading(qlonglong downloadedSize, qlonglong totoalSize);
    void onDownloadFinished();
    void onDownloadFailed();

private:
    Ui::UpgradeProgressForceDlg *m_ui;
    QString m_installerPath;
    // True after a completed download that was not rejected; onDownloadFailed resets it.
    bool m_downloadFinished = false;
    // Set when there was no hash to check against; it takes precedence over m_downloadFinished.
    bool m_unverified = false;
    // Read once in the constructor, so retries check against the same hash.
    QString m_expectedSha256;
    ZelQt::HttpClient m_fileDownloader;
};
