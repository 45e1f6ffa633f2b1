#pragma once

#include <QString>
#include <QUrl>

class QWidget;

// Hands an address or a file to the user's own programs and, when the desktop has none for it,
// says so in a message over parent with what to use instead, so a click never does nothing.
namespace DesktopOpen {

// A web page in the user's browser; refused, the message gives the address.
void openWebPage(const QUrl &url, QWidget *parent);
// A mailto: link in the user's mail program; refused, the message gives the mail address.
void openMail(const QUrl &mailto, QWidget *parent);
// A local file in the user's program for it (a player for media), a folder in the file manager,
// a file shown selected in its folder. When nothing opened (no opener, or the opener found no
// program), the message names the file, or the folder that could not be opened. None of them
// waits: the message comes later.
void openFile(const QString &path, QWidget *parent);
void openFolder(const QString &path, QWidget *parent);
void showFile(const QString &path, QWidget *parent);

// The messages, for the texts a test expects.
QString noBrowserText(const QUrl &url);
QString noMailProgramText(const QUrl &mailto);
QString noPlayerText(const QString &path);
QString noFileManagerText(const QString &folder);

} // namespace DesktopOpen
