#pragma once

#include "core/DatabaseStore.h"
#include "core/MissingOutputsCleaner.h"

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QTimer>

// The program's SQLite store: the "config" key-value table and the "convert_history" table of
// finished conversions. One process-wide object (instance()) lives on the GUI thread; writes are
// serialised by a mutex and every history change is announced after it has been released.
// It reads and writes the history and the settings itself; the connection and what happens
// while another process holds the file are DatabaseStore's, the tables DatabaseSchema's, and
// the check for outputs that are gone MissingOutputsCleaner's.
//
// Another process may hold the file for a while: an sqlite3 shell inside a write, a backup, an
// earlier copy still finishing a write. Meanwhile reads answer from the file when it lets them,
// else from the settings as last read (nothing for a history), and writes are kept in memory,
// in order, and reach the file once it is free; the changes of the history and the settings are
// also written down beside the file, so that a program ended meanwhile makes them at its next
// start.
class Database : public QObject
{
    Q_OBJECT

public:
    enum ConvertType {
        Convert = 0,
        Trim = 1,
        Merge = 2,
        ToGif = 3,
        ImageConverter = 4,
        Compressor = 5,
        Enhancer = 6,
    };
    Q_ENUM(ConvertType)

    struct ConvertHistoryItem
    {
        int id = 0;
        QString date;
        QString src_path;
        QString dest_path;
        ConvertType convert_type = Convert;
        QString resolution;
        qint64 duration = 0;
        QPixmap thumbnail;
        // What the entry tells beside its facts (a source that could not be read whole), told
        // by the run that made the output; empty when there is nothing to tell.
        QString note;
    };

    // A record's date as the end of an export writes it, and whether a text is one: a kept
    // change read back holds nothing else.
    static QString dateText(const QDate &day);
    static bool isDateText(const QString &text);
    // Whether a text is the stored name of a type, as records and their statements hold it.
    static bool isTypeName(const QString &text);

    // The process-wide store. Start-up opens it at its file and hands it over (setInstance); a
    // part used without start-up, as in a test of that part alone, gets a store in memory.
    static Database *instance();
    // Makes database the process-wide store for the rest of the process; call it once, before
    // the first instance(). Takes ownership.
    static void setInstance(Database *database);

    // Opens (or creates and brings up to date) the file at filePath on its own connection. The
    // process-wide object uses Qt's default connection; tests open side files under other names.
    Database(const QString &filePath, const QString &connectionName, QObject *parent = nullptr);
    ~Database() override;

    void addConvertHistory(const ConvertHistoryItem &item);
    void deleteConvertHistory(int id);
    void updateDestPath(int id, const QString &destPath);
    // Whether a history read decodes the stored pictures. Decoding them is nearly all the time
    // a long history takes to read, and nearly all the memory it takes; a list that shows a few
    // rows at a time leaves them out and fetches each with convertHistoryThumbnail when its row
    // comes into view.
    enum Thumbnails {
        WithThumbnails,
        WithoutThumbnails,
    };
    // read, when given, tells whether the file could be read: not so while another process
    // holds it against readers, when the list is empty whatever the file holds.
    QList<ConvertHistoryItem> convertHistory(
        ConvertType type, Thumbnails thumbnails = WithThumbnails, bool *read = nullptr);
    // The stored picture of one record; null when it has none or the record is gone.
    QPixmap convertHistoryThumbnail(int id);
    void clearConvertHistory(ConvertType type);
    QList<ConvertHistoryItem> allDestPaths();

    void setConfigValue(const QString &key, const QString &value);
    bool hasConfigKey(const QString &key);
    QString configValue(const QString &key);

    // Runs statement now; false when it fails, a file held elsewhere included (it is not kept).
    bool execSql(const QString &statement);

    bool transaction();
    bool commit();
    int dbVersion();

    // Where an unusable database file (not a database, damaged, a folder in its place) was
    // moved before a fresh one was started in its place; empty when the file was fine.
    QString setAsideFile() const { return m_store.setAsideFile(); }
    // The sentence that tells the user their settings and history were reset and where the
    // old file is.
    static QString resetMessage(const QString &setAsideFile);

    bool isHeldElsewhere() const { return m_store.isHeld(); }
    // Whether an empty setting is really unset: not so while the file is held and its settings
    // were never read, when every setting reads empty.
    bool knowsConfig() const { return m_store.knowsConfig(); }

signals:
    void sConvertHistoryItemAdded(Database::ConvertHistoryItem item);
    void sConvertHistoryItemDeleted(int fileId);
    // The records the cleaner removed, all at once: their output files were gone.
    void sConvertHistoryItemsDeleted(QList<int> fileIds);
    void sConvertHistoryItemCleared(Database::ConvertType convertType);
    // The file another process held is free again and holds the writes kept meanwhile: what
    // could not be read then can be read now.
    void sFreeAgain();
    // A record added while the file was held, announced under a provisional number, is in the
    // file now under its own.
    void sConvertHistoryItemStored(int provisionalId, int fileId);

private slots:
    // Takes the file back once another process has let go of it, then starts a check of every
    // record's output file off this thread, unless one is running.
    void onCleanDeletedFilesTimeout();

private:
    using Outcome = DatabaseStore::Outcome;

    DatabaseStore m_store;
    QTimer m_cleaner;
    MissingOutputsCleaner m_outputsCleaner;
};

Q_DECLARE_METATYPE(Database::ConvertHistoryItem)
