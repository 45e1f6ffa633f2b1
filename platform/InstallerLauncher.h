#pragma once

#include <QString>

#include <functional>

namespace platform {

// Starts a downloaded installer as a program of its own. The path is always the program
// itself with no arguments, never a command line to be split. A test installs a stand-in.
class InstallerLauncher
{
public:
    virtual ~InstallerLauncher();

    // The launcher in use: the installed stand-in, else the system's.
    static InstallerLauncher *instance();
    // A test installs its stand-in here; nullptr goes back to the system's.
    static void setInstance(InstallerLauncher *launcher);

    // A plain start of the file, made executable by its owner first.
    virtual bool startDetached(const QString &path);
    // A start with raised rights (pkexec with the path as its one argument), not waited for:
    // the rights prompt may stay up as long as the user likes. False where there is no such
    // means. Otherwise done runs once, later, on this thread: true once the installer is seen
    // running (or has run), false when the start was refused (pkexec ended with 126 or 127:
    // the prompt cancelled, the rights not granted).
    virtual bool startElevated(const QString &path, std::function<void(bool started)> done);
};

} // namespace platform
