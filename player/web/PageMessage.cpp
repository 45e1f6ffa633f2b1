#include "player/web/PageMessage.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace PageMessage {

QString script(const QJsonObject &message)
{
    const QString json = QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
    // A JSON string is a valid JavaScript string literal: quoting the text once more as the
    // only element of an array gives it with every quote and backslash escaped.
    const QByteArray quoted = QJsonDocument(QJsonArray { json }).toJson(QJsonDocument::Compact);
    const QString literal = QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
    return QStringLiteral("window.cToJs (%1);").arg(literal);
}

bool parse(const QString &data, QJsonObject *out)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    *out = doc.object();
    return true;
}

} // namespace PageMessage
