#pragma once

#include "core/Database.h"

#include "widgets/RowListWidget.h"

#include <QTimer>

class FinishedListItemWidget;

// The rows of one finished panel, newest first. A row's item is made at once, its widget only
// when the row first comes into view: a long history then opens without building thousands of
// forms nobody looks at.
class FinishedListWidget : public RowListWidget
{
    Q_OBJECT

public:
    explicit FinishedListWidget(QWidget *parent = nullptr);

    void addHistoryItem(const Database::ConvertHistoryItem &item, bool atTop = false);
    void removeHistoryItem(int historyId);
    // Removes the rows of many records in one pass over the list.
    void removeHistoryItems(const QList<int> &historyIds);
    // The row of the record listed as provisionalId goes by the store's number from now on.
    void renumberHistoryItem(int provisionalId, int historyId);
    // Shows the rows whose file name (without its last suffix) holds text, in any letter case;
    // an empty text shows every row.
    void filterByName(const QString &text);
    bool allRowsHidden() const;
    int visibleRowCount() const;

    // The widget of a row, built now if the row has not been in view yet.
    FinishedListItemWidget *rowWidget(int row);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void showEvent(QShowEvent *event) override;
    QWidget *rowForKeyboard(int row) override;

private:
    void buildRowsInView();
    QString rowBaseName(int row) const;
    int rowHistoryId(int row) const;

    QTimer m_buildTimer;
};
