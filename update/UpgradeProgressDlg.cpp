/*
 * Runs a normal update from download to installer start in a window that can go on in the
 * background. The constructor starts the download at once; its callbacks then move two stacked
 * widgets, one for the text and one for the buttons, between downloading, ready to install and
 * downloaded without a hash. A good download starts the installer by itself after a short delay
 * unless jobs are running. A failed or rejected one leads back to the download page, where the
 * retry button resumes it. The window drops its frameless look while minimised and takes it back
 * when restored.
 */
#include "update/UpgradeProgressDlg.h"

#include "ui_UpgradeProgressDlg.h"
#include "update/StdUpgradeManager.h"
#include "update/Upgrade.h"
#include "update/UpgradeInstall.h"
#include "update/http/HttpRequest.h"
#include "widgets/DesktopOpen.h"
#include "widgets/DialogFirstFocus.h"
#include "widgets/DialogText.h"
#include "widgets/FramelessDialog.h"

#include <QDebug>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace {

// Null while no window exists. The download callbacks also test it before they touch m_ui, which
// the destructor deletes.
UpgradeProgressDlg *g_active = nullptr;

// The values are page positions in stackedWidget, and those of ButtonPage in stackedWidget_2, so
// they must follow the page order in the form.
enum Page { DownloadPage = 0, CompletedPage = 1 };
enum ButtonPage { DownloadButtons = 0, InstallButton = 1, UnverifiedButtons = 2 };

} // namespace

UpgradeProgressDlg::UpgradeProgressDlg(QWidget *parent)
    : QMainWindow(parent)
    , m_ui(new Ui::UpgradeProgressDlg)
    , m_expectedSha256(Upgrade::instance()->installerSha256())
{
    g_active = this;
    // Holds for the life of the object; the destructor clears it.
    Upgrade::setDownloading(true);
    m_ui->setupUi(this);
    DialogText::holdWholeText(m_ui->textBrowser);
    DialogText::holdWholeText(m_ui->textBrowser_3);
    FramelessDialog::addFramelessFlags(this);
    // Leaves the area around the card see-through, so that its shadow can show. On Windows, Qt
    // needs a frameless window for this, hence the flags set just before.
    setAttribute(Qt::WA_TranslucentBackground);
    m_ui->stackedWidget->setCurrentIndex(DownloadPage);
    m_ui->stackedWidget_2->setCurrentIndex(DownloadButtons);
    m_ui->failedLabel->hide();
    m_ui->progressBar->setValue(0);
    m_ui->retryBtn->show();
    connect(m_ui->retryBtn, &QPushButton::clicked, this, &UpgradeProgressDlg::onRetryBtnClicked);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &UpgradeProgressDlg::onCloseClicked);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &UpgradeProgressDlg::onCloseClicked);
    connect(m_ui->clickHereDownloadBtn, &QPushButton::clicked, this,
        &UpgradeProgressDlg::onClickHereDownloadClicked);
    connect(m_ui->installBtn, &QPushButton::clicked, this, [this] { runInstaller(); });
    connect(m_ui->showFolderBtn, &QPushButton::clicked, this,
        [this] { DesktopOpen::showFile(m_installerPath, this); });
    connect(m_ui->downloadPageBtn, &QPushButton::clicked, this,
        [] { UpgradeInstall::openDownloadPage(); });
    // Needs the widgets from setupUi, as it sets the button's text. An address that is refused
    // reports its failure from the event loop, so onDownloadFailed does not run inside this
    // constructor.
    startDownload(true);
    Upgrade::centerOnParentWidget(this);
    FramelessDialog::setCardShadow(m_ui->objectWidget, QColor(0, 0, 0, 80));
}

UpgradeProgressDlg::~UpgradeProgressDlg()
{
    g_active = nullptr;
    Upgrade::setDownloading(false);
    delete m_ui;
}

UpgradeProgressDlg *UpgradeProgressDlg::activeInstance()
{
    return g_active;
}

void UpgradeProgressDlg::startDownload(bool removeOld)
{
    StdUpgradeManager *settings = StdUpgradeManager::instance();
    const QString url = settings->downloadFileUrl();
    m_installerPath = UpgradeInstall::installerPath(settings->downloadDir());
    // The first attempt clears a leftover file, which would otherwise be taken for a partial
    // download and resumed. A retry passes false to keep what has already arrived.
    if (removeOld)
        QFile::remove(m_installerPath);
    qDebug() << "m_fileDownloader.get(url)" << url << m_installerPath;
    m_ui->retryBtn->setText(tr("Run in Background"));
    UpgradeInstall::downloadInstaller(
        m_fileDownloader, url, m_installerPath, this,
        [this](qint64 received, qint64 total) { onDownloading(received, total); },
        [this] { onDownloadFinished(); }, [this] { onDownloadFailed(); });
}

void UpgradeProgressDlg::runInstaller()
{
    // Only Rejected changes the window: the file is gone by then, so Retry fetches it from the
    // start. After Declined or Failed the install page stays, and the button can be pressed again.
    if (UpgradeInstall::startInstaller(m_installerPath, m_expectedSha256, this)
        == UpgradeInstall::StartResult::Rejected) {
        onDownloadFailed();
    }
}

