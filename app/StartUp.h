#pragma once

#include <QDateTime>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QStringList>

class Config;
class GAnalytics;
class QApplication;
class QCoreApplication;

// The steps of start-up that main runs in order, each on its own so it can be checked.
namespace StartUp {

// The key of the single-instance lock, independent of the application name set later.
QString singleInstanceKey();

// True when another copy of the program runs for this user; it has then been asked to bring its
// window forward. Otherwise this copy holds the key until it ends and raises its own window when
// a later copy asks. Other accounts' copies do not count.
bool checkAlreadyRunning();

// What a later copy's request does: restores the window when it is minimised, otherwise brings
// it to the front; nothing while there is no window yet.
void raiseMainWindow();

// Removes what a copy of the program that was killed left behind: everything in the temporary
// folder (a copy that closes empties it itself) and the unfinished preview copies. Only the one
// running copy may call it, once it holds the single-instance lock: the work files of a running
// copy look the same.
void removeLeftovers();

struct CommandLine
{
    bool minimumSize = false; // "s": the window may not get smaller than 1280 x 800
    bool testVersion = false; // "t": the version reads "1.0.0"
};

// Makes the software-update client the one the window's checks and settings go to.
void registerUpgradeClient();

// Registers the program's options and reads the arguments (the first is the program). An
// unknown option prints Qt's message and ends the process with status 1.
CommandLine processCommandLine(const QStringList &arguments);

// Reads the global style sheet from the resource bundle into the application; false (and a debug
// line) when it cannot be opened.
bool loadStyleSheet(QApplication &application);

// The twenty font files registered at start, in order.
QStringList startupFontFiles();
// Registers them; returns how many could be registered.
int registerFonts();
QFont applicationFont();

// Where the window goes: centred on the available size, as if that area began at (0, 0).
QPoint centredPosition(const QSize &available, const QSize &window);

// Gives analytics its client id (created and stored on the first start), identifiers, pace and
// level, then records a new user on the first start and a start on every start.
void setUpAnalyticsIdentity(Config *config, GAnalytics *analytics, const QDateTime &now);

} // namespace StartUp
