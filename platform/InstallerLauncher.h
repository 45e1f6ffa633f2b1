#pragma once

#include <QString>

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
    // A start with raised rights (pkexec with the path as its one argument); false where there
    // is no such means.
    virtual bool startElevated(const QString &path);
};

} // namespace platform
