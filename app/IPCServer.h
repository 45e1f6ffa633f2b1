#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

class JsonObjectStream;
class QLocalServer;
class QLocalSocket;

namespace platform {
class ToolRun;
}

// The local-socket channel to the companion downloader: the server it connects to, its start,
// and the messages both ways (single JSON objects with a "type"). The newest connection gets
// what the program sends; earlier ones stay open and are still heard, and when the current one
// closes, the newest one still open takes its place. Only processes of the user running the
// program are served, and a connection whose message grows past the stream's limit is dropped.
class IPCServer : public QObject
{
    Q_OBJECT

public:
    static constexpr int kWaitMs = 30000;

    static IPCServer *instance();
    ~IPCServer() override;

    void listen(const QString &name);
    // Ends a companion an earlier run left behind, then starts a new one from the program folder.
    void startSubprocess();
    // Both return whether the message was written to a companion.
    bool sendMessage(const QString &message);
    bool sendJson(const QJsonObject &object);

    // Set when the companion announces itself, cleared when no connection is left.
    bool isConnected() const { return m_connected; }
    void setConnected(bool connected) { m_connected = connected; }
    bool hasClient() const { return m_client != nullptr; }

    // The companion's command line for an interface language code.
    static QStringList companionArguments(const QString &language);
    // The folder the companion is started from: the program's own folder unless a test set one.
    static void setProgramDirectory(const QString &dir);
    static QString companionPath();
    // What the log says of a received message: its type and size, never its text.
    static QString describeMessage(const QByteArray &message);

signals:
    // One complete message as text.
    void sReceived(QString data);

public slots:
    void onNewConnection();
    void onDataReceived();

private:
    IPCServer();
    void onDisconnected(QLocalSocket *socket);
    void dropConnection(QLocalSocket *socket);

    QLocalServer *m_server = nullptr;
    QLocalSocket *m_client = nullptr;
    // Every open connection, oldest first.
    QList<QLocalSocket *> m_sockets;
    bool m_connected = false;
    platform::ToolRun *m_companion = nullptr;
    QHash<QLocalSocket *, JsonObjectStream *> m_streams;
};
