#pragma once

// Header-only: for tests that link lumtrel_web.

#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

namespace testsupport {

// Holds back the end of every page load in a profile, as a slow start of the web engine does,
// until release(). Each of the program's pages loads the web channel's script before its own;
// while held, that script is fetched through a local server that answers only on release, so a
// page's load ends then and not before. Without a server to listen on, nothing is held.
class HeldPageLoads : public QWebEngineUrlRequestInterceptor
{
public:
    explicit HeldPageLoads(QWebEngineProfile *profile)
        : m_profile(profile)
    {
        QFile script(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
        if (!script.open(QIODevice::ReadOnly) || !m_server.listen(QHostAddress::LocalHost))
            return;
        m_script = script.readAll();
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(&m_server);
                m_held.append(socket);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->setProperty("asked", true);
                    if (m_released)
                        answer(socket);
                });
            }
        });
        m_profile->setUrlRequestInterceptor(this);
    }
    ~HeldPageLoads() override { m_profile->setUrlRequestInterceptor(nullptr); }

    bool isHolding() const { return m_server.isListening() && !m_released; }

    // The pages held finish loading; later ones load as usual.
    void release()
    {
        m_released = true;
        for (const QPointer<QTcpSocket> &socket : qAsConst(m_held))
            if (socket && socket->property("asked").toBool())
                answer(socket);
    }

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (isHolding() && info.requestUrl().scheme() == QLatin1String("qrc")
            && info.requestUrl().fileName() == QLatin1String("qwebchannel.js"))
            info.redirect(QUrl(
                QStringLiteral("http://127.0.0.1:%1/qwebchannel.js").arg(m_server.serverPort())));
    }

private:
    void answer(QTcpSocket *socket)
    {
        if (socket->property("answered").toBool())
            return;
        socket->setProperty("answered", true);
        socket->readAll();
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/javascript\r\n"
                      "Cache-Control: no-store\r\nConnection: close\r\nContent-Length: "
            + QByteArray::number(m_script.size()) + "\r\n\r\n" + m_script);
        socket->disconnectFromHost();
    }

    QWebEngineProfile *m_profile;
    QTcpServer m_server;
    QByteArray m_script;
    QList<QPointer<QTcpSocket>> m_held;
    bool m_released = false;
};

} // namespace testsupport
