/*
 * Runs the companion on the event loop: start() makes tryConnect() look for the server until a
 * connection is accepted, and from then on messages drive it. onReadyRead() cuts the incoming
 * bytes into JSON objects and handle() acts on their type, answering through send(). m_trusted
 * separates the two phases: before it is set a lost connection just leads to another try,
 * afterwards it ends the program.
 */
#include "Companion.h"

#include "platform/UserSocket.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const int kRetryMs = 200;
// The first try is made at once and 49 more follow on timer ticks; if each has failed before the
// next tick, the 51st call gives up after 50 x 200 ms = 10 s.
const int kAttempts = 50;

} // namespace

Companion::Companion(const QStringList &arguments, QObject *parent)
    : QObject(parent)
    , m_server(QStringLiteral("Quorvane"))
{
    for (const QString &argument : arguments.mid(1)) {
        if (argument.startsWith(QLatin1String("-product=")))
            m_server = argument.mid(9);
        else if (argument.startsWith(QLatin1String("-lan=")))
            m_language = argument.mid(5);
        else if (argument.startsWith(QLatin1String("-handover=")))
            addHandOver(argument.mid(10));
    }
    m_logFile = qEnvironmentVariable("QVDOWNLOAD_LOG");
    log(QStringLiteral("args ") + arguments.mid(1).join(QLatin1Char(' ')));
    bool ok = false;
    // ok is false when the variable is unset or not a number, which leaves m_returnMs at -1 and so
    // the timed return off; 0 is a valid delay.
    const int returnMs = qEnvironmentVariableIntValue("QVDOWNLOAD_RETURN_MS", &ok);
    if (ok)
        m_returnMs = returnMs;

    m_window.setWindowTitle(QStringLiteral("QVDownload"));
    auto *layout = new QVBoxLayout(&m_window);
    layout->addWidget(new QLabel(QStringLiteral("Downloader (%1)").arg(m_language)));
    auto *back = new QPushButton(QStringLiteral("Back"));
    layout->addWidget(back);
    connect(back, &QPushButton::clicked, this, &Companion::giveFrontBack);

    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &Companion::tryConnect);
    connect(&m_socket, &QLocalSocket::connected, this, [this] {
        // Only the program of the same user hears the companion; another account's socket is
        // left at once, and the next try looks again.
        if (!platform::isOwnUsersPeer(m_socket)) {
            log(QStringLiteral("refused a server of another user"));
            m_socket.abort();
            return;
        }
        m_trusted = true;
        m_retry.stop();
        send({ { "type", "connect_suc" } });
    });
    connect(&m_socket, &QLocalSocket::readyRead, this, &Companion::onReadyRead);
    connect(&m_socket, &QLocalSocket::disconnected, this, [this] {
        if (m_trusted)
            QCoreApplication::quit();
    });
}

void Companion::start()
{
    tryConnect();
    m_retry.start();
}

void Companion::tryConnect()
{
    // A tick that finds a connection attempt still under way changes nothing and is not counted as
    // a try.
    if (m_socket.state() != QLocalSocket::UnconnectedState)
        return;
    if (++m_attempts > kAttempts) {
        log(QStringLiteral("gave up connecting"));
        QCoreApplication::exit(1);
        return;
    }
    const QString name = platform::userServerName(m_server);
    // An empty name has used up a try as well; the timer asks for it again on the next tick.
    if (name.isEmpty()) {
        log(QStringLiteral("no folder of this user's own for the channel"));
        return;
    }
    m_socket.connectToServer(name);
}

void Companion::onReadyRead()
{
    m_stream.append(m_socket.readAll());
    QByteArray text;
    while (m_stream.takeNext(&text)) {
        // simplified() folds the line breaks of indented JSON, which keeps each message on one log
        // line.
        log(QStringLiteral("received ") + QString::fromUtf8(text).simplified());
        handle(QJsonDocument::fromJson(text).object());
    }
}

void Companion::handle(const QJsonObject &message)
{
    const QString type = message.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("show")) {
        m_window.show();
        m_window.raise();
        if (m_returnMs >= 0)
            QTimer::singleShot(m_returnMs, this, &Companion::giveFrontBack);
    } else if (type == QLatin1String("lan")) {
        m_language = message.value(QStringLiteral("value")).toString();
    } else if (type == QLatin1String("info")) {
        for (const auto &handOver : qAsConst(m_handOvers))
            send({ { "type", handOver.first }, { "filePath", handOver.second } });
        // Cleared so that a second "info" does not send the same files again.
        m_handOvers.clear();
    } else if (type == QLatin1String("close")) {
        QCoreApplication::quit();
    }
}

void Companion::send(const QJsonObject &message)
{
    m_socket.write(QJsonDocument(message).toJson(QJsonDocument::Indented));
    m_socket.flush();
}

void Companion::giveFrontBack()
{
    m_window.hide();
    send({ { "type", "show" } });
}

void Companion::log(const QString &line)
{
    if (m_logFile.isEmpty())
        return;
    QFile file(m_logFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(line.toUtf8() + '\n');
}

void Companion::addHandOver(const QString &typeAndPath)
{
    // Only the first colon splits: video:C:/a.mp4 gives the type video and the path C:/a.mp4. Text
    // without a colon, or with nothing before it, is dropped.
    const int colon = typeAndPath.indexOf(QLatin1Char(':'));
    if (colon > 0)
        m_handOvers << qMakePair(typeAndPath.left(colon), typeAndPath.mid(colon + 1));
}
