#pragma once

#include "player/web/QCefView.h"

#include <QIcon>
#include <QString>
#include <QStringList>
#include <QUrl>

// The one widget through which the program shows HTML pages: hands every call from the page to
// its owner as sWebCall, runs scripts in the page (held back until the page has loaded) and
// reports loading, title, address and icon as signals.
class CefViewWidget : public QCefView
{
    Q_OBJECT

public:
    explicit CefViewWidget(QWidget *parent = nullptr);
    CefViewWidget(const QString &url, const QCefSetting *setting, QWidget *parent = nullptr);
    // viewId -1 keeps the default id.
    CefViewWidget(const QString &url, const QCefSetting *setting, int viewId, QWidget *parent);
    ~CefViewWidget() override;

    // Scripts sent before the page has loaded wait for it; a new load holds them again.
    void executeJavascript(const QString &script);

    int viewId() const { return m_viewId; }
    void setViewId(int viewId) { m_viewId = viewId; }
    int pageId() const { return m_pageId; }
    void setPageId(int pageId) { m_pageId = pageId; }
    bool isLoaded() const { return m_loaded; }

signals:
    void sLoadFinished(bool ok);
    void sLoadProgress(int progress);
    void sLoadStarted();
    void sIconChanged(const QIcon &icon);
    void sTitleChanged(const QString &title);
    void sUrlChanged(const QUrl &url);
    void sWindowCloseRequested();
    void sWebCall(const QString &data, int viewid, int pageid);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void onNewPopup(const QUrl &targetUrl) override;
    void onRequestCloseFromWeb() override;

private slots:
    void onLoadStart();
    void onLoadEnd(bool ok);
    void onAddressChanged(const QUrl &url);
    void onTitleChanged(const QString &title);
    void onStatusMessage(const QString &message);
    void onConsoleMessage(const QString &message, int level);
    void onLoadingProgressChanged(int percent);
    void onInvokeMethod(const QString &method, const QVariantList &arguments);

private:
    void connectEngine();

    int m_viewId = -1;
    int m_pageId = -1;
    QString m_url;
    QString m_title;
    bool m_loaded = false;
    QStringList m_pendingScripts;
};
