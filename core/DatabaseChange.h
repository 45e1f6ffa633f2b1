#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

// A change of the history or the settings as data: which of the store's statements it is and the
// values bound to it by name. A change kept while another process holds the file can so be
// written down beside the file and made by the next start, with nothing of it ever read as SQL.
struct DatabaseChange
{
    enum Kind : qint32 {
        AddHistory,
        DeleteHistory,
        UpdateDestPath,
        ClearHistory,
        SetConfig, // :key, :value; updates the key's row or adds one
    };

    Kind kind = SetConfig;
    // The history record added (its provisional number) or changed; the number the file gave
    // it is bound as :id when the change is made. 0 for changes of no one record.
    int id = 0;
    QVariantMap values;
    // Read from the files of earlier releases only. When it was kept, by the clock: the changes
    // of several of those files are taken in this order; 0 in the oldest form, which kept none.
    qint64 order = 0;
    // Read from the files of earlier releases only: the run whose file added the record id
    // names, when that is not the run the change was kept in.
    QByteArray run = QByteArray();

    // The statement of the change's kind.
    static QString statement(Kind kind);
    // Whether the values are those the kind's statement binds, each of the type and in the form
    // the program binds there, and a setting one the program writes: what a change read back
    // from a file must be before it is made. why, when given, is told what is not.
    bool isWellFormed(QString *why = nullptr) const;
};

// The changes one run of the program kept, under a mark of that run: the mark stored in the file
// with the last of them tells a later start that they are in it already.
struct DatabaseChangeRun
{
    QByteArray mark;
    QList<DatabaseChange> changes;
};
