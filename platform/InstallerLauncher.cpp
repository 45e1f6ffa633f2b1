#include "platform/InstallerLauncher.h"

#include <QDebug>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace platform {

namespace {

InstallerLauncher *g_installed = nullptr;

// How often a start with raised rights is looked at while its prompt may be up.
constexpr int kElevatedWatchMs = 200;

// Whether the process now runs the installer: pkexec replaces itself with the program once the
// rights are granted, and its command line changes with it, to the installer's path (or to an
// interpreter and that path, for a script). The command line of a process of another user can
// still be read, unlike its executable's link.
bool runsInstaller(qint64 pid, const QString &pkexec, const QString &installer)
{
    if (pid <= 0)
        return false;
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!commandLine.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> words = commandLine.read(8192).split('\0').mid(0, 2);
    bool named = false;
    for (const QByteArray &word : words) {
        const QString text = QFile::decodeName(word);
        if (text == pkexec)
            return false;
        named = named || text == installer;
    }
    return named;
}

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

bool InstallerLauncher::startElevated(const QString &path, std::function<void(bool)> done)
{
    const QString pkexec = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
    if (pkexec.isEmpty() || !makeExecutable(path))
        return false;
    // Not a child the program ends: once the installer runs, the process object is left alone
    // for good, since deleting it would kill the installer it has become.
    auto *process = new QProcess;
    process->setProgram(pkexec);
    process->setArguments({ path });
    process->setStandardInputFile(QProcess::nullDevice());
    auto *watch = new QTimer(process);
    auto report = std::make_shared<std::function<void(bool)>>(std::move(done));
    const auto conclude = [process, watch, report](bool started) {
        watch->stop();
        if (*report) {
            const auto callback = std::move(*report);
            *report = nullptr;
            callback(started);
        }
    };
    QObject::connect(watch, &QTimer::timeout, process, [process, pkexec, path, conclude] {
        if (runsInstaller(process->processId(), pkexec, path))
            conclude(true);
    });
    QObject::connect(process, &QProcess::errorOccurred, process,
        [process, conclude](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            qWarning() << "pkexec could not be started:" << process->errorString();
            conclude(false);
            process->deleteLater();
        });
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
        process, [process, conclude](int exitCode, QProcess::ExitStatus status) {
            // pkexec gives 126 when the prompt was dismissed or the rights refused, 127 when the
            // user could not be authenticated; any other end is the installer's own.
            const bool refused
                = status != QProcess::NormalExit || exitCode == 126 || exitCode == 127;
            if (refused)
                qWarning() << "The installer's start with raised rights was refused, exit code"
                           << exitCode;
            conclude(!refused);
            process->deleteLater();
        });
    watch->start(kElevatedWatchMs);
    process->start();
    return true;
}

} // namespace platform
