#pragma once

#include <QObject>

class QLineEdit;

// Ends the editing of a line edit, as Return or a loss of focus does, when the mouse is pressed
// anywhere else in its window. A press on what takes no focus (a label, a row's or a page's
// background) leaves the focus in the edit, and without a window manager a press does not even
// move it between windows, so the focus alone would keep the edit open.
class PressElsewhereEndsEdit : public QObject
{
    Q_OBJECT

public:
    // Watches the presses while edit is shown; lives as long as edit.
    static void install(QLineEdit *edit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PressElsewhereEndsEdit(QLineEdit *edit);
    void endEdit();

    QLineEdit *m_edit;
    bool m_endQueued = false;
};
