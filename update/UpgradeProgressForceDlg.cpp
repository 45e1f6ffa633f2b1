/*
 * Carries a required update from download to installer start in a modal dialog that refuses to
 * close. The constructor starts the download, and its callbacks switch between a progress page (0)
 * and a finished page (1). The single retry button changes its job with the state: it retries
 * after a failure, starts the installer after a checked download, and shows the file in its folder
 * when there was no hash. Leaving goes through a question whose "Yes" ends the program.
 */
#include "update/UpgradeProgressForceDlg.h"

#include "ui_UpgradeProgressForceDlg.h"
#include "update/StdUpgradeManager.h"
#include "update/Upgrade.h"
#include "update/UpgradeInstall.h"
#include "update/UpgradeProgressForceCloseDlg.h"
#include "update/http/HttpRequest.h"
#include "widgets/DesktopOpen.h"
#include "widgets/DialogText.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

UpgradeProgressForceDlg::UpgradeProgressForceDlg(QWidget *parent)
    : UpgradeBaseDialog(parent, Qt::WindowMinimizeButtonHint | Qt::Popup)
    , m_ui(new Ui::UpgradeProgressForceDlg)
    , m_expectedSha256(Upgrade::instance()->installerSha256())
{
    m_ui->setupUi(this);
    DialogText::holdWholeText(m_ui->textBrowser);
    DialogText::holdWholeText(m_ui->textBrowser_2);
    setModal(true);
    m_ui->stackedWidget->setCurrentIndex(0);
    m_ui->failedLabel->hide();
    m_ui->progressLabel->show();
    // Hidden while a download runs, since there is nothing to retry yet; it appears on failure or
    // completion.
    m_ui->retryBtn->hide();
    m_ui->downloadPageBtn->hide();
    connect(
        m_ui->retryBtn, &QPushButton::clicked, this, &UpgradeProgressForceDlg::onRetryBtnClicked);
    connect(m_ui->clickHereDownloadBtn, &QPushButton::clicked, this,
        &UpgradeProgressForceDlg::onClickHereDownloadClicked);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeProgressForceDlg::onCloseClicked);
    connect(m_ui->downloadPageBtn, &QPushButton::clicked, this,
        [] { UpgradeInstall::openDownloadPage(); });
    startDownload(true);
    Upgrade::centerOnParentWidget(this);
    setShadowEffect(m_ui->widget);
}

UpgradeProgressForceDlg::~UpgradeProgressForceDlg()
{
    delete m_ui;
}

void UpgradeProgressForceDlg::startDownload(bool removeOld)
{
    StdUpgradeManager *settings = StdUpgradeManager::instance();
    const QString url = settings->downloadFileUrl();
    m_installerPath = UpgradeInstall::installerPath(settings->forceDownloadDir());
    // A retry passes false, so the partial file stays and the download resumes from it.
    if (removeOld)
        QFile::remove(m_installerPath);
    UpgradeInstall::downloadInstaller(
        m_fileDownloader, url, m_installerPath, this,
        [this](qint64 received, qint64 total) { onDownloading(received, total); },
        [this] { onDownloadFinished(); }, [this] { onDownloadFailed(); });
}

void UpgradeProgressForceDlg::runInstaller()
{
    // Rejected means the file was deleted. onDownloadFailed then also clears m_downloadFinished,
    // so the next press downloads instead of trying to start a file that is gone.
    if (UpgradeInstall::startInstaller(m_installerPath, m_expectedSha256, this)
        == UpgradeInstall::StartResult::Rejected) {
        onDownloadFailed();
    }
}

void UpgradeProgressForceDlg::onDownloading(qlonglong downloadedSize, qlonglong totoalSize)
{
    const int percent = UpgradeInstall::progressPercent(downloadedSize, totoalSize);
    m_ui->progressLabel->setText(QStringLiteral("%1%").arg(percent));
    m_ui->progressBar->setValue(percent);
    update();
}

void UpgradeProgressForceDlg::onDownloadFinished()
{
    m_ui->progressLabel->setText(QStringLiteral("100%"));
    m_ui->progressBar->setValue(100);
    if (m_expectedSha256.isEmpty()) {
        // Without a hash to check it against, the file is offered but never started here.
        m_downloadFinished = true;
        m_unverified = true;
        m_ui->textBrowser_2->setHtml(
            tr("<p>Downloaded latest version. Install it from its folder or our website.</p>"));
        m_ui->downloadPageBtn->show();
        m_ui->retryBtn->setText(tr("Show in Folder"));
        m_ui->retryBtn->show();
        m_ui->stackedWidget->setCurrentIndex(1);
        return;
    }
    if (!UpgradeInstall::verifyInstaller(m_installerPath, m_expectedSha256)) {
        onDownloadFailed();
        return;
    }
    m_downloadFinished = true;
    m_ui->stackedWidget->setCurrentIndex(1);
    // The Install button is shown even when the automatic start follows, so the user can try again
    // if that start is declined or fails. With jobs running, the button is the only way on.
    QTimer::singleShot(100, this, [this] {
        m_ui->retryBtn->setText(tr("Install"));
        m_ui->retryBtn->show();
        if (!UpgradeInstall::jobsRunning())
            runInstaller();
    });
}

void UpgradeProgressForceDlg::onDownloadFailed()
{
    // Needed after a rejected start too, where the flag was already true.
    m_downloadFinished = false;
    m_ui->stackedWidget->setCurrentIndex(0);
    m_ui->retryBtn->setText(tr("Retry"));
    m_ui->retryBtn->show();
    m_ui->failedLabel->show();
    m_ui->progressLabel->hide();
}

void UpgradeProgressForceDlg::onRetryBtnClicked()
{
    // Must be tested first: without a hash m_downloadFinished is true as well, and the branch
    // below would run the installer.
    if (m_unverified) {
        DesktopOpen::showFile(m_installerPath, this);
        return;
    }
    if (m_downloadFinished) {
        runInstaller();
        // Tested again because runInstaller can clear the flag. After a rejection page 0 with the
        // failure text has to stay; otherwise the finished page remains up.
        if (m_downloadFinished)
            m_ui->stackedWidget->setCurrentIndex(1);
        return;
    }
    m_ui->failedLabel->hide();
    m_ui->progressLabel->show();
    m_ui->retryBtn->hide();
    startDownload(false);
}

void UpgradeProgressForceDlg::onClickHereDownloadClicked()
{
    UpgradeInstall::openDownloadPage();
}

void UpgradeProgressForceDlg::onCloseClicked()
{
    // exec() runs its own event loop, so the download and its callbacks go on while the question
    // is open.
    UpgradeProgressForceCloseDlg question(this);
    question.setText(tr("Exit will close %1 and stop update. \nAre you sure you want to exit?")
                         .arg(StdUpgradeManager::instance()->appName()));
    question.exec();
}

void UpgradeProgressForceDlg::closeEvent(QCloseEvent *event)
{
    // Makes close() leave the window standing, whoever calls it.
    event->ignore();
}

void UpgradeProgressForceDlg::keyPressEvent(QKeyEvent *event)
{
    // Esc does what the close button does: a forced update is only left by confirming the exit.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        onCloseClicked();
        return;
    }
    UpgradeBaseDialog::keyPressEvent(event);
}

void UpgradeProgressForceDlg::answer(Answer answer)
{
    // Nothing else dismisses it: it ends with the program.
    if (answer == CloseButton)
        onCloseClicked();
}
