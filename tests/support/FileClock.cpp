#include "tests/support/FileClock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QThread>

#include <algorithm>
#include <sys/stat.h>

namespace testsupport {

namespace {

qint64 milliseconds(const timespec &time)
{
    return qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
}

} // namespace

bool waitUntilFileClockPasses(const QString &path, int timeoutMs)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    const qint64 last = std::max(milliseconds(info.st_ctim), milliseconds(info.st_mtim));
    const QString probeName = QFileInfo(path).absolutePath() + QStringLiteral("/.clock-XXXXXX");
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // A new file each time, so that its time is the one any write gets now: a later kernel
        // stamps a file whose times were read from a finer clock when it changes again.
        QTemporaryFile probe(probeName);
        if (!probe.open() || ::fstat(probe.handle(), &info) != 0)
            return false;
        if (milliseconds(info.st_ctim) > last)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::usleep(100);
    }
}

} // namespace testsupport
