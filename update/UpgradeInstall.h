#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;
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

// Started: the program is ending. Pending: the rights prompt is up; the program ends once the
// installer runs. Rejected: the file is not the installer the manifest named (and is gone).
// Declined: the user kept the work under way. Failed: nothing could start it.
enum class StartResult { Started, Pending, Rejected, Declined, Failed };
// Checks the file and, while work is under way, asks over window whether to stop it, before
// anything starts. Then announces the start and starts the installer plainly, else with raised
// rights, whose prompt is not waited for. Once the installer runs the program ends the way
// closing the main window ends it; when it did not start the user is told and the program
// keeps running.
StartResult startInstaller(const QString &path, const QString &expectedSha256, QWidget *window);

// Opens the manual download page in the browser: the configured one when it is a web address,
// else the built-in one.
void openDownloadPage();

// Work under way (jobs, denoising, levelling) holds the automatic start back until the user
// asks for it.
bool jobsRunning();

// Asks whether to stop work under way, closes the main window (which cleans up), then quits.
// False, with the program left running, when the user keeps the work or the window stays.
bool endProgram();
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
