#pragma once

#include <QPushButton>

// A checkable push button whose style sheet draws its text in bold while it is checked. Its size
// hint holds the text in that heavier face, so a layout never leaves it too narrow once checked.
class BoldCheckedButton : public QPushButton
{
    Q_OBJECT

public:
    explicit BoldCheckedButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
