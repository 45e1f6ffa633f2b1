#include "core/DatabaseSchema.h"

#include "core/DatabaseStore.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <cstddef>

namespace {

using Outcome = DatabaseStore::Outcome;

const char *const kCreateConfig
    = "CREATE TABLE IF NOT EXISTS config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
      "param  TEXT NOT NULL, value  TEXT NOT NULL)";
const char *const kCreateConvertHistory
    = "CREATE TABLE IF NOT EXISTS convert_history ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT "
      "NULL, date TEXT NOT NULL, src_path  TEXT NOT NULL, dest_path  TEXT NOT NULL)";
const char *const kUpgradeToVersion2[] = {
    "ALTER TABLE convert_history ADD COLUMN convert_type TEXT;",
    "ALTER TABLE convert_history ADD COLUMN resolution TEXT;",
    "ALTER TABLE convert_history ADD COLUMN duration TEXT;",
    "ALTER TABLE convert_history ADD COLUMN thumbnail BLOB;",
};
const char *const kUpgradeToVersion3[] = {
    "ALTER TABLE convert_history ADD COLUMN note TEXT;",
};
const int kSchemaVersion = 3;

// Adds the columns of one version; false when the file was held meanwhile.
template <std::size_t N>
bool addColumns(DatabaseStore &store, QSqlQuery &query, const char *const (&statements)[N])
{
    for (const char *statement : statements) {
        // A column added before an interrupted upgrade fails as a duplicate; that is fine.
        if (store.run(query, QLatin1String(statement)) == Outcome::Busy)
            return false;
    }
    return true;
}

} // namespace

bool DatabaseSchema::bringUpToDate(DatabaseStore &store)
{
    QSqlQuery query(store.db());
    if (store.run(query, QLatin1String(kCreateConfig)) == Outcome::Busy
        || store.run(query, QLatin1String(kCreateConvertHistory)) == Outcome::Busy)
        return false;

    query.setForwardOnly(true);
    const Outcome read = store.run(query, QStringLiteral("SELECT param, value FROM config"));
    if (read == Outcome::Busy)
        return false;
    QHash<QString, QString> values;
    while (read == Outcome::Done && query.next()) {
        // With a key stored twice, a single read gives the first.
        if (!values.contains(query.value(0).toString()))
            values.insert(query.value(0).toString(), query.value(1).toString());
    }
    query.finish();
    if (read == Outcome::Done)
        store.memory().rememberAll(values);

    // Only a version that was read decides: an upgrade run on a read that failed would try to
    // add columns a newer file has.
    const int stored = values.value(QStringLiteral("dbversion")).toInt(nullptr, 10);
    if (read == Outcome::Done && stored < kSchemaVersion) {
        if (stored < 2 && !addColumns(store, query, kUpgradeToVersion2))
            return false;
        if (!addColumns(store, query, kUpgradeToVersion3))
            return false;
        const QString version = QString::number(kSchemaVersion);
        if (store.storeConfig(QStringLiteral("dbversion"), version) == Outcome::Busy)
            return false;
        store.memory().remember(QStringLiteral("dbversion"), version);
    }
    return true;
}
