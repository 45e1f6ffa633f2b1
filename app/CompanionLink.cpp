/*
 * Ties the main window to the downloader process over the IPC channel. Showing the companion sends
 * "show" at once when the channel is marked connected; otherwise a timer polls that mark, which
 * onMessage sets when "connect_suc" arrives. Meanwhile an overlay covers the window, until a
 * message from the companion or a failure uncovers it. Messages that name a tool also pass a file
 * path through handOver to the matching page.
 */
#include "app/CompanionLink.h"

#include "app/IPCServer.h"
#include "app/MainWindow.h"
#include "core/GAnalytics.h"
#include "core/ImageUtils.h"
#include "widgets/MessageDialog.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonObject>
#include <QTimer>

namespace {

const int kActivateDelayMs = 1000;
const int kPollIntervalMs = 100;
// The timeout that finds this count gives up: the count starts at 0 and rises by one per timeout,
// so a single timer stops on its 51st, about 5.1 seconds in.
const int kPollLastTick = 50;

} // namespace

CompanionLink::CompanionLink(MainWindow *window)
    : QObject(window)
    , m_window(window)
{
    connect(IPCServer::instance(), &IPCServer::sReceived, this, &CompanionLink::onMessage);
}

void CompanionLink::sendInfo()
{
    const QJsonObject info { { "type", "info" }, { "product", kProductName },
        { "version", "3.0.0" } };
    qDebug() << "[toquorvane]" << info;
    IPCServer::instance()->sendJson(info);
}

void CompanionLink::showCompanion()
{
    if (IPCServer::instance()->isConnected()) {
        if (!IPCServer::instance()->sendJson({ { "type", "show" } })) {
            // Returning here skips the overlay code below, which would otherwise cover the window
            // again after unreachable() had uncovered it.
            unreachable();
            return;
        }
        GAnalytics::instance()->sendEvent(QStringLiteral("home_downloader"));
    } else {
        m_pollTicks = 0;
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, timer] { onPollTimeout(timer); });
        timer->start(kPollIntervalMs);
    }
    QWidget *overlay = m_window->waitOverlay();
    overlay->setGeometry(10, 10, m_window->width() - 20, m_window->height() - 20);
    overlay->raise();
    overlay->show();
    m_windowInFront = false;
}

void CompanionLink::onPollTimeout(QTimer *timer)
{
    if (IPCServer::instance()->isConnected()) {
        timer->stop();
        // Deletion is deferred, since this runs inside the timer's own timeout signal.
        timer->deleteLater();
        if (!IPCServer::instance()->sendJson({ { "type", "show" } })) {
            unreachable();
            return;
        }
        GAnalytics::instance()->sendEvent(QStringLiteral("home_downloader"));
    } else if (m_pollTicks >= kPollLastTick) {
        timer->stop();
        timer->deleteLater();
        unreachable();
    }
    ++m_pollTicks;
}

// The window is never left covered waiting for a companion that is not there.
void CompanionLink::unreachable()
{
    qWarning() << "[qv] the downloader could not be reached";
    m_window->waitOverlay()->hide();
    m_windowInFront = true;
    MessageDialog::showMessage(MainWindow::tr("The downloader could not be reached."), m_window);
}

void CompanionLink::onMessage(const QString &data)
{
    qDebug().noquote() << "[quorvane]:" << IPCServer::describeMessage(data.toUtf8());
    QJsonObject message;
    parseJsonObject(data, message);
    // A missing or non-text type reads as empty and matches no branch, so such a message changes
    // nothing.
    const QString type = message.value(QStringLiteral("type")).toString();

    if (type == QLatin1String("show")) {
        m_window->waitOverlay()->hide();
        m_window->show();
        m_window->showHomeFromCompanion();
        // With the window as context, Qt drops the call if the window is destroyed within the
        // second.
        QTimer::singleShot(kActivateDelayMs, m_window, &QWidget::activateWindow);
        m_windowInFront = true;
    } else if (type == QLatin1String("connect_suc")) {
        // A waiting poll sees this at its next timeout, so "show" can go out before the info sent
        // a second later.
        IPCServer::instance()->setConnected(true);
        // Bound to the server, not the window: the message needs nothing of the window.
        QTimer::singleShot(kActivateDelayMs, IPCServer::instance(), &CompanionLink::sendInfo);
    } else if (type == QLatin1String("video_converter") || type == QLatin1String("video_compressor")
        || type == QLatin1String("video_trimmer") || type == QLatin1String("video_merger")) {
        m_window->showHomeFromCompanion();
        handOver(type, message.value(QStringLiteral("filePath")).toString());
        m_window->waitOverlay()->hide();
        m_window->show();
        QTimer::singleShot(kActivateDelayMs, m_window, &QWidget::activateWindow);
    }
}

void CompanionLink::handOver(const QString &type, const QString &filePath)
{
    // Only a file that is there on this machine is handed on.
    if (!QFileInfo(filePath).isFile()) {
        // A path longer than any the system takes is not repeated whole.
        qWarning() << "[qv] hand-over ignored: not a local file:" << filePath.left(4096);
    } else if (type == QLatin1String("video_converter")) {
        m_window->addFileToConverter(filePath);
    } else if (type == QLatin1String("video_compressor")) {
        m_window->addFileToCompressor(filePath);
    } else if (type == QLatin1String("video_trimmer")) {
        m_window->addFileToTrimmer(filePath);
    } else {
        // Just "video_merger" gets here, as onMessage passes on four types and three are matched
        // above.
        m_window->addFileToMerger(filePath);
    }
}
