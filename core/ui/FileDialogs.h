#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Shows a warning box and returns true when files cannot be written at path (a folder, or a
// file whose folder is tested). Texts holding "://" are not local paths and are not tested.
bool warnIfNotWritable(const QString &path, QWidget *parent, const QString &title);

// Each dialog opens in dir, or in the home folder when dir does not exist.

// The folder the user picked, empty when cancelled.
QString chooseDirectory(QWidget *parent, const QString &caption, const QString &dir);
// The files the user picked, empty when cancelled.
QStringList chooseOpenFiles(QWidget *parent, const QString &caption, const QString &dir,
    const QString &filter, QString *selectedFilter);

// The one file the user picked, empty when cancelled.
QString chooseOpenFile(
    QWidget *parent, const QString &caption, const QString &dir, const QString &filter);

// Tests stand in for the user here: each call queues one answer that the next matching call
// returns without showing anything (an empty answer is a cancel).
namespace FileDialogs {
void setNextDirectory(const QString &dir);
// Also answers the next chooseOpenFile, with the list's first file.
void setNextOpenFiles(const QStringList &files);
// The next warnIfNotWritable that would show its box records the text instead.
void setNextWarningSuppressed();
// Texts of the warnings suppressed so far, oldest first.
QStringList suppressedWarnings();
// Forgets every queued answer and recorded warning.
void clearAnswers();
} // namespace FileDialogs
