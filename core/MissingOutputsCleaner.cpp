#include "core/MissingOutputsCleaner.h"

#include <QDebug>
#include <QFile>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtConcurrent>

#include <memory>

namespace {

using Outcome = DatabaseStore::Outcome;

// Outputs on a drive that is not there may take the system long to look up: the check runs on
// a pool thread, never on the GUI thread.
QVector<QPair<int, QString>> missingOutputs(const QVector<QPair<int, QString>> &outputs)
{
    QVector<QPair<int, QString>> missing;
    for (const auto &output : outputs) {
        if (QFile::exists(output.second))
            continue;
        missing.append(output);
        qDebug() << "File not exist. Auto delete record: file id" << output.first << output.second;
    }
    return missing;
}

QVector<QPair<int, QString>> readOutputs(QSqlQuery &query)
{
    QVector<QPair<int, QString>> outputs;
    if (!query.exec(QStringLiteral("SELECT id, dest_path FROM convert_history")))
        return outputs;
    while (query.next())
        outputs.append({ query.value(0).toInt(), query.value(1).toString() });
    return outputs;
}

// A long history takes a while to read, too: the store file is read on a pool thread, through a
// read-only connection of that thread's own which never waits for a file held elsewhere (the
// next tick tries again).
QVector<QPair<int, QString>> missingOutputsIn(const QString &storeFile)
{
    const QString name = QStringLiteral("cleaner-%1").arg(quintptr(QThread::currentThreadId()));
    QVector<QPair<int, QString>> outputs;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(storeFile);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
        if (db.open()) {
            QSqlQuery query(db);
            outputs = readOutputs(query);
        }
    }
    QSqlDatabase::removeDatabase(name);
    return missingOutputs(outputs);
}

} // namespace

MissingOutputsCleaner::MissingOutputsCleaner(DatabaseStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    connect(&m_missingCheck, &QFutureWatcher<QVector<CheckedOutput>>::finished, this,
        [this] { removeMissingOutputs(m_missingCheck.result()); });
}

void MissingOutputsCleaner::check()
{
    if (m_missingCheck.isRunning())
        return;
    // Nothing is cleaned from a history that cannot be read.
    if (m_store.isHeld())
        return;
    const QString file = m_store.db().databaseName();
    if (!file.startsWith(QLatin1Char(':'))) {
        m_missingCheck.setFuture(QtConcurrent::run(missingOutputsIn, file));
        return;
    }
    // A store in memory is there for this connection alone, and small.
    QSqlQuery query(m_store.db());
    const QVector<CheckedOutput> outputs = readOutputs(query);
    if (!outputs.isEmpty())
        m_missingCheck.setFuture(QtConcurrent::run(missingOutputs, outputs));
}

DatabaseStore::Outcome MissingOutputsCleaner::deleteUnchanged(
    const QVector<CheckedOutput> &missing, QList<int> *deleted)
{
    // A savepoint nests in the transaction the kept writes are flushed in, where BEGIN would
    // fail.
    QSqlQuery query(m_store.db());
    const Outcome opened = m_store.run(query, QStringLiteral("SAVEPOINT clean_missing"));
    if (opened != Outcome::Done)
        return opened;
    QList<int> gone;
    Outcome outcome = Outcome::Done;
    QSqlQuery remove(m_store.db());
    if (remove.prepare(QStringLiteral(
            "DELETE FROM convert_history WHERE id = :id AND dest_path = :dest_path"))) {
        for (const CheckedOutput &output : missing) {
            remove.bindValue(QStringLiteral(":id"), m_store.memory().storedId(output.first));
            remove.bindValue(QStringLiteral(":dest_path"), DatabaseStore::text(output.second));
            if (!remove.exec()) {
                // A file that could not take it may have rolled back the whole transaction the
                // kept writes go in: nothing after this may run in it.
                outcome = m_store.failure(remove.lastQuery(), remove.lastError());
                break;
            }
            if (remove.numRowsAffected() > 0)
                gone.append(output.first);
        }
    } else {
        outcome = Outcome::Failed;
    }
    if (outcome == Outcome::Done) {
        // Outside another transaction this commits, which a reader of the file can hold up.
        outcome = m_store.run(query, QStringLiteral("RELEASE clean_missing"));
        if (outcome == Outcome::Done) {
            *deleted = gone;
            return outcome;
        }
    }
    m_store.run(query, QStringLiteral("ROLLBACK TO clean_missing"));
    if (m_store.run(query, QStringLiteral("RELEASE clean_missing")) != Outcome::Done)
        m_store.run(query, QStringLiteral("ROLLBACK"));
    return outcome;
}

void MissingOutputsCleaner::removeMissingOutputs(const QVector<CheckedOutput> &missing)
{
    if (missing.isEmpty())
        return;
    auto removed = std::make_shared<QList<int>>();
    bool written = false;
    {
        QMutexLocker lock(&m_store.mutex());
        written = m_store.write(
            [this, missing, removed] { return deleteUnchanged(missing, removed.get()); });
    }
    // Kept for later, the records are gone for the program already, as with a single delete.
    QList<int> deleted = *removed;
    if (!written) {
        for (const CheckedOutput &output : missing)
            deleted.append(output.first);
    }
    if (!deleted.isEmpty())
        emit sRemoved(deleted);
}
