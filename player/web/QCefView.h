#pragma once

#include <QIcon>
#include <QUrl>
#include <QVariantList>
#include <QWidget>

class CefBridgeObject;
class FramePresenter;
class CefPage;
class QCefSetting;
class QWebChannel;
class QWebEngineView;

// An embedded browser view over the web engine: one page, the bridge object the page calls
// through the web channel, and the engine's events as signals and hooks. Needs a QCefContext.
class QCefView : public QWidget
{
    Q_OBJECT

public:
    // Scripts run in the top document of the page.
    static const int MainFrameID = 0;

    explicit QCefView(QWidget *parent = nullptr);
    // url: an address, or an absolute path of a local page.
    QCefView(const QString &url, const QCefSetting *setting, QWidget *parent = nullptr);
    ~QCefView() override;

    void navigateToUrl(const QString &url);
    // Runs the script in the page as it is now; the result is not waited for. Always true.
    bool executeJavascriptWithResult(
        int frameId, const QString &code, const QString &url, const QString &context);

    // The widget that takes the page's mouse and key input.
    QWidget *inputTarget() const;
    // Repaints the view after each frame the engine renders for it.
    FramePresenter *framePresenter() const { return m_presenter; }

    static QUrl urlFromText(const QString &text);
    // Whether a page now at current is the one set up at home: the same local file, or the
    // same origin (the same path as well for addresses without a host).
    static bool isSamePage(const QUrl &home, const QUrl &current);

signals:
    void loadStart();
    void loadEnd(bool ok);
    void loadingProgressChanged(int percent);
    void addressChanged(const QUrl &url);
    void titleChanged(const QString &title);
    void iconChanged(const QIcon &icon);
    void statusMessage(const QString &message);
    void consoleMessage(const QString &message, int level);
    void invokeMethod(const QString &method, const QVariantList &arguments);

protected:
    // A page asked for a new window at targetUrl; none is opened here.
    virtual void onNewPopup(const QUrl &targetUrl);
    // The page called window.close().
    virtual void onRequestCloseFromWeb();
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onBridgeCall(const QString &method, const QVariantList &arguments);
    void showFocusRing();
    // Watches the keys of the engine's input widget, which comes and goes with the page.
    void followInput(QObject *child);

    QWebEngineView *m_view = nullptr;
    CefPage *m_page = nullptr;
    QWebChannel *m_channel = nullptr;
    CefBridgeObject *m_bridge = nullptr;
    FramePresenter *m_presenter = nullptr;
    // The page draws nothing to say it has the keyboard: this frame, laid over it, draws the
    // program's focus ring round the view while the focus is anywhere inside.
    QWidget *m_focusRing = nullptr;
    QUrl m_homeUrl;
};
