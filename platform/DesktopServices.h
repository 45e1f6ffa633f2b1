#pragma once

#include <QString>
#include <QUrl>

namespace platform {

// Hands a URL to the user's programs (browser, mail program, file manager, viewer).
bool openUrl(const QUrl &url);

// Opens a local file or folder with the user's program for it. The path is turned into a URL
// with QUrl::fromLocalFile, so names holding "#", "?" or "%" stay intact.
bool openLocalPath(const QString &path);

// Asks the file manager to show the file selected (freedesktop FileManager1.ShowItems on the
// session bus). Without a session bus, or when the call fails, the file's folder is opened
// instead. Never blocks: the bus call is asynchronous.
void showInFileManager(const QString &absoluteFilePath);

} // namespace platform
