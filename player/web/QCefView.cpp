#include "player/web/QCefView.h"

#include "player/web/CefBridgeObject.h"
#include "player/web/CefPage.h"
#include "player/web/FramePresenter.h"
#include "player/web/QCefContext.h"

#include <QApplication>
#include <QChildEvent>
#include <QDebug>
#include <QDir>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

QCefView::QCefView(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The view goes first so that it, and the page inside it, are gone before the channel.
    m_view = new QWebEngineView(this);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    layout->addWidget(m_view);
    m_presenter = new FramePresenter(m_view);
    m_view->installEventFilter(this);
    for (QObject *child : m_view->children())
        followInput(child);

    QWebEngineProfile *profile = QCefContext::instance() ? QCefContext::instance()->profile()
                                                         : QWebEngineProfile::defaultProfile();
    if (!QCefContext::instance())
        qWarning("QCefView: no browser context; the view uses the engine's defaults");
    m_page = new CefPage(profile, m_view);
    m_view->setPage(m_page);

    m_bridge = new CefBridgeObject(this);
    m_channel = new QWebChannel(this);
    m_channel->registerObject(QCefContext::bridgeObjectName(), m_bridge);
    m_page->setWebChannel(m_channel);

    connect(m_bridge, &CefBridgeObject::called, this, &QCefView::onBridgeCall);
    connect(m_page, &QWebEnginePage::loadStarted, this, &QCefView::loadStart);
    connect(m_page, &QWebEnginePage::loadFinished, this, &QCefView::loadEnd);
    connect(m_page, &QWebEnginePage::loadProgress, this, &QCefView::loadingProgressChanged);
    connect(m_page, &QWebEnginePage::urlChanged, this, &QCefView::addressChanged);
    connect(m_page, &QWebEnginePage::titleChanged, this, &QCefView::titleChanged);
    connect(m_page, &QWebEnginePage::iconChanged, this, &QCefView::iconChanged);
    connect(m_page, &QWebEnginePage::linkHovered, this, &QCefView::statusMessage);
    connect(m_page, &CefPage::consoleMessage, this, &QCefView::consoleMessage);
    connect(m_page, &CefPage::popupRequested, this, [this](const QUrl &url) { onNewPopup(url); });
    connect(
        m_page, &QWebEnginePage::windowCloseRequested, this, [this] { onRequestCloseFromWeb(); });

    m_focusRing = new QWidget(this);
    m_focusRing->setObjectName(QStringLiteral("webViewFocusRing"));
    m_focusRing->setAttribute(Qt::WA_StyledBackground);
    m_focusRing->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_focusRing->hide();
    connect(qApp, &QApplication::focusChanged, this, &QCefView::showFocusRing);
}

QCefView::QCefView(const QString &url, const QCefSetting *, QWidget *parent)
    : QCefView(parent)
{
    navigateToUrl(url);
}

QCefView::~QCefView()
{
    delete m_view;
}

void QCefView::navigateToUrl(const QString &url)
{
    m_homeUrl = urlFromText(url);
    // Reading other local files is for our own local pages only; remote pages never get it.
    m_page->settings()->setAttribute(
        QWebEngineSettings::LocalContentCanAccessFileUrls, m_homeUrl.isLocalFile());
    m_page->load(m_homeUrl);
}

bool QCefView::executeJavascriptWithResult(
    int, const QString &code, const QString &, const QString &)
{
    m_page->runJavaScript(code);
    return true;
}

QWidget *QCefView::inputTarget() const
{
    return m_view->focusProxy() ? m_view->focusProxy() : m_view;
}

QUrl QCefView::urlFromText(const QString &text)
{
    if (QDir::isAbsolutePath(text))
        return QUrl::fromLocalFile(text);
    return QUrl::fromUserInput(text);
}

bool QCefView::isSamePage(const QUrl &home, const QUrl &current)
{
    if (!home.isValid() || home.isEmpty() || !current.isValid())
        return false;
    if (home.isLocalFile())
        return current.isLocalFile()
            && QDir::cleanPath(home.toLocalFile()) == QDir::cleanPath(current.toLocalFile());
    if (home.scheme() != current.scheme() || home.host() != current.host()
        || home.port() != current.port())
        return false;
    return !home.host().isEmpty() || home.path() == current.path();
}

void QCefView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_focusRing->setGeometry(rect());
}

void QCefView::followInput(QObject *child)
{
    if (child->isWidgetType())
        child->installEventFilter(this);
}

bool QCefView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view) {
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished)
            followInput(static_cast<QChildEvent *>(event)->child());
        return QWidget::eventFilter(watched, event);
    }
    // Esc belongs to the window around our own pages: none of them has a use for it, while the
    // engine keeps it for itself once a page has the keyboard (after a click into it), so a
    // dialog showing one did not close. It goes where the keys a page leaves unused go: from
    // this view up to its window. Remote pages keep it.
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && m_homeUrl.isLocalFile()) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            QKeyEvent handOver(type, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                ushort(key->count()));
            QCoreApplication::sendEvent(this, &handOver);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QCefView::showFocusRing()
{
    const QWidget *focus = QApplication::focusWidget();
    const bool within = focus && (focus == this || isAncestorOf(focus));
    if (within == !m_focusRing->isHidden())
        return;
    m_focusRing->setGeometry(rect());
    m_focusRing->setVisible(within);
    // Above the engine's input widget, which comes and goes with the page.
    if (within)
        m_focusRing->raise();
}

void QCefView::onNewPopup(const QUrl &) { }

void QCefView::onRequestCloseFromWeb() { }

void QCefView::onBridgeCall(const QString &method, const QVariantList &arguments)
{
    // The channel stays attached when the page navigates away; only the page set up here speaks.
    const QUrl current = m_page->url();
    if (!isSamePage(m_homeUrl, current)) {
        qWarning() << "QCefView: ignored a bridge call from" << current.toString();
        return;
    }
    emit invokeMethod(method, arguments);
}
