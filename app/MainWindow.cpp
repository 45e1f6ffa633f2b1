#include "app/MainWindow.h"

#include "app/CompanionLink.h"
#include "app/IPCServer.h"
#include "app/InterfaceLanguage.h"
#include "app/NavigationColumn.h"
#include "app/OptionMenu.h"
#include "app/ProductsBridge.h"
#include "app/ProductsPage.h"
#include "app/TitleBar.h"
#include "core/FennetTranslatorManage.h"
#include "core/FileUtils.h"
#include "core/GAnalytics.h"
#include "core/ImageUtils.h"
#include "core/StoragePath.h"
#include "core/UrlConfig.h"
#include "core/ui/IUpgradeClient.h"
#include "home/HomePage.h"
#include "jobs/ui/QuitQuestion.h"
#include "platform/DesktopServices.h"
#include "player/web/CefViewWidget.h"
#include "tools/compressor/AVCompressorPage.h"
#include "tools/converter/AVConverterPage.h"
#include "tools/enhancer/AVEnhancerPage.h"
#include "tools/gif/VideoToGifPage.h"
#include "tools/image/ImageConverterPage.h"
#include "tools/merger/AVMergerPage.h"
#include "tools/trimmer/AVTrimmerPage.h"
#include "tools/trimmer/dialogs/AudioTrimmerPageLink.h"
#include "tools/trimmer/dialogs/VideoCutDialogLink.h"
#include "ui_MainWindow.h"
#include "widgets/AboutDialog.h"
#include "widgets/DesktopOpen.h"
#include "widgets/EnterPressesButton.h"
#include "widgets/LayoutWidthFloor.h"
#include "widgets/MenuButton.h"
#include "widgets/MessageDialog.h"
#include "widgets/QFramelessHelper.h"
#include "widgets/TabFocus.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace {

const char *const kEdition = "melvaro";
const char *const kUpdateDate = "2025/12/22";
const char *const kNoMaskProperty = "DontEffectMaskLayer";

} // namespace

MainWindow *MainWindow::instance()
{
    static MainWindow *window = nullptr;
    if (!window)
        window = new MainWindow;
    return window;
}

MainWindow::MainWindow(QWidget *parent)
    : QFramelessMainWindow(parent, true, true, false)
    , m_ui(std::make_unique<Ui::MainWindow>())
    , m_lastApplicationState(Qt::ApplicationInactive)
{
    m_ui->setupUi(this);
    createPages();
    // A wide translated title or a page's rows may need more than the form's minimum width.
    new LayoutWidthFloor(this);

    framelessHelper()->setTitleBar(m_ui->titleWd);
    connect(framelessHelper(), &QFramelessHelper::maximizedChanged, m_ui->titleWd,
        &TitleBar::onMaximizedChanged);

    m_waitOverlay = new QWidget(this);
    m_waitOverlay->setObjectName(QStringLiteral("waitOverlay"));
    m_waitOverlay->setStyleSheet(QStringLiteral("background:rgba(0,0,0,150)"));
    m_waitOverlay->hide();

    TitleBar *title = m_ui->titleWd;
    connect(title, &TitleBar::sBtnCloseClicked, this, &QWidget::close);
    connect(title, &TitleBar::sBtnMinClicked, this, &MainWindow::onBtnMinClicked);
    connect(title, &TitleBar::sBtnMaxClicked, this, &MainWindow::onBtnMaxRestoreClicked);
    connect(title, &TitleBar::sBtnRestoreClicked, this, &MainWindow::onBtnMaxRestoreClicked);
    connect(title, &TitleBar::sBtnFeedbackClicked, this, &MainWindow::onBtnFeedbackClicked);
    connect(title, &TitleBar::sBtnOptionClicked, this, &MainWindow::onBtnOptionClicked);

    connect(m_homePage, &HomePage::sButtonClicked, this, &MainWindow::onHomePageBtnClicked);

    m_navigation = std::make_unique<NavigationColumn>(m_ui->leftWd, m_ui->rightWd);
    setupNavigation();

    installEventFilter(this);
    qApp->installEventFilter(this);
    EnterPressesButton::install(this);

    m_companion = new CompanionLink(this);
    IPCServer *ipc = IPCServer::instance();
    ipc->listen(QLatin1String(CompanionLink::kProductName));
    ipc->startSubprocess();

    // After main has shown and placed the window: the slow and networked part of the start.
    QTimer::singleShot(0, this, &MainWindow::onDeferredInit);

    IMainWindow::setInstance(this);
}

