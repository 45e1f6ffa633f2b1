#pragma once

#include "core/JsonObjectStream.h"

#include <QJsonObject>
#include <QLocalSocket>
#include <QPair>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// The companion downloader's side of the channel: it connects to the program's server,
// announces itself, answers "show", "lan", "info" and "close", hands files over and gives the
// front back to the program. Besides the program's own arguments it takes "-handover=TYPE:PATH"
// (sent once "info" has arrived, in the order given). From its environment: QVDOWNLOAD_RETURN_MS,
// after which a shown window hands the front back by itself; QVDOWNLOAD_LOG, a file that receives
// its command line and every message it gets, one per line.
class Companion : public QObject
{
    Q_OBJECT

public:
    explicit Companion(const QStringList &arguments, QObject *parent = nullptr);

    void start();

private:
    void addHandOver(const QString &typeAndPath);
    void tryConnect();
    void onReadyRead();
    void handle(const QJsonObject &message);
    void send(const QJsonObject &message);
    void giveFrontBack();
    void log(const QString &line);

    QString m_server;
    QString m_language;
    QLocalSocket m_socket;
    JsonObjectStream m_stream;
    QTimer m_retry;
    int m_attempts = 0;
    // Set once the server is known to be the same user's program.
    bool m_trusted = false;
    QWidget m_window;
    QList<QPair<QString, QString>> m_handOvers;
    int m_returnMs = -1;
    QString m_logFile;
};
