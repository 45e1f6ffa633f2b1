/*
 * Fetches the update manifest, compares its version with the program's and opens the dialog that
 * fits. checkUpdate() sends the request, takeManifestPiece() gathers the body under a size limit,
 * and onNetworkFinished() either parses it or ends in onCheckFailed(). A parsed manifest leads
 * through sNeedUpgrade or sNotNeedUpgrade to this object's own slots. Each outcome first emits
 * sOverCheckdlg, so that a waiting check dialog closes before the next one opens. The silent and
 * closed-by-user marks live across the whole check and are read only at its end.
 */
#include "update/Upgrade.h"

#include "core/ServiceSettings.h"
#include "update/StdUpgradeManager.h"
#include "update/UpgradeDlg.h"
#include "update/UpgradeForceDlg.h"
#include "update/UpgradeLatestVersion.h"
#include "update/UpgradeNetFailDlg.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QTimer>
#include <QWidget>

namespace {

bool g_downloading = false;

} // namespace

Upgrade *Upgrade::instance()
{
    static Upgrade *upgrade = new Upgrade;
    return upgrade;
}

Upgrade::Upgrade()
{
    connect(&m_manager, &QNetworkAccessManager::finished, this, &Upgrade::onNetworkFinished);
    connect(this, &Upgrade::sNeedUpgrade, this, &Upgrade::onNeedUpgrade);
    connect(this, &Upgrade::sNotNeedUpgrade, this, &Upgrade::onNotNeedUpgrade);
}

QString Upgrade::localVersion() const
{
    return StdUpgradeManager::instance()->appVersion();
}

void Upgrade::setDownloading(bool downloading)
{
    g_downloading = downloading;
}

bool Upgrade::isDownloading()
{
    return g_downloading;
}

void Upgrade::checkUpdate()
{
    const QString address = StdUpgradeManager::instance()->upgradeJsonUrl();
    qDebug("[checkUpdate] %s", address.toLocal8Bit().constData());
    m_closedByUser = false;
    // Set before the address test, so that a refused address and a real request both end in a
    // handler that clears it.
    m_checking = true;
    if (!ServiceSettings::isAcceptableWebAddress(address)) {
        // Reported from the event loop, as a reply would be, once the caller is ready for it.
        QTimer::singleShot(0, this, [this] { onCheckFailed(QStringLiteral("address refused")); });
        return;
    }
    QNetworkRequest request { QUrl(address) };
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // The body as it is: Qt would otherwise unpack a compressed answer whole, past any limit,
    // before a byte of it reaches this object.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setTransferTimeout(m_transferTimeoutMs);
    QNetworkReply *reply = m_manager.get(request);
    // Taken as it arrives, so that no more than the limit is ever held.
    reply->setReadBufferSize(kMaxManifestBytes + 1);
    m_bodies.insert(reply, QByteArray());
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { takeManifestPiece(reply); });
}

void Upgrade::takeManifestPiece(QNetworkReply *reply)
{
    auto body = m_bodies.find(reply);
    if (body == m_bodies.end())
        return;
    // Asks for one byte more than the limit at most. With 65000 bytes held, up to 537 more are
    // read, so the body can reach 65537, which proves it too large without holding more.
    body->append(reply->read(kMaxManifestBytes + 1 - body->size()));
    if (body->size() <= kMaxManifestBytes)
        return;
    // The mark has to be in place before abort(), because onNetworkFinished() runs inside that
    // call and recognises the cut-off reply by it.
    m_tooLarge.insert(reply);
    m_bodies.erase(body);
    // Ends the reply at once: finished() comes from inside this call.
    reply->abort();
}

