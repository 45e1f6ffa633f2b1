#pragma once

#include <QCoreApplication>
#include <QString>

namespace testsupport {

// The web views open their pages from a folder beside the program, and the build keeps that
// folder beside the main binary only: a test binary reaches it through a link `web` in its own
// folder. A link left behind that leads nowhere, or to a folder without the pages (another
// build's, since removed), is replaced. True when the pages can be reached from `folder`.
bool linkWebPages(const QString &folder = QCoreApplication::applicationDirPath());

} // namespace testsupport
