#pragma once

#include <QObject>

class QWidget;

// Where the keyboard starts in a dialog of the program. Without a control chosen by the dialog
// itself, Qt gives the focus to the first control in Tab order, which in our dialogs is the close
// cross at the top right, and makes that cross the button Return presses. A dialog opens instead
// on its default button, else on the first control Tab reaches that is no close cross, and a
// close cross never becomes the default. Every QDialog is followed; a dialog window of another
// class calls place() as it shows.
class DialogFirstFocus : public QObject
{
    Q_OBJECT

public:
    // Starts placing the first focus of every dialog the program shows.
    static void install();

    // Whether widget is a close cross of the dialog window: a button without text near its top
    // right corner.
    static bool isCloseCross(const QWidget *dialog, const QWidget *widget);
    // The control dialog should open on, or none when it has nothing to take the focus.
    static QWidget *firstControl(const QWidget *dialog);
    // Gives dialog's first focus as described above, unless the dialog chose a control itself.
    static void place(QWidget *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
