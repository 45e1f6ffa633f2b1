#pragma once

#include <QString>

// Output file names: safe for the file system and not yet taken.
QString sanitizeFileName(const QString &name);
QString uniqueFilePath(const QString &path);
QString stripFileNameChars(const QString &text);

QString pathSeparator();
QString parentDirPath(const QString &path);
bool fileExists(const QString &path);
// Creates the folder with its parents when missing; returns the path as given either way.
QString ensureDirExists(const QString &path);
// True for a missing folder and for one without visible entries.
bool isDirEmpty(const QString &path);

// Hand-over to the user's programs; they fail silently when nothing handles the request.
void openFolder(const QString &path);
bool openFile(const QString &path);
void openUrl(const QString &url);
void showFileInExplorer(const QString &path);
