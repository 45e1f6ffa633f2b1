#include "core/DatabaseChange.h"

#include "core/Database.h"
#include "core/ImageUtils.h"
#include "core/Settings.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// Far above any label a record shows for its size ("1920*1080", "320kbps", a translated
// "None"), on one line.
const int kMaxLabelLength = 256;
// Of names read from outside, as much as a warning about them shows.
const int kMaxNamesShown = 80;

bool isText(const QVariant &value)
{
    return value.userType() == QMetaType::QString;
}

// A text a column that takes no NULL can hold: the store binds a null text as NULL.
bool isStoredText(const QVariant &value)
{
    return isText(value) && !value.toString().isNull();
}

bool isLabel(const QVariant &value)
{
    if (!isStoredText(value))
        return false;
    const QString text = value.toString();
    if (text.size() > kMaxLabelLength)
        return false;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// What the store writes as a record's picture: nothing, or a PNG no larger than one it reads.
bool isPicture(const QVariant &value)
{
    if (value.userType() != QMetaType::QByteArray)
        return false;
    const QByteArray bytes = value.toByteArray();
    static const QByteArray png("\x89PNG\r\n\x1a\n", 8);
    return bytes.isEmpty() || (bytes.startsWith(png) && bytes.size() <= kStoredPictureBytes);
}

// Whether value is of the type and the form the store binds to parameter in its statements.
bool isValueOf(const QString &parameter, const QVariant &value)
{
    if (parameter == QLatin1String(":date"))
        return isText(value) && Database::isDateText(value.toString());
    if (parameter == QLatin1String(":src_path") || parameter == QLatin1String(":dest_path"))
        return isStoredText(value);
    if (parameter == QLatin1String(":convert_type"))
        return isText(value) && Database::isTypeName(value.toString());
    if (parameter == QLatin1String(":resolution"))
        return isLabel(value);
    if (parameter == QLatin1String(":duration"))
        return value.userType() == QMetaType::LongLong;
    if (parameter == QLatin1String(":thumbnail"))
        return isPicture(value);
    if (parameter == QLatin1String(":note"))
        return isText(value);
    // :key and :value are a setting, and only make sense together.
    if (parameter == QLatin1String(":key") || parameter == QLatin1String(":value"))
        return isStoredText(value);
    return false;
}

} // namespace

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

bool DatabaseChange::isWellFormed(QString *why) const
{
    const auto fault = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    const QString text = statement(kind);
    if (text.isEmpty())
        return fault(QStringLiteral("there is no change of kind %1").arg(qint32(kind)));
    static const QRegularExpression parameter(QStringLiteral(":[a-z_]+"));
    QSet<QString> expected;
    for (auto it = parameter.globalMatch(text); it.hasNext();)
        expected.insert(it.next().captured());
    // The record's number is the file's, bound as the change is made.
    expected.remove(QStringLiteral(":id"));
    const QStringList names = values.keys();
    if (QSet<QString>(names.cbegin(), names.cend()) != expected) {
        return fault(QStringLiteral("its values %1 are not those its statement binds")
                         .arg(names.join(QLatin1Char(' ')).left(kMaxNamesShown)));
    }
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!isValueOf(it.key(), it.value())) {
            return fault(QStringLiteral("%1 holds a %2 not of the form the program binds there")
                             .arg(it.key(), QLatin1String(it.value().typeName())));
        }
    }
    // Only a setting the program itself writes, in its form: never the schema's version or the
    // mark of the changes made, which the store keeps, nor a name the program does not know.
    const QString key = values.value(QStringLiteral(":key")).toString();
    if (kind == SetConfig
        && !Settings::isWritten(key, values.value(QStringLiteral(":value")).toString())) {
        return fault(QStringLiteral("the setting %1 is not one the program writes, or not in its "
                                    "form")
                         .arg(key.left(kMaxNamesShown)));
    }
    return true;
}
