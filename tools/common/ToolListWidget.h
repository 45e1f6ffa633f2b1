#pragma once

#include "widgets/RowListWidget.h"

#include <QPointer>

class AbstractJob;
class QDropEvent;
class ToolRowWidget;

// The file list of a tool page: one entry per file, each carrying the row widget its page put
// there. It drives the rows as a whole for the page (convert, cancel, remove, the running
// tests), hands file drops to the page, scrolls by a step of its own, removes the selected row
// on Delete and shows the selected row's job log on Ctrl+Alt+Shift+O. Rows that are
// ToolRowWidgets are driven without more ado; a list whose rows differ says how through the
// protected hooks. Every operation walks the rows in list order. The list asks for the width its
// widest row needs, so that a narrow window does not lay a row's buttons over its texts.
class ToolListWidget : public RowListWidget
{
    Q_OBJECT

public:
    explicit ToolListWidget(QWidget *parent = nullptr);

    void convertAll();
    void cancelAll();
    // Stops every row's job without its success action, then empties the list.
    void removeAll();
    bool hasRunningItem() const;
    // Rows without a known job do not count; an empty list is all done.
    bool isAllFinishedOrFailed() const;
    // The row widget itself is released later by the view, once control is back in the event
    // loop, since the removal usually comes from inside one of its own slots. A row that had the
    // focus leaves it to the list while other rows remain.
    void removeItemByWidget(QWidget *itemWidget);

    QSize minimumSizeHint() const override;
    // A row's first show waits until the list has placed it in its view; the rows scrolled to
    // come up then.
    void holdRow(ToolRowWidget *row);

signals:
    void sFileDropped(QDropEvent *event);
    void sItemRemoved();

protected:
    QWidget *rowWidgetAt(int index) const;
    // The rows as they stand, guarded: a row's own handling may let events run in which other
    // rows finish and leave the list.
    QList<QPointer<QWidget>> rowsInOrder() const;
    bool holdsRow(const QWidget *row) const;
    // The job the row follows, when the job manager still holds it.
    AbstractJob *jobOf(const QWidget *row) const;
    // Whether the row's job waits, runs or has completed, so that its output is settled.
    bool jobSettlesOutput(const QWidget *row) const;

    // What the list does to one row. By default through ToolRowWidget; other rows are passed
    // over.
    virtual void convertRow(QWidget *row);
    virtual void cancelRow(QWidget *row);
    // The Delete key: the row cancels its job and asks its page to remove it.
    virtual void removeRow(QWidget *row);
    // -1 for a row without a job.
    virtual int jobIdOf(const QWidget *row) const;
    // By default: its job waits or runs.
    virtual bool isRowRunning(const QWidget *row) const;
    // The row is about to lose its entry, by removeItemByWidget or removeAll.
    virtual void releaseRow(QWidget *row);
    // After removeItemByWidget, with the index the row had, or -1 when it was not in the list.
    virtual void rowRemoved(int index);
    // The job whose log the shortcut shows; by default the row's job.
    virtual AbstractJob *loggedJobOf(const QWidget *row) const;

    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void updateEditorGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The current row rings its card while the list has the focus from the keyboard (Tab, or
    // keys moving through the rows); a click shows the selection alone. The pages' sheets draw
    // the ring for the "keyboardFocus" property.
    void showKeyboardFocus(bool shown);

    void openJobLog();
    // Measures again the room the rows need and tells the layout above when it changed.
    void followRowWidths();
    void showRowsInView();

    int m_roomForRows = 0;
    bool m_inserting = false;
    QList<QPointer<ToolRowWidget>> m_heldRows;
};
