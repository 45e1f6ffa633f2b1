#pragma once

#include <QListWidget>

// A list whose entries are row widgets (a page's Processing and Finished lists), walked from the
// keyboard: Tab goes through a row's controls (the row first, when it takes the focus itself), on
// to the next row shown, and after the last row out of the list to the control after it; Shift+Tab
// the same way back. Each row is brought into view as Tab enters it, so the control that holds the
// focus is always one the user sees. The list itself is no stop: Tab into it comes to its first
// row, Shift+Tab to its last row's last control. The list holds the focus only for a control that
// gave way or a row that left: Tab then goes on from the row current in its place, Shift+Tab
// from the row before it.
class RowListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit RowListWidget(QWidget *parent = nullptr);

protected:
    // The widget of a row for the keyboard to walk; a list that builds its rows late builds it
    // now. By default the row's item widget.
    virtual QWidget *rowForKeyboard(int row);
    // Brings the first row shown after from (before it going back) that has a control to stop on
    // into view and gives the focus to its first stop (its last going back); false when no row
    // after from has one.
    bool enterRow(int from, bool next, Qt::FocusReason reason);

    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool viewportEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int nextShownRow(int from, bool next) const;
    // The row whose widget holds focus; -1 for the list itself.
    int rowHolding(const QWidget *focus) const;
    // Where Tab stops in a row, in order: the row itself when it takes the focus, then its
    // controls shown and enabled.
    QList<QWidget *> rowStops(int row);
    // Gives the focus to the first control after the list in the window's Tab order (the last
    // before it going back).
    bool leaveList(bool next, Qt::FocusReason reason);

    // The list holds the focus for a click beside the rows, not for what gave way.
    bool m_clickedBeside = false;
};
