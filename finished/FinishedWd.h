#pragma once

#include "core/Database.h"

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <memory>

class QDropEvent;

namespace Ui {
class FinishedWd;
}

// The Finished tab of a tool page: the history of that tool's outputs, newest first, with a
// search box and a count. It reads the history once and then follows the database's added,
// deleted and cleared signals; while empty it shows the page's add-file guide instead. A history
// another process kept from being read is read again once that process lets go.
class FinishedWd : public QWidget
{
    Q_OBJECT

public:
    explicit FinishedWd(QWidget *parent = nullptr);
    ~FinishedWd() override;

    // The first call fixes the panel's type and reads its history; later calls do nothing.
    void loadConvertHistory(Database::ConvertType convertType);
    void setAddFileIcon(const QPixmap &pixmap);
    // The empty-list guide's picture by name, drawn at its shown size (AddFileWd::setPicture).
    void setAddFilePicture(const QString &picture);
    void setAddFileTitle(const QString &title);
    // True when no row exists, counting the rows the search hides.
    bool isEmpty() const;
    void clearSearch();
    Database::ConvertType convertType() const { return m_convertType; }
    // Asks with questionText whether to empty this panel's history, offering to delete the
    // files too, and does so. False when there was nothing to clear or the user declined.
    bool clearHistory(const QString &questionText);

signals:
    void sAddFileClicked();
    void sFileDropped(QDropEvent *event);

public slots:
    void onSearchEditChanged(QString text);
    void onSearch();
    void onListItemAdded(Database::ConvertHistoryItem item);
    void onListItemCleared(Database::ConvertType convertType);
    void onListItemDeleted(int fileId);
    void onListItemsDeleted(const QList<int> &fileIds);

protected:
    void changeEvent(QEvent *event) override;

private:
    void readHistory();
    void refreshState();
    void applyFilter(const QString &text);
    void showNoMatch(bool allHidden, const QString &text);
    void updateNoMatchText(const QString &text);
    bool hasType() const { return m_loaded; }

    std::unique_ptr<Ui::FinishedWd> m_ui;
    bool m_loaded = false;
    // The history could not be read when the panel first asked for it.
    bool m_unread = false;
    QString m_filterText;
    Database::ConvertType m_convertType = Database::Convert;
};
