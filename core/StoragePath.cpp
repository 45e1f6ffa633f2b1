/*
 * Works out the program's folders from the platform's standard locations and keeps the language,
 * output folder and add-file folder in the settings. Most getters for the program's own folders
 * also create them, through createdDir(), so asking for a path can touch the disk. Language reads
 * go through readLanguageLine() and codeForLine(), which bring a stored name or code to one form.
 * The output folder is read from Config on each call, and a replacement made while reading is
 * stored and signalled like a user's choice.
 */
#include "core/StoragePath.h"

#include "core/Config.h"
#include "core/FileUtils.h"
#include "core/ImageUtils.h"
#include "core/Settings.h"
#include "platform/StandardLocations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

// A stored line may hold either the name or the code; language serves only to match the system
// locale.
struct LanguageRow
{
    const char *name;
    const char *code;
    QLocale::Language language;
};

// English has the empty code, so "en" is not a code in this table and isLanguageCode("en") is
// false.
const LanguageRow kLanguages[] = {
    { "English", "", QLocale::English },
    { "Italian", "it", QLocale::Italian },
    { "German", "de", QLocale::German },
    { "French", "fr", QLocale::French },
    { "Polish", "pl", QLocale::Polish },
    { "Portuguese", "pt", QLocale::Portuguese },
    { "Swedish", "sv", QLocale::Swedish },
    { "Spanish", "es", QLocale::Spanish },
    { "Netherlands", "nl", QLocale::Dutch },
    { "Japanese", "ja", QLocale::Japanese },
};

// The program's own folders hold history paths, thumbnails and sound extracts: other accounts
// keep out of them from the storage base down.
QString createdDir(const QString &path)
{
    return ensurePrivateDirExists(StoragePath::appDataDir(), path);
}

// The first line of the language file without its line end; false when there is no file.
bool readLanguageLine(QString &line)
{
    // An empty text may be a stored choice of English or no choice at all; contains() tells the
    // two apart.
    Settings *settings = Settings::instance();
    line = settings->text(Setting::UiLanguage);
    return !line.isEmpty() || settings->contains(Setting::UiLanguage);
}

QString codeForLine(const QString &line)
{
    // Turns "Italian" into "it" and "English" into the empty code. A line that matches no name is
    // returned unchanged, so "it" stays "it" and an unknown code is passed on unchecked.
    for (const LanguageRow &row : kLanguages) {
        if (line == QLatin1String(row.name))
            return QLatin1String(row.code);
    }
    return line;
}

} // namespace

StoragePath *StoragePath::instance()
{
    static StoragePath *storagePath = new StoragePath;
    return storagePath;
}

QString StoragePath::appDataDir()
{
    return platform::appLocalDataDir() + QLatin1Char('/');
}

QString StoragePath::databaseDir()
{
    return createdDir(appDataDir() + QLatin1String(".10c5d0172/dd03a29b/257bd3/ef764b/"));
}

QString StoragePath::databaseFile()
{
    // Asking for the name creates the folder, but not the database file.
    return databaseDir() + QLatin1String(".fennet.db");
}

QString StoragePath::cacheDir()
{
    return createdDir(appDataDir() + QLatin1String(".10c5d0172/cache/"));
}

QString StoragePath::tempDir()
{
    return createdDir(appDataDir() + QLatin1String(".10c5d0172/temp/"));
}

QString StoragePath::hiddenDataDir()
{
    return createdDir(appDataDir() + QLatin1String(".fennet/"));
}

QString StoragePath::moviesDir()
{
    return platform::moviesDir() + QLatin1Char('/');
}

QString StoragePath::musicDir()
{
    return platform::musicDir() + QLatin1Char('/');
}

QString StoragePath::defaultOutputDir()
{
    return platform::moviesDir() + QLatin1Char('/') + QCoreApplication::applicationName()
        + QLatin1Char('/');
}

