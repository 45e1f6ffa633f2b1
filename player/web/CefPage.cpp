/*
 * Turns the engine's page hooks into signals: console output goes out with its level as an int,
 * and a window request gets a temporary page whose first main-frame navigation becomes
 * popupRequested.
 */
#include "player/web/CefPage.h"

#include <functional>

namespace {

// Stands in for a new window just long enough to learn where it would go, then goes away.
class PopupCatcher : public QWebEnginePage
{
public:
    PopupCatcher(
        QWebEngineProfile *profile, std::function<void(const QUrl &)> onUrl, QObject *parent)
        : QWebEnginePage(profile, parent)
        , m_onUrl(std::move(onUrl))
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        // deleteLater leaves the catcher alive until the event loop runs, so m_done keeps a second
        // navigation from being reported.
        if (isMainFrame && !m_done) {
            m_done = true;
            m_onUrl(url);
            deleteLater();
        }
        // Refusing keeps the catcher from loading anything itself.
        return false;
    }

private:
    std::function<void(const QUrl &)> m_onUrl;
    bool m_done = false;
};

} // namespace

CefPage::CefPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{
}

void CefPage::javaScriptConsoleMessage(
    JavaScriptConsoleMessageLevel level, const QString &message, int, const QString &)
{
    emit consoleMessage(message, int(level));
}

QWebEnginePage *CefPage::createWindow(WebWindowType)
{
    return new PopupCatcher(
        profile(), [this](const QUrl &url) { emit popupRequested(url); }, this);
}
