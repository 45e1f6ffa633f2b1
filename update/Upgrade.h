#pragma once

#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QString>

class QNetworkReply;
class QWidget;
class UpgradeDlg;
class UpgradeForceDlg;

// One update check at a time: fetches the manifest, compares versions and opens the dialog
// for the outcome. Keeps the marks that tie a check to how it was started.
class Upgrade : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTransferTimeoutMs = 10000;
    // A manifest is a few hundred bytes; an answer past this is refused whole.
    static constexpr int kMaxManifestBytes = 64 * 1024;

    static Upgrade *instance();

    void checkUpdate();
    void setSilent(bool silent) { m_silent = silent; }
    void setClosedByUser(bool closed) { m_closedByUser = closed; }
    bool isChecking() const { return m_checking; }
    bool isForceUpdate() const { return m_forceUpdate; }
    QString remark() const { return m_remark; }
    QString remoteVersion() const { return m_remoteVersion; }
    QString remoteDate() const { return m_remoteDate; }
    // Hex SHA-256 of the installer the last manifest offered; empty when it named none.
    QString installerSha256() const { return m_installerSha256; }
    QString localVersion() const;
    bool isSilent() const { return m_silent; }
    bool isClosedByUser() const { return m_closedByUser; }

    static void setDownloading(bool downloading);
    static bool isDownloading();

    // Moves dialog to the centre of the main window, when one is set.
    static void centerOnParentWidget(QWidget *dialog);

    bool isNewerVersion(const QString &localVersion) const;
    // Whether remote names a later version than local: dotted numbers of equal count.
    static bool isNewerVersion(const QString &remote, const QString &local);

    // For tests: how long the manifest request may go without data.
    void setTransferTimeoutMs(int ms) { m_transferTimeoutMs = ms; }

signals:
    void sNeedUpgrade();
    void sNotNeedUpgrade();
    void sOverCheckdlg();

private slots:
    void onNetworkFinished(QNetworkReply *reply);
    void onNeedUpgrade();
    void onNotNeedUpgrade();

private:
    Upgrade();
    void onCheckFailed(const QString &reason);
    void takeManifestPiece(QNetworkReply *reply);

    bool m_closedByUser = false;
    bool m_silent = false;
    bool m_checking = false;
    bool m_forceUpdate = false;
    QString m_remark;
    QString m_remoteVersion;
    QString m_remoteDate;
    QString m_installerSha256;
    int m_transferTimeoutMs = kTransferTimeoutMs;
    QNetworkAccessManager m_manager;
    // The manifest bodies read so far, per reply in flight, and the replies cut off for size.
    QHash<QNetworkReply *, QByteArray> m_bodies;
    QSet<QNetworkReply *> m_tooLarge;
    UpgradeDlg *m_upgradeDlg = nullptr;
    UpgradeForceDlg *m_upgradeForceDlg = nullptr;
};
