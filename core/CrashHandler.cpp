/*
 * Prepares crash dumps, writes the program's log and clears out old files. The dump's name and
 * version are kept here and handed to the platform's signal handler again whenever one changes, so
 * they can be set before or after installCrashHandler(). Logging starts with
 * installLogFileHandler(), which opens the day's file and then routes Qt's messages to
 * logMessageHandler(). The file and its mutex are shared by all threads that log.
 */
#include "core/CrashHandler.h"

#include "core/FileUtils.h"
#include "platform/FatalSignals.h"
#include "platform/StandardLocations.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <cstdio>

namespace {

constexpr int kExpiryDays = 90;

// A static inside a function is built on first use, so this also works when called during the
// start-up of other statics.
QString &dumpName()
{
    static QString name;
    return name;
}

QString &dumpVersion()
{
    static QString version;
    return version;
}

// Converts the parts to plain bytes ahead of time, since a signal handler must not allocate memory
// or convert strings.
void passNamePartsOn()
{
    platform::setFatalSignalDumpNameParts(dumpName().toLocal8Bit(), dumpVersion().toLocal8Bit());
}

QMutex &logMutex()
{
    static QMutex mutex;
    return mutex;
}

QFile &logFile()
{
    static QFile file;
    return file;
}

// The names are padded to eight characters so that the columns of the log line up.
const char *levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "Debug   ";
    case QtWarningMsg:
        return "Warning ";
    case QtCriticalMsg:
        return "Critical";
    case QtFatalMsg:
        return "Fatal   ";
    case QtInfoMsg:
        return "Info    ";
    }
    return "Debug   ";
}

} // namespace

void installCrashHandler()
{
    passNamePartsOn();
    const QString appData = platform::appLocalDataDir();
    const QString folder = appData + QStringLiteral("/dmp");
    // Made now, for the owner alone: the handler can only create the last part of the path.
    ensurePrivateDirExists(appData, folder);
    platform::installFatalSignalHandler(folder);
}

void setCrashDumpVersion(const QString &version)
{
    dumpVersion() = version;
    passNamePartsOn();
}

void setCrashDumpName(const QString &name)
{
    dumpName() = name;
    passNamePartsOn();
}

QString crashDumpVersion()
{
    return dumpVersion();
}

QString crashDumpName()
{
    return dumpName();
}

QString crashDumpDirectory()
{
    const QString folder = platform::fatalSignalDumpFolder();
    // An empty folder stays empty; with the slash added it would name the root directory.
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/');
}

QString logDirectory()
{
    return platform::appLocalDataDir() + QStringLiteral("/logs/");
}

bool removeExpiredFiles(const QString &folder, const QString &suffix)
{
    QDir dir(folder);
    if (!dir.exists())
        return false;

    // NoSymLinks: a link inside the folder must not let the clean-up reach what it points to.
    const QFileInfoList entries
        = dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks,
            QDir::DirsFirst | QDir::Name);
    const QDateTime cutOff = QDateTime::currentDateTime().addDays(-kExpiryDays);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink())
            continue;
        if (entry.isDir()) {
            // Subfolders are walked with an empty suffix, so only files without a suffix can go
            // there. The folders themselves stay.
            removeExpiredFiles(entry.absoluteFilePath(), QString());
            continue;
        }
        const QString fileSuffix = entry.suffix();
        // The suffix is compared without its dot and by case. With "log", both "a.log" and a file
        // without a suffix go on to the age check, while "a.LOG" and "a.txt" are kept.
        if (!fileSuffix.isEmpty() && fileSuffix != suffix)
            continue;
        const QDateTime created = platform::fileCreationTime(entry);
        // A file whose creation time is unknown is kept, as is one created exactly 90 days ago.
        if (!created.isValid() || created >= cutOff)
            continue;
        qDebug() << "Delete file:" << entry.size() << entry.fileName() << entry.absolutePath();
        dir.remove(entry.fileName());
    }
    // True means that the folder existed, not that something was deleted.
    return true;
}

void installLogFileHandler(const QString &name)
{
    const QString folder = logDirectory();
    QDir().mkpath(folder);
    QFile &file = logFile();
    // The date is fixed here: a run that passes midnight goes on in the same file. Append keeps
    // what earlier runs of the day wrote.
    file.setFileName(folder + name + QLatin1Char('_')
        + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log"));
    // The handler is installed only once the file is open; otherwise messages keep going where
    // they went before.
    if (file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Append))
        qInstallMessageHandler(logMessageHandler);
}

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Held until the line is written, so lines from different threads do not mix.
    QMutexLocker lock(&logMutex());
    const QString time
        = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz ddd"));
    // Qt leaves file and function null in release builds unless QT_MESSAGELOGCONTEXT is defined.
    const QString file = QString::fromUtf8(context.file ? context.file : "");
    const QString function = QString::fromUtf8(context.function ? context.function : "");
    QFile &out = logFile();
    if (out.isOpen()) {
        // One arg() call, so a "%n" inside the message or a path is never substituted again.
        const QString line = QStringLiteral("%1 | %6 | %2:%3, %4 | %5\n")
                                 .arg(QLatin1String(levelName(type)), file,
                                     QString::number(context.line), function, message, time);
        out.write(line.toUtf8());
        // Flushed after each line, so the last messages before a crash are not lost in the buffer.
        out.flush();
    } else {
        std::fprintf(stderr, "%s | %s | %s:%u, %s | %s\n", levelName(type),
            time.toLocal8Bit().constData(), file.toLocal8Bit().constData(), unsigned(context.line),
            function.toLocal8Bit().constData(), message.toLocal8Bit().constData());
    }
}
