#include "core/DatabaseChange.h"

#include <QRegularExpression>
#include <QSet>

QString DatabaseChange::statement(Kind kind)
{
    switch (kind) {
    case AddHistory:
        return QStringLiteral(
            "INSERT INTO convert_history(date, src_path, dest_path, convert_type, "
            "resolution, duration, thumbnail, note) VALUES (:date, :src_path, "
            ":dest_path, :convert_type, :resolution, :duration, :thumbnail, "
            ":note)");
    case DeleteHistory:
        return QStringLiteral("DELETE FROM convert_history WHERE id = :id");
    case UpdateDestPath:
        return QStringLiteral("UPDATE convert_history SET dest_path = :dest_path WHERE id = :id");
    case ClearHistory:
        return QStringLiteral("DELETE FROM convert_history WHERE convert_type = :convert_type");
    case SetConfig:
        return QStringLiteral("UPDATE config SET value = :value WHERE param = :key");
    }
    return QString();
}

bool DatabaseChange::isWellFormed() const
{
    const QString text = statement(kind);
    if (text.isEmpty())
        return false;
    static const QRegularExpression parameter(QStringLiteral(":[a-z_]+"));
    QSet<QString> expected;
    for (auto it = parameter.globalMatch(text); it.hasNext();)
        expected.insert(it.next().captured());
    // The record's number is the file's, bound as the change is made.
    expected.remove(QStringLiteral(":id"));
    if (values.size() != expected.size())
        return false;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!expected.contains(it.key()))
            return false;
        switch (it.value().userType()) {
        case QMetaType::QString:
        case QMetaType::QByteArray:
        case QMetaType::LongLong:
        case QMetaType::Int:
            break;
        default:
            return false;
        }
    }
    return true;
}