MainWindow::~MainWindow()
{
    // Removing the folder takes every job's leftovers with it; asking for its path afterwards
    // creates it again, empty, for the next run.
    QDir(StoragePath::tempDir()).removeRecursively();
    qDebug() << "Clean Temp Dir:" << StoragePath::tempDir();
}

// The page stack in its fixed order (indices 0 to 9). A tool's page takes the place of its
// placeholder here; the hand-over and home-card functions below then reach it.
void MainWindow::createPages()
{
    m_homePage = addPage(new HomePage, "homePage");
    m_compressorPage = addPage(new AVCompressorPage, "avCompressorPage");
    m_trimmerPage = addPage(new AVTrimmerPage, "videoTrimmerPage");
    // The trim dialogs the rows of every page open.
    AudioTrimmerPageLink::install();
    VideoCutDialogLink::install();
    m_converterPage = addPage(new AVConverterPage, "videoConvertPage");
    m_videoToGifPage = addPage(new VideoToGifPage, "videoToGifPage");
    m_mergerPage = addPage(new AVMergerPage, "videoMergerPage");
    // The downloader is the companion program; its page stays empty.
    addPage(new QWidget, "downloaderPage");
    m_imageConverterPage = addPage(new ImageConverterPage, "imageConverterPage");
    // The Products view is made on this page when the user first opens it.
    m_productPage = addPage(new ProductsPage, "productPage");
    connect(m_productPage, &ProductsPage::sViewCreated, this, [this](CefViewWidget *view) {
        m_productsView = view;
        connect(view, &CefViewWidget::sLoadFinished, this, &MainWindow::onProductsPageLoaded);
        connect(view, &CefViewWidget::sWebCall, this, &MainWindow::onProductsPageInvoke);
    });
    m_enhancerPage = addPage(new AVEnhancerPage, "audioEnhancerPage");
}

template <class Page> Page *MainWindow::addPage(Page *page, const char *objectName)
{
    page->setObjectName(QLatin1String(objectName));
    m_ui->rightWd->addWidget(page);
    return page;
}

void MainWindow::setupNavigation()
{
    m_navigation->setEntries({
        { PageKind::Home, m_ui->btnHome, m_homePage, QT_TR_NOOP("Home"), "home@2x.png",
            "home.hover@2x.png", nullptr },
        { PageKind::VideoToGif, m_ui->btnVideoToGif, m_videoToGifPage, QT_TR_NOOP("Video to GIF"),
            "left.togif@2x.png", "left.togif.hover@2x.png", "home_GIF" },
        { PageKind::Converter, m_ui->btnConverter, m_converterPage, QT_TR_NOOP("Converter"),
            "left.converter@2x.png", "left.converter.hover@2x.png", "home_Converter" },
        { PageKind::Compressor, m_ui->btnCompressor, m_compressorPage, QT_TR_NOOP("Compressor"),
            "compressor@2x.png", "compressor.hover@2x.png", "home_compressor" },
        { PageKind::Trimmer, m_ui->btnTrimmer, m_trimmerPage, QT_TR_NOOP("Trimmer"),
            "left.trimmer@2x.png", "left.trimmer.hover@2x.png", "home_trimmer" },
        { PageKind::Merger, m_ui->btnMerger, m_mergerPage, QT_TR_NOOP("Joiner"),
            "left.merger@2x.png", "left.merger.hover@2x.png", "home_merger" },
        // The downloader is the companion program: its button keeps the window on the home page.
        { PageKind::Downloader, m_ui->btnDownloader, m_homePage, QT_TR_NOOP("Downloader"),
            "left.downloader@2x.png", "left.downloader.hover@2x.png", nullptr },
        { PageKind::ImageConverter, m_ui->btnImageConverter, m_imageConverterPage,
            QT_TR_NOOP("Image Converter"), "image_converter@2x.png", "image_converter.hover@2x.png",
            "home_image_converter" },
        { PageKind::Products, m_ui->btnProduct, m_productPage, QT_TR_NOOP("Products"),
            "products.png", "products_active.png", "home_products" },
        { PageKind::Enhancer, m_ui->btnEnhancer, m_enhancerPage, QT_TR_NOOP("Audio Enhancer"),
            "home_menu/audio_enhancer.png", "home_menu/audio_enhancer_active.png",
            "home_enhancer" },
    });
    for (MenuButton *hidden : { m_ui->btnHome, m_ui->btnConverter, m_ui->btnVideoToGif,
             m_ui->btnMerger, m_ui->btnDownloader, m_ui->btnTrimmer, m_ui->btnImageConverter,
             m_ui->btnCompressor, m_ui->btnProduct })
        hidden->hide();

    // Straight to the page, not through its slot: starting is not a navigation the user made.
    m_ui->btnEnhancer->setChecked(true);
    m_ui->rightWd->setCurrentWidget(m_enhancerPage);
    m_navigation->restyle();

    for (const NavigationColumn::Entry &entry : m_navigation->entries()) {
        connect(entry.button, &QPushButton::clicked, this,
            [this, kind = entry.kind] { showPage(kind); });
        entry.button->setTextColor(QStringLiteral("#797979"));
    }

    m_ui->btnProduct->hide();
    m_ui->line->hide();
}

