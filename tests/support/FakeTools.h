#pragma once

#include <QString>

namespace testsupport {

// Writes stand-in tools (small /bin/sh scripts) into a folder, for behaviour real tools cannot
// show on demand: hanging, crashing, scripted output and exit codes. Point
// platform::ToolLocator::setSearchDirectory at the folder to use them.
class FakeTools
{
public:
    // Writes <dir>/<relativeName> with "#!/bin/sh" followed by body, executable. True on success.
    static bool write(const QString &dir, const QString &relativeName, const QString &body);
};

} // namespace testsupport
