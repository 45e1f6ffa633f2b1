#pragma once

#include "core/Database.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <QtTest>

namespace finishedtesting {

// Writes size bytes under name in dir and returns the file's path.
inline QString makeFile(const QDir &dir, const QString &name, int size = 16)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray(size, 'x'));
    return path;
}

inline Database::ConvertHistoryItem record(const QString &destPath,
    Database::ConvertType type = Database::Convert, qint64 duration = 59,
    const QString &resolution = QStringLiteral("1920*1080"))
{
    Database::ConvertHistoryItem item;
    item.date = QStringLiteral("2026-01-01");
    item.src_path = QStringLiteral("/in/source.mp4");
    item.dest_path = destPath;
    item.convert_type = type;
    item.resolution = resolution;
    item.duration = duration;
    return item;
}

// Adds a record to the process-wide history and returns its id.
inline int addRecord(const Database::ConvertHistoryItem &item)
{
    int id = -1;
    Database *db = Database::instance();
    const auto connection = QObject::connect(db, &Database::sConvertHistoryItemAdded,
        [&id](const Database::ConvertHistoryItem &added) { id = added.id; });
    db->addConvertHistory(item);
    QObject::disconnect(connection);
    return id;
}

// Empties the history of every type.
inline void clearHistory()
{
    for (int type = Database::Convert; type <= Database::Enhancer; ++type)
        Database::instance()->clearConvertHistory(static_cast<Database::ConvertType>(type));
}

// Shows a window and makes it the active one inside this process. Asking the X server instead
// would race the other tests that share it.
inline bool showActive(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    QApplication::setActiveWindow(window);
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// The process-wide history in a file of a temporary folder that lives as long as the test.
inline void openHistory(const QString &folder)
{
    Database::setInstance(new Database(
        folder + QStringLiteral("/history.db"), QLatin1String(QSqlDatabase::defaultConnection)));
}

} // namespace finishedtesting
