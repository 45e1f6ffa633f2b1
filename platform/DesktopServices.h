#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QObject;

namespace platform {

// Hands a URL to the user's programs (browser, mail program).
bool openUrl(const QUrl &url);

// Whether the desktop opened what it was given; told once, on context's thread and only while
// context lives, never inside the call that asked.
using OpenDone = std::function<void(bool opened)>;

// How long an opener's exit is waited for: one that fails, fails at once; one still running by
// then has started a program, which it may keep running in front of it.
constexpr int kOpenerJudgedMs = 3000;

// Opens a local file or folder with the user's program for it. xdg-open is started as a child
// of the program (never through a shell, the path a single argument) and watched: a non-zero
// exit within kOpenerJudgedMs, or no xdg-open at all, is "nothing opened"; an opener still
// running then is let go and outlives the program. Never blocks.
void openLocalPath(const QString &path, QObject *context, const OpenDone &done);

// Asks the file manager to show the file selected (freedesktop FileManager1.ShowItems on the
// session bus). Without a session bus, when the call fails, or for a name the call cannot
// carry, the file's folder is opened instead. Never blocks: the bus call is asynchronous.
void showInFileManager(const QString &absoluteFilePath, QObject *context, const OpenDone &done);

} // namespace platform
