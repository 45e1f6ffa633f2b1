#pragma once

#include "update/http/HttpClient.h"
#include "widgets/WindowDrag.h"

#include <QMainWindow>

namespace Ui {
class UpgradeProgressDlg;
}

// The window of a normal update: downloads the installer with progress and retry, checks it
// against the update's hash, starts it and ends the program. At most one lives at a time.
class UpgradeProgressDlg : public QMainWindow
{
    Q_OBJECT

public:
    explicit UpgradeProgressDlg(QWidget *parent);
    ~UpgradeProgressDlg() override;

    static UpgradeProgressDlg *activeInstance();

    // A checked download starts its installer this long after the Install Now page shows.
    static constexpr int kInstallerStartDelayMs = 100;

    void startDownload(bool removeOld);
    void runInstaller();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void onCloseClicked();
    void onClickHereDownloadClicked();
    void onRetryBtnClicked();
    void onDownloading(qlonglong downloadedSize, qlonglong totoalSize);
    void onDownloadFinished();
    void onDownloadFailed();

private:
    void regainFramelessLook();

    Ui::UpgradeProgressDlg *m_ui;
    QString m_installerPath;
    bool m_downloadFailed = false;
    // The hash of the installer the manifest offered when this window opened.
    QString m_expectedSha256;
    ZelQt::HttpClient m_fileDownloader;
    WindowDrag m_drag;
};