void MainWindow::showPage(PageKind kind)
{
    switch (kind) {
    case PageKind::Downloader:
        m_ui->btnHome->setChecked(true);
        m_ui->rightWd->setCurrentWidget(m_homePage);
        m_navigation->restyle();
        m_companion->showCompanion();
        break;
    case PageKind::Home:
        m_navigation->show(kind);
        m_ui->btnHome->setFocus();
        break;
    default:
        m_navigation->show(kind);
        break;
    }
}

void MainWindow::onBtnHomeClicked()
{
    showPage(PageKind::Home);
}

void MainWindow::onBtnConverterClicked()
{
    showPage(PageKind::Converter);
}

void MainWindow::onBtnVideoToGifClicked()
{
    showPage(PageKind::VideoToGif);
}

void MainWindow::onBtnTrimmerClicked()
{
    showPage(PageKind::Trimmer);
}

void MainWindow::onBtnMergerClicked()
{
    showPage(PageKind::Merger);
}

void MainWindow::onBtnDownloaderClicked()
{
    showPage(PageKind::Downloader);
}

void MainWindow::onBtnImageConverterClicked()
{
    showPage(PageKind::ImageConverter);
}

void MainWindow::onBtnCompressorClicked()
{
    showPage(PageKind::Compressor);
}

void MainWindow::onBtnPorductClicked()
{
    showPage(PageKind::Products);
}

void MainWindow::onBtnEnhancerClicked()
{
    showPage(PageKind::Enhancer);
}

bool MainWindow::isWindowInFront() const
{
    return m_companion->isWindowInFront();
}

void MainWindow::showHomeFromCompanion()
{
    m_ui->rightWd->setCurrentWidget(m_homePage);
    m_ui->btnDownloader->setChecked(false);
    m_ui->btnHome->setChecked(true);
}

void MainWindow::addFileToConverter(const QString &fileName)
{
    m_converterPage->doAddFileAsync({ fileName });
}

void MainWindow::addFileToCompressor(const QString &fileName)
{
    m_compressorPage->doAddFileAsync({ fileName });
}

void MainWindow::addFileToTrimmer(const QString &fileName)
{
    m_trimmerPage->doAddFileAsync({ fileName });
}

void MainWindow::addFileToMerger(const QString &fileName)
{
    m_mergerPage->doAddFileAsync({ fileName });
}

void MainWindow::onHomePageBtnClicked(int nPageType, bool openFile, bool openAudioSetting)
{
    switch (nPageType) {
    case HomePage::Converter:
        m_ui->btnConverter->click();
        if (openAudioSetting)
            m_converterPage->selectFileForAudioSetting();
        else if (openFile)
            m_converterPage->onBtnAddFilesClicked();
        break;
    case HomePage::Downloader:
        m_ui->btnDownloader->click();
        break;
    case HomePage::Compressor:
        m_ui->btnCompressor->click();
        break;
    case HomePage::VideoToGif:
        m_ui->btnVideoToGif->click();
        break;
    case HomePage::Trimmer:
        m_ui->btnTrimmer->click();
        if (openFile)
            m_trimmerPage->onBtnAddFilesClicked();
        break;
    case HomePage::Merger:
        m_ui->btnMerger->click();
        break;
    case HomePage::ImageConverter:
        m_ui->btnImageConverter->click();
        break;
    default:
        break;
    }
}

