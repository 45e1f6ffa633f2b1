#pragma once

#include <QString>
#include <QUrl>

// What passes between the Products web page and the program.
namespace ProductsBridge {

// The statement that tells the page the interface language; only a known code goes in, anything
// else as English (the empty code).
QString languageScript(const QString &code);

// The address a call from the page asks to open in the user's browser: set only for an
// "open-outside-browser" call whose value is a valid http or https address.
QUrl outsideBrowserUrl(const QString &callText);

} // namespace ProductsBridge
