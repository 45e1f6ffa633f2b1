/*
 * Makes names and paths for files the program writes, and closes private folders to other
 * accounts. cutToEncodedLength sets the length limit for both sanitizeFileName, which cleans a
 * name, and uniqueFilePath, which counts up until no entry has the name. ensurePrivateDirExists
 * walks from the root folder down and passes each folder to restrictToOwner. The functions that
 * look for a free name do not create the file; that is left to the caller.
 */
#include "core/FileUtils.h"

#include "platform/DesktopServices.h"
#include "platform/FileEntry.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QUrl>

static_assert(kOutputBaseNameBytes < platform::kMaxFileNameBytes, "no room for the suffix");

QString cutToEncodedLength(const QString &text, int maxBytes)
{
    if (text.toUtf8().size() <= maxBytes)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    int kept = 0;
    int bytes = 0;
    // Boundaries are positions in UTF-16 units, while the limit counts UTF-8 bytes, so each
    // cluster is measured by itself. With maxBytes 4, "aé€" (1, 2 and 3 bytes) is cut to "aé": the
    // third character would bring the sum to 6. After the last boundary toNextBoundary returns -1,
    // which ends the loop.
    for (int next = characters.toNextBoundary(); next > 0; next = characters.toNextBoundary()) {
        bytes += text.midRef(kept, next - kept).toUtf8().size();
        if (bytes > maxBytes)
            break;
        kept = next;
    }
    return text.left(kept);
}

QString sanitizeFileName(const QString &name)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|'%_#");
    QString result = name.simplified();
    for (QChar &c : result) {
        // Replaced one for one, so "a:b" becomes "a b" and the words stay apart.
        if (forbidden.contains(c))
            c = QLatin1Char(' ');
    }
    return cutToEncodedLength(result, kOutputBaseNameBytes);
}

QString uniqueFilePath(const QString &path)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    // baseName ends at the first dot and completeSuffix starts after it, so the counter of
    // "a.b.mp4" goes in as "a(1).b.mp4". A name such as ".mp4" has an empty base and becomes
    // "unknown.mp4".
    QString base = info.baseName();
    const QString suffix = info.completeSuffix();
    if (base.isEmpty())
        base = QStringLiteral("unknown");

    for (int n = 0;; ++n) {
        const QString rest
            = (n == 0 ? QString() : QStringLiteral("(%1)").arg(n)) + QLatin1Char('.') + suffix;
        // The counter must not make a name longer than a folder entry can hold: the base gives
        // way where it can.
        const int room = platform::kMaxFileNameBytes - rest.toUtf8().size();
        const QString candidate
            = folder + QLatin1Char('/') + (room > 0 ? cutToEncodedLength(base, room) : base) + rest;
        // A link counts as taken even when it points nowhere: whatever then writes the name
        // would write through it.
        if (!platform::entryExists(candidate))
            return QFileInfo(candidate).absoluteFilePath();
    }
}

QString stripFileNameChars(const QString &text)
{
    QString result = text.simplified();
    // Unlike sanitizeFileName this takes the characters out without leaving a space, and keeps
    // "/", ":" and "?".
    result.remove(QRegularExpression(QStringLiteral("[\\\\*\"<>|']")));
    return result;
}

QString pathSeparator()
{
    return QStringLiteral("/");
}

QString parentDirPath(const QString &path)
{
    return QFileInfo(path).path();
}

bool fileExists(const QString &path)
{
    return QFile::exists(path);
}

QString absoluteMediaPath(const QString &path)
{
    if (path.isEmpty())
        return path;
    return QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path);
}

QString ensureDirExists(const QString &path)
{
    QDir dir;
    if (!dir.exists(path))
        dir.mkpath(path);
    return path;
}

QString unreadableAsideName(const QString &path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".unreadable-") + stamp;
    // The first try has only the time stamp; a second file set aside within the same second gets
    // "-1", the next "-2".
    for (int n = 1; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".unreadable-%1-%2").arg(stamp).arg(n);
    return aside;
}

bool restrictToOwner(const QString &path)
{
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
        | QFileDevice::ExeOther;
    const QFileDevice::Permissions current = QFile::permissions(path);
    // Permissions that are already tight are left alone, so this succeeds even where the user may
    // not change them.
    if (!(current & others))
        return true;
    // The user's and the owner's bits are the same ones here; both are kept.
    if (QFile::setPermissions(path, current & ~others))
        return true;
    qWarning() << "Cannot keep other accounts out of" << path;
    return false;
}

QString ensurePrivateDirExists(const QString &root, const QString &path)
{
    const QString top = QDir::cleanPath(root);
    const QString target = QDir::cleanPath(path);
    QStringList chain { top };
    if (target != top) {
        // The slash is part of the test so that "/data/app2" does not pass as lying under
        // "/data/app". Both paths were cleaned above, so ".." parts and trailing slashes cannot
        // upset the comparison.
        if (!target.startsWith(top + QLatin1Char('/'))) {
            qWarning() << "ensurePrivateDirExists:" << path << "is not under" << root;
            return ensureDirExists(path);
        }
        QString current = top;
        // For root "/a" and path "/a/b/c" the chain becomes "/a", "/a/b", "/a/b/c".
        for (const QString &part : target.mid(top.size() + 1).split(QLatin1Char('/'))) {
            current += QLatin1Char('/') + part;
            chain << current;
        }
    }
    // Parents come first, so each folder is restricted before the next one is created inside it.
    // The walk stops at the first folder that cannot be made, since those below it need it.
    for (const QString &dir : qAsConst(chain)) {
        if (!QFileInfo(dir).isDir() && !QDir().mkpath(dir)) {
            qWarning() << "Cannot create the folder" << dir;
            break;
        }
        restrictToOwner(dir);
    }
    return path;
}

bool isDirEmpty(const QString &path)
{
    const QDir dir(path);
    if (!dir.exists()) {
        qWarning() << "Directory does not exist: " + path;
        return true;
    }
    return dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
}

void openUrl(const QString &url)
{
    platform::openUrl(QUrl(url, QUrl::TolerantMode));
}