void Upgrade::onNetworkFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    // remove() tests and clears the mark in one step, so no pointer to the reply stays behind once
    // it is deleted.
    if (m_tooLarge.remove(reply)) {
        onCheckFailed(QStringLiteral("manifest larger than %1 bytes").arg(kMaxManifestBytes));
        return;
    }
    // Picks up bytes that no readyRead has taken. If they cross the limit, abort() on a finished
    // reply brings no second finished(), so the mark is tested again below.
    takeManifestPiece(reply);
    if (m_tooLarge.remove(reply)) {
        onCheckFailed(QStringLiteral("manifest larger than %1 bytes").arg(kMaxManifestBytes));
        return;
    }
    // Taken out before the error checks, so that the entry is gone on every path from here.
    const QByteArray body = m_bodies.take(reply);
    if (reply->error() != QNetworkReply::NoError) {
        onCheckFailed(QString::fromLatin1(
            QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error())));
        return;
    }
    // A redirect is not followed here and arrives as an empty answer without error.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300) {
        onCheckFailed(QStringLiteral("HTTP status %1").arg(status));
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        onCheckFailed(QStringLiteral("not a JSON object"));
        return;
    }
    // Cleared before the signals: their slots run modal dialogs inside the emit, and
    // showUpgradeCheck() would ignore requests for as long as the mark stood.
    m_checking = false;
    const QJsonObject manifest = document.object();
    // A missing key, or one of another type, reads as false or as an empty string, so an
    // incomplete manifest still gets this far.
    m_forceUpdate = manifest.value(QStringLiteral("forceUpdate")).toBool(false);
    m_remoteVersion = manifest.value(QStringLiteral("version")).toString();
    m_remoteDate = manifest.value(QStringLiteral("date")).toString();
    m_remark = manifest.value(QStringLiteral("remark")).toString();
    m_installerSha256 = manifest.value(QStringLiteral("sha256")).toString().trimmed().toLower();
    if (isNewerVersion(localVersion()))
        emit sNeedUpgrade();
    else
        emit sNotNeedUpgrade();
}

void Upgrade::onCheckFailed(const QString &reason)
{
    m_checking = false;
    qDebug() << "QNetworkReply::NetworkError" << reason;
    m_closedByUser = false;
    // A silent check that fails ends here without a dialog, and its mark is used up.
    if (m_silent) {
        m_silent = false;
        return;
    }
    emit sOverCheckdlg();
    UpgradeNetFailDlg dialog(nullptr);
    dialog.exec();
}

void Upgrade::onNeedUpgrade()
{
    emit sOverCheckdlg();
    // The user closed the check dialog while the request was still running, so the offer is
    // dropped.
    if (m_closedByUser) {
        m_closedByUser = false;
        return;
    }
    if (m_forceUpdate) {
        // Made on first need and kept for later checks, which is why version and text are set anew
        // before each exec().
        if (!m_upgradeForceDlg)
            m_upgradeForceDlg = new UpgradeForceDlg(nullptr);
        m_upgradeForceDlg->setVersion(m_remoteVersion);
        m_upgradeForceDlg->setContent(m_remark);
        m_upgradeForceDlg->exec();
        return;
    }
    if (!m_upgradeDlg)
        m_upgradeDlg = new UpgradeDlg(nullptr);
    m_upgradeDlg->setVersion(m_remoteVersion);
    m_upgradeDlg->setRemark(m_remark);
    m_upgradeDlg->exec();
}

void Upgrade::onNotNeedUpgrade()
{
    emit sOverCheckdlg();
    m_closedByUser = false;
    if (m_silent) {
        m_silent = false;
        return;
    }
    UpgradeLatestVersion dialog(nullptr);
    dialog.setVersion(StdUpgradeManager::instance()->appVersion());
    dialog.exec();
}

bool Upgrade::isNewerVersion(const QString &local) const
{
    return isNewerVersion(m_remoteVersion, local);
}

bool Upgrade::isNewerVersion(const QString &remote, const QString &local)
{
    const QStringList remoteParts = remote.split(QLatin1Char('.'));
    const QStringList localParts = local.split(QLatin1Char('.'));
    // Versions of unequal length are not ranked: "1.3" against "1.2.5" counts as not newer.
    if (remoteParts.size() != localParts.size())
        return false;
    // The first differing part decides, compared as a number: for "1.10.0" against "1.9.5" the
    // ones are equal and 10 > 9 gives true, where a text comparison would put "10" before "9". A
    // part that is not a number counts as 0.
    for (int i = 0; i < remoteParts.size(); ++i) {
        const int r = remoteParts.at(i).toInt();
        const int l = localParts.at(i).toInt();
        if (r != l)
            return r > l;
    }
    return false;
}

void Upgrade::centerOnParentWidget(QWidget *dialog)
{
    QWidget *parent = StdUpgradeManager::instance()->parentWidget();
    if (!parent || !dialog)
        return;
    const QRect p = parent->geometry();
    const QRect d = dialog->geometry();
    // A 400 x 300 dialog over a 1000 x 800 parent at (100, 50) is offset by (300, 250) and lands
    // at (400, 300).
    dialog->move(p.topLeft() + QPoint((p.width() - d.width()) / 2, (p.height() - d.height()) / 2));
}