QString StoragePath::snapshotFilePath(const QString &mediaPath)
{
    // cleanPath resolves the "..": with a base of /u/data/App/ the folder becomes
    // /u/data/.10c5d0172/5a869/58bb80/snapshot/. It also strips the last slash, which is why one
    // is added again.
    const QString dir
        = QDir::cleanPath(appDataDir() + QLatin1String("../.10c5d0172/5a869/58bb80/snapshot"))
        + QLatin1Char('/');
    // Beside the storage base rather than under it; private from its own top folder down.
    const QString top = QDir::cleanPath(appDataDir() + QLatin1String("../.10c5d0172"));
    // The name depends on the media path alone, so a file that changes in place keeps the same
    // snapshot path.
    return ensurePrivateDirExists(top, dir) + md5Hex(mediaPath) + QLatin1String(".png");
}

QString StoragePath::persistedLanguage(const QString &language)
{
    if (language.isEmpty()) {
        QString line;
        // A stored empty line ends the search here as English; the system language is tried only
        // when nothing is stored.
        if (readLanguageLine(line))
            return codeForLine(line);
        const QLocale::Language system = QLocale().language();
        for (const LanguageRow &row : kLanguages) {
            if (row.language == system)
                return QLatin1String(row.code);
        }
        // A system language outside the table gives the empty code, which is English.
        return QString();
    }

    // English is stored as an empty line, the form the table uses. The call still returns "en",
    // while a later read returns the empty code.
    const QString line = language != QLatin1String("en") ? language : QString();
    if (!Settings::instance()->setText(Setting::UiLanguage, line))
        return QString();
    return language;
}

QString StoragePath::storedLanguage()
{
    QString line;
    return readLanguageLine(line) ? codeForLine(line) : QString();
}

bool StoragePath::isLanguageCode(const QString &code)
{
    for (const LanguageRow &row : kLanguages) {
        if (code == QLatin1String(row.code))
            return true;
    }
    return false;
}

QString StoragePath::outputDir()
{
    QString path = Config::instance()->getStoragePath();
    // This fallback for an unset folder lies under the music folder and is not stored, unlike the
    // replacement further down, which lies under the movies folder.
    if (path.isEmpty())
        path = platform::musicDir() + QLatin1Char('/') + QCoreApplication::applicationName();
    // Either slash counts as an ending, so a stored path that ends in a backslash gets no second
    // separator.
    if (!path.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('\\')))
        path += QLatin1Char('/');
    ensureDirExists(path);

    const QDir dir(path);
    // Tested after the attempt to create it, so a folder that is merely missing is not replaced;
    // one that could not be made or cannot be read is.
    if (path.isEmpty() || !dir.exists() || !dir.isReadable()) {
        // The default ends in "/", so absolutePath() yields that folder itself: /m/App/ gives
        // /m/App, and the slash is put back.
        path = QFileInfo(defaultOutputDir()).absolutePath() + QLatin1Char('/');
        // Created at once: a job finishing before the next call would otherwise move its
        // result into a folder that is not there.
        ensureDirExists(path);
        // Stored so that later calls start from the working folder; listeners hear of the change
        // during this read.
        setOutputDir(path);
    }
    return path;
}

void StoragePath::setOutputDir(const QString &dir)
{
    // An unchanged folder is neither written nor signalled, so a listener that sets the same
    // folder again does not start a loop.
    if (dir == Config::instance()->getStoragePath())
        return;
    Config::instance()->setStoragePath(dir);
    // The method is static, so the signal goes out from the shared instance, the object listeners
    // must connect to.
    emit instance()->sStoragePathChanged(dir);
}

QString StoragePath::lastAddFileDir()
{
    const QString stored = Config::instance()->getLastAddFileDir();
    return stored.isEmpty() ? platform::moviesDir() : stored;
}

void StoragePath::setLastAddFileDir(const QString &dir)
{
    Config::instance()->setLastAddFileDir(dir);
}
