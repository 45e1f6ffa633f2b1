#include "core/FileUtils.h"

#include "platform/DesktopServices.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

const int kMaxFileNameUnits = 128;

} // namespace

QString sanitizeFileName(const QString &name)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|'%_#");
    QString result = name.simplified();
    for (QChar &c : result) {
        if (forbidden.contains(c))
            c = QLatin1Char(' ');
    }
    if (result.size() > kMaxFileNameUnits) {
        int cut = kMaxFileNameUnits;
        // Never keep the first half of a surrogate pair without its second half.
        if (result.at(cut - 1).isHighSurrogate())
            --cut;
        result.truncate(cut);
    }
    return result;
}

QString uniqueFilePath(const QString &path)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    QString base = info.baseName();
    const QString suffix = info.completeSuffix();
    if (base.isEmpty())
        base = QStringLiteral("unknown");

    QString candidate = folder + QLatin1Char('/') + base + QLatin1Char('.') + suffix;
    for (int n = 1; QFile::exists(candidate); ++n) {
        candidate = folder + QLatin1Char('/') + base + QLatin1Char('(') + QString::number(n)
            + QLatin1String(").") + suffix;
    }
    return QFileInfo(candidate).absoluteFilePath();
}

QString stripFileNameChars(const QString &text)
{
    QString result = text.simplified();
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

QString ensureDirExists(const QString &path)
{
    QDir dir;
    if (!dir.exists(path))
        dir.mkpath(path);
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

void openFolder(const QString &path)
{
    platform::openLocalPath(path);
}

bool openFile(const QString &path)
{
    return platform::openLocalPath(path);
}

void openUrl(const QString &url)
{
    platform::openUrl(QUrl(url, QUrl::TolerantMode));
}

void showFileInExplorer(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // A name outside the Basic Multilingual Plane is shown by opening its folder.
    if (absolute.toUcs4().size() < absolute.size()) {
        openFolder(parentDirPath(absolute));
        return;
    }
    platform::showInFileManager(absolute);
}
