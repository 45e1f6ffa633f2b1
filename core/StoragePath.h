#pragma once

#include <QObject>
#include <QString>

// Where the program's files go: the per-user storage base and the hidden folders under it, the
// output folder and the add-file folder kept in the settings, and the one-line language file.
// Folder paths end with "/" and are computed afresh on every call.
class StoragePath : public QObject
{
    Q_OBJECT

public:
    static StoragePath *instance();

    static QString appDataDir();
    static QString databaseDir();
    static QString databaseFile();
    static QString cacheDir();
    static QString tempDir();
    static QString hiddenDataDir();
    static QString moviesDir();
    static QString musicDir();
    static QString defaultOutputDir();
    static QString snapshotFilePath(const QString &mediaPath);

    // Empty argument: reads the stored language code (the system language when nothing is
    // stored). Otherwise stores the code and returns it, or returns the empty code when it
    // could not be stored.
    static QString persistedLanguage(const QString &language = QString());
    // The stored language code only; empty when nothing is stored.
    static QString storedLanguage();
    // Whether code is one of the interface's languages; the empty code is English.
    static bool isLanguageCode(const QString &code);

    // The output folder, created when missing; an unusable choice is replaced by the default.
    static QString outputDir();
    static void setOutputDir(const QString &dir);
    static QString lastAddFileDir();
    static void setLastAddFileDir(const QString &dir);

signals:
    void sStoragePathChanged(QString path);

private:
    StoragePath() = default;
};
