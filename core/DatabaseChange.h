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
    // When it was kept, comparable across copies of the program: the changes of several runs are
    // made in this order. 0 for a change of an earlier version, which kept no such thing.
    qint64 order = 0;
    // Written down, the run whose file added the record id names, when that is not the run
    // the change is kept in: a copy that took over another run's file changes its records.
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
