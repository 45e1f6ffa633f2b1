/*
 * Turns the base view's engine signals into the s-prefixed signals its owner listens to, and holds
 * scripts back while no page is ready. Every constructor reaches connectEngine once, which routes
 * the engine's events to the slots here. m_loaded and m_pendingScripts work together: a load start
 * closes the gate, a load end opens it and empties the queue, and in between executeJavascript
 * only appends. Calls from the page leave through onInvokeMethod as sWebCall, with the view and
 * page ids added.
 */
#include "player/web/CefViewWidget.h"

#include "platform/DesktopServices.h"

#include <QDebug>
#include <QResizeEvent>

namespace {

// A tiny spinner the page shows for half a second after each resize, while it redraws.
const char loaderScript[] = R"JS((function () {
  var loader = document.createElement('div');
  loader.id = 'customLoader';
  var s = loader.style;
  s.position = 'fixed'; s.top = '50%'; s.left = '50%';
  s.transform = 'translate(-50%, -50%)';
  s.width = '1px'; s.height = '1px';
  s.border = '1px solid #f3f3f3'; s.borderTop = '1px solid #f3f3f3';
  s.borderRadius = '50%';
  s.animation = 'spin 1s linear infinite';
  s.zIndex = '9999';
  var style = document.createElement('style');
  style.textContent = '@keyframes spin { 0% { transform: rotate(0deg); } 100% { transform: rotate(360deg); } }';
  document.head.appendChild(style);
  document.body.appendChild(loader);
  setTimeout(function () {
    var old = document.getElementById('customLoader');
    if (old && old.parentNode === document.body) document.body.removeChild(old);
  }, 500);
})();)JS";

} // namespace

CefViewWidget::CefViewWidget(QWidget *parent)
    : QCefView(parent)
{
    connectEngine();
}

CefViewWidget::CefViewWidget(const QString &url, const QCefSetting *setting, QWidget *parent)
    : QCefView(url, setting, parent)
{
    qDebug() << "url::" << url;
    connectEngine();
}

// Delegates to the constructor above, which already calls connectEngine; calling it here too would
// run each slot twice per signal.
CefViewWidget::CefViewWidget(
    const QString &url, const QCefSetting *setting, int viewId, QWidget *parent)
    : CefViewWidget(url, setting, parent)
{
    if (viewId != -1)
        m_viewId = viewId;
}

CefViewWidget::~CefViewWidget()
{
    qDebug() << "~CefViewWidget :" << this;
}

void CefViewWidget::connectEngine()
{
    // Loading started in the base constructor, but its signals come from the event loop, so
    // nothing is missed by connecting here.
    connect(this, &QCefView::loadStart, this, &CefViewWidget::onLoadStart);
    connect(this, &QCefView::loadEnd, this, &CefViewWidget::onLoadEnd);
    connect(this, &QCefView::addressChanged, this, &CefViewWidget::onAddressChanged);
    connect(this, &QCefView::titleChanged, this, &CefViewWidget::onTitleChanged);
    connect(this, &QCefView::iconChanged, this, &CefViewWidget::sIconChanged);
    connect(this, &QCefView::statusMessage, this, &CefViewWidget::onStatusMessage);
    connect(this, &QCefView::consoleMessage, this, &CefViewWidget::onConsoleMessage);
    connect(
        this, &QCefView::loadingProgressChanged, this, &CefViewWidget::onLoadingProgressChanged);
    connect(this, &QCefView::invokeMethod, this, &CefViewWidget::onInvokeMethod);
}

void CefViewWidget::executeJavascript(const QString &script)
{
    if (!m_loaded) {
        // The queue keeps call order, so a script that relies on an earlier one still runs after
        // it.
        m_pendingScripts.append(script);
        return;
    }
    executeJavascriptWithResult(MainFrameID, script, QString(), QString());
}

void CefViewWidget::resizeEvent(QResizeEvent *event)
{
    QCefView::resizeEvent(event);
    // Checked here instead of going through executeJavascript, which would queue one spinner per
    // resize during a load and run them all at its end.
    if (m_loaded)
        executeJavascriptWithResult(
            MainFrameID, QString::fromLatin1(loaderScript), QString(), QString());
    qDebug() << "CefViewWidget resize:" << m_viewId;
}

void CefViewWidget::onNewPopup(const QUrl &targetUrl)
{
    qDebug() << "url::" << targetUrl.toString();
    // New windows go to the user's browser, and only for web addresses.
    const QString scheme = targetUrl.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        platform::openUrl(targetUrl);
    else
        qWarning() << "CefViewWidget: refused a new window for" << targetUrl.toString();
}

void CefViewWidget::onRequestCloseFromWeb()
{
    emit sWindowCloseRequested();
}

void CefViewWidget::onLoadStart()
{
    // The queue is left alone, so scripts sent before the first load starts are not lost.
    m_loaded = false;
    emit sLoadStarted();
}

void CefViewWidget::onLoadEnd(bool ok)
{
    if (!ok)
        qDebug() << "CefViewWidget onLoadError:" << m_viewId << "::"
                 << "load failed"
                 << "::" << m_url;
    // Set after a failed load too, so held scripts are run then as well.
    m_loaded = true;
    // Emptying the queue keeps the next load end from running these scripts again. sLoadFinished
    // comes last, so a script sent in answer to it follows the held ones.
    const QStringList pending = m_pendingScripts;
    m_pendingScripts.clear();
    for (const QString &script : pending)
        executeJavascriptWithResult(MainFrameID, script, QString(), QString());
    emit sLoadFinished(ok);
}

void CefViewWidget::onAddressChanged(const QUrl &url)
{
    m_url = url.toString();
    qDebug() << "url::" << m_url;
    emit sUrlChanged(url);
}

void CefViewWidget::onTitleChanged(const QString &title)
{
    m_title = title;
    emit sTitleChanged(title);
}

void CefViewWidget::onStatusMessage(const QString &message)
{
    qDebug() << "CefViewWidget onStatusMessage:" << m_viewId << "::" << message;
}

void CefViewWidget::onConsoleMessage(const QString &message, int)
{
    qDebug() << "onConsoleMessage:" << message;
}

void CefViewWidget::onLoadingProgressChanged(int percent)
{
    emit sLoadProgress(percent);
}

void CefViewWidget::onInvokeMethod(const QString &method, const QVariantList &)
{
    // Only the method text travels on, as sWebCall's data; the arguments are dropped. Both ids are
    // -1 until set.
    emit sWebCall(method, m_viewId, m_pageId);
}
