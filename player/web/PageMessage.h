#pragma once

#include <QJsonObject>
#include <QString>

// The two ends of the JSON messages exchanged with a page over the view.
namespace PageMessage {

// "window.cToJs (<text>);" where <text> is the compact JSON of the message written as a
// JavaScript string literal, so the page receives that exact text whatever the message holds
// (apostrophes, backslashes, "');" in a file name).
QString script(const QJsonObject &message);

// The object of a page call's text; false, and out untouched, when the text is not JSON or not
// an object.
bool parse(const QString &data, QJsonObject *out);

} // namespace PageMessage
