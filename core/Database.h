#pragma once

#include "core/DatabaseMemory.h"

#include <QFutureWatcher>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QSqlDatabase>
#include <QString>
#include <QTimer>
#include <QVariantMap>

class QSqlQuery;

// The program's SQLite store: the "config" key-value table and the "convert_history" table of
// finished conversions. One process-wide object (instance()) lives on the GUI thread; writes are
// serialised by a mutex and every history change is announced after it has been released.
//
// Another process may hold the file for a while: an sqlite3 shell inside a write, a backup, an
// earlier copy still finishing a write. The first statement that finds it so waits a moment;
// after that nothing waits until the file is free again. Meanwhile reads answer from the file
// when it lets them, else from the settings as last read (nothing for a history), and writes
// are kept in memory, in order, and reach the file once it is free.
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
        // What the entry tells beside its facts (a source that could not be read whole). Told
        // by the run that made the output, for as long as the program runs; not stored.
        QString note;
    };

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
    QList<ConvertHistoryItem> convertHistory(
        ConvertType type, Thumbnails thumbnails = WithThumbnails);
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
    QString setAsideFile() const { return m_setAsideFile; }
    // The sentence that tells the user their settings and history were reset and where the
    // old file is.
    static QString resetMessage(const QString &setAsideFile);

    bool isHeldElsewhere() const { return m_held; }
    // Whether an empty setting is really unset: not so while the file is held and its settings
    // were never read, when every setting reads empty.
    bool knowsConfig() const { return !m_held || m_memory.knowsAll(); }

signals:
    void sConvertHistoryItemAdded(Database::ConvertHistoryItem item);
    void sConvertHistoryItemDeleted(int fileId);
    // The records the cleaner removed, all at once: their output files were gone.
    void sConvertHistoryItemsDeleted(QList<int> fileIds);
    void sConvertHistoryItemCleared(Database::ConvertType convertType);

private slots:
    // Starts a check of every record's output file off this thread, unless one is running.
    void onCleanDeletedFilesTimeout();

private:
    using Outcome = DatabaseMemory::Outcome;
    // A record's id and its output path as the cleaner checked it.
    using CheckedOutput = QPair<int, QString>;

    // Removes, in one transaction, the records whose output was found missing, each only if it
    // still names the path that was checked (a rename may have come in meanwhile), then tells
    // the lists once.
    void removeMissingOutputs(const QVector<CheckedOutput> &missing);
    Outcome deleteUnchanged(const QVector<CheckedOutput> &missing, QList<int> *deleted);

    void open(const QString &filePath);
    // Moves an existing file that is no usable database aside. A file held elsewhere stays
    // and the store starts out held.
    void setAsideIfUnusable(const QString &filePath);
    // Creates the tables, upgrades older ones and reads the settings; false when the file was
    // held and this is still to do.
    bool bringUpToDate();
    Outcome run(QSqlQuery &query, const QString &statement, const QVariantMap &values = {});
    bool readConfig(const QString &key, QString *value);
    // Updates the key's row, or adds one when there is none.
    Outcome storeConfig(const QString &key, const QString &value);
    // Runs write at once, or keeps it while the file is held; true when it ran.
    bool write(const DatabaseMemory::Write &write);
    void hold(const QString &what);
    // Brings the file up to date and runs the kept writes once nobody else holds it.
    bool release();
    // The last chance of the writes kept while the file is held, before they go with the
    // process: waits once more and says what could not be stored.
    void storeKeptWrites();
    void setBusyTimeout(int ms);

    QSqlDatabase m_db;
    QString m_connectionName;
    QMutex m_mutex;
    QTimer m_cleaner;
    QFutureWatcher<QVector<CheckedOutput>> m_missingCheck;
    QString m_setAsideFile;
    DatabaseMemory m_memory;
    bool m_held = false;
    bool m_upToDate = false;
};

Q_DECLARE_METATYPE(Database::ConvertHistoryItem)
