#pragma once

#include <QJsonObject>
#include <QString>

// The two ends of the JSON messages exchanged with a page over the view.
namespace PageMessage {

// "window.cToJs (<text>);" where <text> is the compact JSON of the message written as a
// JavaScript string literal, so the page receives that exact text whatever the message holds
// (apostrophes, backslashes, "');" in a file name).
QString script(const QJsonObject &message);

// The "loadAudio" message for a local audio file: its path as "value" and, as "url", its file
// address with every character that needs it percent-encoded (a backslash, "#", "%" and "?" are
// ordinary characters of a name), which the page reads as it is. A sampleRate above 0 marks a
// light copy of a long recording, which the page reads at that rate, as "sampleRate".
QJsonObject loadAudio(const QString &path, int sampleRate = 0);

// The object of a page call's text; false, and out untouched, when the text is not JSON or not
// an object.
bool parse(const QString &data, QJsonObject *out);

} // namespace PageMessage