void MainWindow::showEvent(QShowEvent *event)
{
    QFramelessMainWindow::showEvent(event);
    // Left to Qt, a window that has not held the keyboard yet gives it to its first control,
    // the title bar's first button; the keyboard belongs to the page.
    if (!focusWidget())
        focusPage();
}

void MainWindow::focusPage()
{
    if (QWidget *first = firstTabStop(m_ui->rightWd->currentWidget()))
        first->setFocus(Qt::OtherFocusReason);
}

void MainWindow::onBtnMinClicked()
{
    framelessHelper()->showMinimized();
}

void MainWindow::onBtnMaxRestoreClicked()
{
    framelessHelper()->switchMaximizedNormal();
}

void MainWindow::onMaximizedChanged(bool maximized)
{
    if (maximized)
        m_ui->titleWd->showRestoreButton();
    else
        m_ui->titleWd->showMaximizeButton();
}

void MainWindow::onCheckUpdate()
{
    if (IUpgradeClient *client = IUpgradeClient::instance())
        client->showUpgradeCheck();
    else
        qWarning() << "update check: no update client";
}

void MainWindow::showInstance()
{
    if (windowHandle() && windowHandle()->isVisible()) {
        showNormal();
        raise();
        activateWindow();
    } else {
        IPCServer::instance()->sendJson({ { "type", "show" } });
    }
}

void MainWindow::processForAppStore() { }

void MainWindow::onChangeLanguage() { }

void MainWindow::showMaskLayer(bool show)
{
    if (!m_maskLayer) {
        m_maskLayer = new QWidget(this);
        m_maskLayer->setObjectName(QStringLiteral("maskLayer"));
        m_maskLayer->setStyleSheet(QStringLiteral("background-color: rgba(16, 20, 23, 0.5);"));
    }
    if (show) {
        const QRect area = isMaximized() ? rect() : rect().adjusted(10, 10, -10, -10);
        m_maskLayer->setFixedSize(area.size());
        m_maskLayer->move(area.topLeft());
        // Views added after the layer was made would otherwise cover it.
        m_maskLayer->raise();
    }
    m_maskLayer->setVisible(show);
}

// True when a top-level widget keeps the dimming layer as it is: a file dialog (only a visible
// one when requireVisibleFileDialog) or a visible dialog that opted out of the dimming.
bool MainWindow::maskLayerExempt(bool requireVisibleFileDialog) const
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->inherits("QFileDialog") && (top->isVisible() || !requireVisibleFileDialog))
            return true;
        if (top->property(kNoMaskProperty).toBool() && top->isVisible())
            return true;
    }
    return false;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ApplicationStateChange:
        if (watched == qApp) {
            const auto state
                = static_cast<QApplicationStateChangeEvent *>(event)->applicationState();
            // Activated again while already active: the user started the program once more
            // or clicked it in the task bar, so bring the window back.
            if (m_lastApplicationState == Qt::ApplicationActive && state == Qt::ApplicationActive)
                showNormal();
            m_lastApplicationState = state;
        }
        break;
    // Qt hands a window's blocking on to every widget inside it, and each passes through this
    // application-wide filter: only the window's own counts, or a window of many rows would
    // walk every top-level widget once for each of its widgets.
    case QEvent::WindowBlocked:
        if (watched == this && !maskLayerExempt(true))
            showMaskLayer(true);
        break;
    case QEvent::WindowUnblocked:
        if (watched == this && !maskLayerExempt(false))
            showMaskLayer(false);
        break;
    default:
        break;
    }
    return QFramelessMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!confirmQuitStoppingWork(this)) {
        event->ignore();
        return;
    }
    IPCServer::instance()->sendJson({ { "type", "close" } });
    m_closed = true;
    event->accept();
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        return;
    }
    // A control hidden or locked while the window was inactive is still its focus; activated,
    // the window would hand it to its first control, the title bar. Rows keep it in their list
    // before this; anything else gives it to the page.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        const QWidget *kept = focusWidget();
        if (kept && (!kept->isVisible() || !kept->isEnabled()))
            focusPage();
    }
    QFramelessMainWindow::changeEvent(event);
}

