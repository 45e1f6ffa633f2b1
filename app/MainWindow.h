#pragma once

#include "core/ui/IMainWindow.h"
#include "widgets/QFramelessMainWindow.h"

#include <QPoint>
#include <QString>
#include <memory>

class AVCompressorPage;
class AVConverterPage;
class AVMergerPage;
class AVTrimmerPage;
class CefViewWidget;
class CompanionLink;
class HomePage;
class MenuButton;
class NavigationColumn;
class ProductsPage;
class QLabel;

namespace Ui {
class MainWindow;
}

// The program's one top-level window: the title bar, the navigation column and the stack of
// tool pages. Files reach the tools through it (addFileTo...), it closes the program in order
// (asking before cancelling running jobs) and empties the temporary folder when it goes.
class MainWindow : public QFramelessMainWindow, public IMainWindow
{
    Q_OBJECT

public:
    // The one window, created on the first call. It registers itself as IMainWindow only once
    // it is fully built, so nothing running inside its construction may reach it.
    static MainWindow *instance();

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    QWidget *widget() override { return this; }
    void showPage(PageKind kind) override;
    void showMaskLayer(bool show) override;
    // Applies and stores an interface language ("" counts as English).
    void changeLanguage(const QString &language);

    QWidget *maskLayer() const { return m_maskLayer; }
    QWidget *waitOverlay() const { return m_waitOverlay; }
    CefViewWidget *productsView() const { return m_productsView; }
    // False while the companion is shown in front of the window.
    bool isWindowInFront() const;
    // Shows the home page, as the companion's show and hand-over messages do.
    void showHomeFromCompanion();
    // The remote configuration and the Products page; false when the window was closed while
    // the configuration was awaited.
    bool initProductsPage();

signals:
    void showAssociate(bool show);
    void searchKeyword(QString keyword);

public slots:
    void onCheckUpdate();
    void showInstance();
    void onBtnHomeClicked();
    void onBtnConverterClicked();
    void onBtnVideoToGifClicked();
    void onBtnTrimmerClicked();
    void onBtnMergerClicked();
    void onBtnDownloaderClicked();
    void onBtnImageConverterClicked();
    void onBtnCompressorClicked();
    void onBtnPorductClicked();
    void onBtnEnhancerClicked();
    void addFileToConverter(const QString &fileName) override;
    void addFileToCompressor(const QString &fileName) override;
    void addFileToTrimmer(const QString &fileName) override;
    void addFileToMerger(const QString &fileName) override;
    void onBtnMinClicked();
    void onBtnMaxRestoreClicked();
    void onBtnOptionClicked(QPoint menuPos);
    void onOptionOpenHelpCenter();
    void onOptionAbout();
    void onBtnFeedbackClicked();
    void onChangeLanguage();
    // nPageType is a HomePage::HomePageType value.
    void onHomePageBtnClicked(int nPageType, bool openFile, bool openAudioSetting) override;
    void onMaximizedChanged(bool maximized);
    void processForAppStore();
    void onProductsPageLoaded(bool ok);
    void onProductsPageInvoke(const QString &data, int viewId, int pageId);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void onDeferredInit();
    void createPages();
    template <class Page> Page *addPage(Page *page, const char *objectName);
    void setupNavigation();
    bool maskLayerExempt(bool requireVisibleFileDialog) const;
    // Gives the keyboard to the shown page's first control.
    void focusPage();

    std::unique_ptr<Ui::MainWindow> m_ui;
    QWidget *m_maskLayer = nullptr;
    int m_lastApplicationState;
    bool m_closed = false;
    QWidget *m_waitOverlay = nullptr;
    CompanionLink *m_companion = nullptr;
    CefViewWidget *m_productsView = nullptr;
    QLabel *m_aiBadge = nullptr;
    std::unique_ptr<NavigationColumn> m_navigation;

    // The page stack, in stack order; see createPages().
    HomePage *m_homePage = nullptr;
    AVCompressorPage *m_compressorPage = nullptr;
    AVTrimmerPage *m_trimmerPage = nullptr;
    AVConverterPage *m_converterPage = nullptr;
    QWidget *m_videoToGifPage = nullptr;
    AVMergerPage *m_mergerPage = nullptr;
    QWidget *m_imageConverterPage = nullptr;
    ProductsPage *m_productPage = nullptr;
    QWidget *m_enhancerPage = nullptr;
};
