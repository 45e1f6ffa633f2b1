#include "tests/support/WebPagesLink.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace testsupport {

bool linkWebPages(const QString &folder)
{
    const QString pages = qEnvironmentVariable("LUMTREL_TEST_BINARY_DIR") + QStringLiteral("/web");
    const QString here = folder + QStringLiteral("/web");
    const auto reached = [&here] { return QFileInfo::exists(here + "/waveform.html"); };
    if (reached())
        return true;
    const QFileInfo held(here);
    if (held.exists() && !held.isSymLink()) {
        qWarning() << here << "is not a link and holds no waveform page";
        return false;
    }
    // Made aside and renamed over the old one: tests of one folder run side by side, and none
    // may look while the name is missing.
    const QString made = here + QStringLiteral(".%1").arg(::getpid());
    QFile::remove(made);
    if (!QFile::link(pages, made)
        || std::rename(QFile::encodeName(made).constData(), QFile::encodeName(here).constData())
            != 0) {
        qWarning() << "could not link" << here << "to" << pages;
        QFile::remove(made);
    }
    return reached();
}

} // namespace testsupport