void UpgradeProgressDlg::onDownloading(qlonglong downloadedSize, qlonglong totoalSize)
{
    if (!g_active)
        return;
    const int percent = UpgradeInstall::progressPercent(downloadedSize, totoalSize);
    m_ui->progressLabel->setText(QStringLiteral("%1%").arg(percent));
    m_ui->progressBar->setValue(percent);
    // Paints at once instead of waiting for the event loop to get to it.
    m_ui->progressBar->repaint();
}

void UpgradeProgressDlg::onDownloadFinished()
{
    if (!g_active)
        return;
    m_ui->progressLabel->setText(QStringLiteral("100%"));
    m_ui->progressBar->setValue(100);
    if (m_expectedSha256.isEmpty()) {
        // Without a hash to check it against, the file is offered but never started here.
        m_ui->textBrowser_3->setHtml(
            tr("<p>Downloaded latest version. Install it from its folder or our website.</p>"));
        m_ui->stackedWidget->setCurrentIndex(CompletedPage);
        m_ui->stackedWidget_2->setCurrentIndex(UnverifiedButtons);
        return;
    }
    // A mismatch deletes the file, so the retry that follows does not resume from bad data.
    // startInstaller checks the file once more right before the start.
    if (!UpgradeInstall::verifyInstaller(m_installerPath, m_expectedSha256)) {
        onDownloadFailed();
        return;
    }
    m_ui->stackedWidget->setCurrentIndex(CompletedPage);
    m_ui->stackedWidget_2->setCurrentIndex(InstallButton);
    // The delay gives the event loop a chance to paint the new page first. With this window as
    // context, the timer is dropped if the window is destroyed in the meantime.
    QTimer::singleShot(kInstallerStartDelayMs, this, [this] {
        // Running jobs would be cut off: then the start waits for "Install Now".
        if (g_active && !UpgradeInstall::jobsRunning())
            runInstaller();
    });
}

void UpgradeProgressDlg::onDownloadFailed()
{
    if (!g_active)
        return;
    // Switches the retry button from minimising the window to starting the download again.
    m_downloadFailed = true;
    m_ui->stackedWidget->setCurrentIndex(DownloadPage);
    m_ui->stackedWidget_2->setCurrentIndex(DownloadButtons);
    m_ui->retryBtn->setText(tr("Retry"));
    m_ui->failedLabel->show();
    m_ui->progressLabel->hide();
}

void UpgradeProgressDlg::onRetryBtnClicked()
{
    // One button has two jobs: after a failure it retries, otherwise it sends the window to the
    // background. The flag is cleared before the new attempt, so a press during that attempt
    // minimises again.
    if (m_downloadFailed) {
        m_ui->failedLabel->hide();
        m_ui->progressLabel->show();
        m_downloadFailed = false;
        m_ui->retryBtn->setText(tr("Run in Background"));
        startDownload(false);
        return;
    }
    // The ordinary frame comes back before minimising; regainFramelessLook removes it on restore.
    // The download is not touched and goes on.
    FramelessDialog::setFrameless(this, false);
    showMinimized();
}

void UpgradeProgressDlg::onClickHereDownloadClicked()
{
    UpgradeInstall::openDownloadPage();
}

void UpgradeProgressDlg::onCloseClicked()
{
    close();
}

void UpgradeProgressDlg::keyPressEvent(QKeyEvent *event)
{
    // QMainWindow, unlike QDialog, does not close on Esc by itself.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        onCloseClicked();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void UpgradeProgressDlg::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A show in the minimised state must keep the frame that was just put on for the taskbar.
    if (!isMinimized())
        regainFramelessLook();
    DialogFirstFocus::place(this);
}

void UpgradeProgressDlg::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // A window restored from the taskbar is already visible: no show event comes.
    if (event->type() == QEvent::WindowStateChange && isVisible() && !isMinimized())
        regainFramelessLook();
}

void UpgradeProgressDlg::regainFramelessLook()
{
    if (FramelessDialog::isFrameless(this)) {
        Upgrade::centerOnParentWidget(this);
        return;
    }
    // Back with the frame it got for the taskbar: frameless again, centred. Changing the flags
    // re-creates the window, which cannot happen inside its own show or state change.
    QTimer::singleShot(0, this, [this] {
        // Both a show and a state change can queue this step before it runs; the second run finds
        // the work done and stops.
        if (FramelessDialog::isFrameless(this))
            return;
        FramelessDialog::setFrameless(this, true);
        // Changing the flags of a visible window hides it, so it has to be shown again. The show
        // event this causes finds the window frameless and only centres it.
        showNormal();
        Upgrade::centerOnParentWidget(this);
    });
}

void UpgradeProgressDlg::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event, Qt::LeftButton);
    QMainWindow::mousePressEvent(event);
}

void UpgradeProgressDlg::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
    QMainWindow::mouseMoveEvent(event);
}

void UpgradeProgressDlg::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release();
    QMainWindow::mouseReleaseEvent(event);
}
