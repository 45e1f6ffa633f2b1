#include "player/web/QCefContext.h"

#include <QStandardPaths>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QtGlobal>

namespace {

QCefContext *s_instance = nullptr;

const char chromiumFlagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
const char remoteDebuggingVariable[] = "QTWEBENGINE_REMOTE_DEBUGGING";
const int remoteDebuggingPort = 9000;

} // namespace

QCefContext::QCefContext(bool debugMode, QObject *parent)
    : QObject(parent)
{
    if (s_instance)
        qWarning("QCefContext: a second browser context replaces the first");
    s_instance = this;

    // The engine reads both variables once, when the first profile or page comes to exist, so
    // they must be in place before profile() is first called.
    QByteArray flags = qgetenv(chromiumFlagsVariable);
    for (const QString &option : engineSwitches()) {
        if (!flags.isEmpty())
            flags += ' ';
        flags += option.toUtf8();
    }
    qputenv(chromiumFlagsVariable, flags);

    // An inherited setting would open the port in a normal run; only debug mode may.
    const QString address = remoteDebuggingAddress(debugMode);
    if (address.isEmpty())
        qunsetenv(remoteDebuggingVariable);
    else
        qputenv(remoteDebuggingVariable, address.toUtf8());
}

QWebEngineProfile *QCefContext::profile() const
{
    // Touching the profile starts the engine and its helper processes, so that waits for the
    // first view instead of slowing down and weighing on every start.
    if (m_profile)
        return m_profile;
    m_profile = QWebEngineProfile::defaultProfile();
    m_profile->setHttpUserAgent(userAgent());
    m_profile->setCachePath(cachePath());

    // File pages get no access to other files unless a view opens one of our own local pages
    // (the view grants it on its own page), and never reach remote addresses.
    QWebEngineSettings *settings = m_profile->settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    return m_profile;
}

QCefContext::~QCefContext()
{
    if (s_instance == this)
        s_instance = nullptr;
}

QCefContext *QCefContext::instance()
{
    return s_instance;
}

QString QCefContext::bridgeObjectName()
{
    return QStringLiteral("CefViewClient");
}

QString QCefContext::userAgent()
{
    return QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, "
                          "like Gecko) Chrome/127.0.0.0 Safari/537.36");
}

QStringList QCefContext::engineSwitches()
{
    return {
        QStringLiteral("--log-level=3"),
        QStringLiteral("--renderer-process-limit=1"),
        QStringLiteral("--enable-begin-frame-scheduling"),
        QStringLiteral("--disable-pinch"),
        QStringLiteral("--autoplay-policy=no-user-gesture-required"),
    };
}

QString QCefContext::remoteDebuggingAddress(bool debugMode)
{
    if (!debugMode)
        return QString();
    return QStringLiteral("127.0.0.1:%1").arg(remoteDebuggingPort);
}

QString QCefContext::cachePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/Cache");
}
