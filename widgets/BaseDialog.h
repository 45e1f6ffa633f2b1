#pragma once

#include "widgets/FramelessDialogCore.h"

class QLabel;

// The frameless dialog most dialogs derive from: the program logo in its caption, its drop
// shadow on the central widget, centred over its parent's window, the caption coloured by the
// title colour setters, and Esc, Return and Enter closing it once setKeyCloseEnabled allows.
class BaseDialog : public FramelessDialogCore
{
    Q_OBJECT

public:
    explicit BaseDialog(QWidget *parent = nullptr, bool shadow = true);
    ~BaseDialog() override;

protected:
    // Makes the built form the small card a message or a question is: a pop-up without caption,
    // dragged by its top titleHeight pixels, with corners of 16 and closed by Esc, Return and
    // Enter; label shows text wrapped to its width, at least minimumHeight high, and the card
    // grows to hold it.
    void setUpTextCard(int titleHeight, QLabel *label, const QString &text, int minimumHeight);
};
