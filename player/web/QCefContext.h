#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QWebEngineProfile;

// The web engine's process-wide set-up: its command-line switches, the profile every view uses
// (user agent, cache folder) and the defaults of every page. Build exactly one on main's stack
// after the application object (which needs Qt::AA_ShareOpenGLContexts set before it) and before
// any web view; it must outlive every view.
class QCefContext : public QObject
{
    Q_OBJECT

public:
    // debugMode opens the engine's remote-debugging port on 127.0.0.1; never otherwise.
    explicit QCefContext(bool debugMode, QObject *parent = nullptr);
    ~QCefContext() override;

    // The one context, or null before it is built and after it is gone.
    static QCefContext *instance();

    // The name under which pages reach the native side through the web channel.
    static QString bridgeObjectName();
    static QString userAgent();
    // Switches added to the engine's command line, whatever the mode.
    static QStringList engineSwitches();
    // "127.0.0.1:<port>" in debug mode; empty otherwise.
    static QString remoteDebuggingAddress(bool debugMode);
    static QString cachePath();

    // The profile every view uses, set up on the first call.
    QWebEngineProfile *profile() const;

private:
    mutable QWebEngineProfile *m_profile = nullptr;
};