void MainWindow::onBtnOptionClicked(QPoint menuPos)
{
    OptionMenu::create(this)->popup(menuPos);
}

void MainWindow::onOptionOpenHelpCenter()
{
    DesktopOpen::openWebPage(QUrl(UrlConfig::instance()->getHelpUrl(), QUrl::TolerantMode), this);
}

void MainWindow::onBtnFeedbackClicked()
{
    DesktopOpen::openMail(
        QUrl(UrlConfig::instance()->getEmailClientUrl(), QUrl::TolerantMode), this);
}

void MainWindow::onOptionAbout()
{
    AboutDialog about(window());
    about.setLogo(QPixmap(QStringLiteral(":/image/logo_%1_72x72.png").arg(kEdition)));
    about.setAppName(QCoreApplication::applicationName());
    about.setVersion(QCoreApplication::applicationVersion());
    about.setUpdateDate(QLatin1String(kUpdateDate));
    about.exec();
    if (about.isCheckUpdateRequested())
        onCheckUpdate();
}

void MainWindow::changeLanguage(const QString &language)
{
    const QString code = language.isEmpty() ? QStringLiteral("en") : language;
    // The language file's folder may not exist yet on a fresh account.
    ensureDirExists(StoragePath::defaultOutputDir());
    if (StoragePath::persistedLanguage(code).isEmpty())
        qWarning() << "language: could not store" << code << "- it applies to this run only";
    FennetTranslatorManage::instance()->setLanguage(code);
    if (m_productsView)
        m_productsView->executeJavascript(ProductsBridge::languageScript(code));
    // Read back from the file, so English goes as the empty text.
    const QString stored = InterfaceLanguage::knownCodeOrEnglish(StoragePath::persistedLanguage());
    IPCServer::instance()->sendJson({ { "type", "lan" }, { "value", stored } });
}

void MainWindow::onDeferredInit()
{
    m_aiBadge = new QLabel(m_ui->btnProduct);
    m_aiBadge->setObjectName(QStringLiteral("aiBadge"));
    m_aiBadge->setScaledContents(true);
    m_aiBadge->setPixmap(QPixmap(QStringLiteral(":/image/ai.png")));
    m_aiBadge->setGeometry(106, 3, 36, 24);

    if (!initProductsPage())
        return;

    IUpgradeClient *client = IUpgradeClient::instance();
    if (!client) {
        qWarning() << "update check: no update client";
        return;
    }
    const UrlConfig *config = UrlConfig::instance();
    client->setProductId(QStringLiteral("quorvane"));
    client->setAppName(QCoreApplication::applicationName());
    client->setAppVersion(QCoreApplication::applicationVersion());
    client->setUpgradeJsonUrl(config->getUpgradeJsonWin());
    client->setDownloadFileUrl(config->getDownloadFileUrlWin());
    client->setDownloadPageUrl(config->getDownloadPageWin());
    client->setForceDownloadDir(StoragePath::cacheDir());
    client->setDownloadDir(StoragePath::cacheDir());
    client->setParentWidget(this);
    client->silentUpgradeCheck();
}

bool MainWindow::initProductsPage()
{
    // The fetch runs a local event loop for up to three seconds, in which the user may close
    // (or delete) this window; the rest of the set-up is then of no use.
    const QPointer<MainWindow> self(this);
    UrlConfig::instance()->requestRemoteConfig();
    if (!self || self->m_closed)
        return false;

    const QString address = UrlConfig::instance()->getProductUrl();
    m_ui->line->hide();
    if (address.isEmpty()) {
        m_ui->btnProduct->hide();
        return true;
    }
    m_ui->btnProduct->show();
    m_productPage->setAddress(address);
    return true;
}

void MainWindow::onProductsPageLoaded(bool)
{
    m_productsView->executeJavascript(
        ProductsBridge::languageScript(StoragePath::persistedLanguage()));
}

void MainWindow::onProductsPageInvoke(const QString &data, int, int)
{
    const QUrl url = ProductsBridge::outsideBrowserUrl(data);
    if (url.isValid())
        platform::openUrl(url);
}
