#pragma once

#include "core/Database.h"

#include <QListWidget>
#include <QTimer>

class FinishedListItemWidget;

// The rows of one finished panel, newest first. A row's item is made at once, its widget only
// when the row first comes into view: a long history then opens without building thousands of
// forms nobody looks at.
class FinishedListWidget : public QListWidget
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
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void showEvent(QShowEvent *event) override;

private:
    void buildRowsInView();
    // The next row the search shows after from (before it going back); -1 when there is none.
    int nextShownRow(int from, bool next) const;
    // The row whose widget holds focus; -1 for the list itself.
    int rowHolding(const QWidget *focus) const;
    // Where Tab stops in a row, in order: the row itself, then its controls.
    QList<QWidget *> rowStops(int row);
    // Makes row current, brings it into view and gives the focus to its first stop or its last.
    void enterRow(int row, bool first, Qt::FocusReason reason);
    QString rowBaseName(int row) const;
    int rowHistoryId(int row) const;

    QTimer m_buildTimer;
};
