#pragma once

// Shared by the tool-page tests: finding a page's parts and rows, the add-file dialogs a page
// opens, and finished records put straight into the history.

#include "core/Database.h"
#include "media/intake/AddFileFailedDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace toolpagetest {

template <typename T> T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

inline QPushButton *button(QWidget *parent, const char *name)
{
    return child<QPushButton>(parent, name);
}

// The row widgets of a list, in list order.
template <class Row> QList<Row *> rowsOf(QListWidget *list)
{
    QList<Row *> rows;
    for (int i = 0; i < list->count(); ++i)
        rows << qobject_cast<Row *>(list->itemWidget(list->item(i)));
    return rows;
}

// The files of a list's rows, in list order.
template <class Row> QStringList pathsOf(QListWidget *list)
{
    QStringList paths;
    for (Row *row : rowsOf<Row>(list))
        paths << row->listWidgetItem()->filePath();
    return paths;
}

// The add-failure dialog on screen, if any.
inline AddFileFailedDialog *failureDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<AddFileFailedDialog *>(w))
            if (dialog->isVisible())
                return dialog;
    return nullptr;
}

// The files the failure dialog lists.
inline QStringList failedFiles(AddFileFailedDialog *dialog)
{
    QStringList files;
    auto *view = dialog->findChild<QAbstractItemView *>("listView");
    for (int i = 0; view && i < view->model()->rowCount(); ++i)
        files << view->model()->index(i, 0).data().toString();
    return files;
}

// Whether the progress dialog of a parse is on screen.
inline bool addFileDialogShown()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("AddFileDialog") && w->isVisible())
            return true;
    return false;
}

// Waits until the list has at least `rows` rows and the parse's dialog is gone.
inline bool waitForRows(QListWidget *list, int rows)
{
    return QTest::qWaitFor([&] { return list->count() >= rows; }, 60000)
        && QTest::qWaitFor([] { return !addFileDialogShown(); }, 60000);
}

inline void addRecord(const QString &source, const QString &dest, Database::ConvertType type,
    const QString &resolution = QStringLiteral("320*240"))
{
    Database::ConvertHistoryItem record;
    record.date = "2026-12-14";
    record.src_path = source;
    record.dest_path = dest;
    record.convert_type = type;
    record.resolution = resolution;
    record.duration = 2;
    Database::instance()->addConvertHistory(record);
}

} // namespace toolpagetest
