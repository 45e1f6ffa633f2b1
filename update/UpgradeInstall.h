#pragma once

#include <QString>

#include <functional>

class QObject;
namespace ZelQt {
class HttpClient;
}

// What the two download windows share: the shown percentage, the installer's place, its check
// against the manifest's hash, its start, and the end of the program that follows.
namespace UpgradeInstall {

// The percentage a window shows for received of total bytes: 5 to 100, truncated.
int progressPercent(qint64 received, qint64 total);

// folder + product id + "-win.exe", glued as given.
QString installerPath(const QString &folder);

// Lower-case hex SHA-256 of the file, read in pieces; empty when it cannot be read.
QString fileSha256(const QString &path);

// Whether the file at path is the installer the manifest named by expectedSha256. A file that
// is not is deleted, so that the next attempt fetches it anew.
bool verifyInstaller(const QString &path, const QString &expectedSha256);

enum class StartResult { Started, Rejected, Failed };
// Checks the file, announces the start, and starts it (plainly, else with raised rights). When
// it started, the program ends the way closing the main window ends it.
StartResult startInstaller(const QString &path, const QString &expectedSha256);

// Opens the manual download page in the browser: the configured one when it is a web address,
// else the built-in one.
void openDownloadPage();

// Jobs still running hold the automatic start back until the user asks for it.
bool jobsRunning();

// Closes the main window (which stops jobs and cleans up), then quits.
void endProgram();
// Tests: runs in place of the quit that follows the main window's close; an empty function
// puts the quit back.
void setQuitHandler(std::function<void()> quit);

// Downloads the installer at url to path through client (resuming a partial file). The
// callbacks run only while context lives; an address the settings refuse fails on the next
// pass of the event loop, without a request.
void downloadInstaller(ZelQt::HttpClient &client, const QString &url, const QString &path,
    QObject *context, const std::function<void(qint64, qint64)> &progress,
    const std::function<void()> &finished, const std::function<void()> &failed);

} // namespace UpgradeInstall
