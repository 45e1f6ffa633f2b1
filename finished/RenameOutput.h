#pragma once

#include <QString>

// What a finished row makes of the name typed into its rename box.
struct RenameOutput
{
    enum Verdict {
        // Nothing to do: no text, or the name the file already has.
        Unchanged,
        // A name that would not stay a plain file name in the file's own folder.
        Refused,
        // A name longer than a folder entry can hold, suffix included.
        TooLong,
        Accepted,
    };

    Verdict verdict = Unchanged;
    // The free absolute path the file moves to (Accepted only).
    QString target;

    // destPath is the file's current path; typedName the edit's text as the user left it.
    static RenameOutput plan(const QString &destPath, const QString &typedName);
    // Moves from onto the free path to, or copies it there when the move is refused; true when
    // to now holds the file. Neither ever replaces an entry at to or writes through a link
    // there. On failure the reason goes to error, and a copy leaves nothing at to.
    static bool moveOrCopy(const QString &from, const QString &to, QString *error);
};
