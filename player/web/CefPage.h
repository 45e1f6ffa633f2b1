#pragma once

#include <QUrl>
#include <QWebEnginePage>

// The page of one web view: reports console messages and turns every request for a new window
// into popupRequested with the address the window would have opened, so no window of the
// engine's own ever appears.
class CefPage : public QWebEnginePage
{
    Q_OBJECT

public:
    CefPage(QWebEngineProfile *profile, QObject *parent);

signals:
    void consoleMessage(const QString &message, int level);
    void popupRequested(const QUrl &url);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
        int lineNumber, const QString &sourceId) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
};
