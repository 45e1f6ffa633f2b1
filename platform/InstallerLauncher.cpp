#include "platform/InstallerLauncher.h"

#include <QDebug>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {

InstallerLauncher *g_installed = nullptr;

bool makeExecutable(const QString &path)
{
    QFile file(path);
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

} // namespace

InstallerLauncher::~InstallerLauncher() = default;

InstallerLauncher *InstallerLauncher::instance()
{
    static InstallerLauncher system;
    return g_installed ? g_installed : &system;
}

void InstallerLauncher::setInstance(InstallerLauncher *launcher)
{
    g_installed = launcher;
}

bool InstallerLauncher::startDetached(const QString &path)
{
    if (!makeExecutable(path)) {
        qWarning() << "Installer" << path << "could not be made executable";
        return false;
    }
    return QProcess::startDetached(path, QStringList());
}

bool InstallerLauncher::startElevated(const QString &path)
{
    const QString pkexec = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
    if (pkexec.isEmpty() || !makeExecutable(path))
        return false;
    return QProcess::startDetached(pkexec, { path });
}

} // namespace platform
