#pragma once

#include <QComboBox>

// The drop-down of the audio settings: a plain white rounded list without the platform's shadow,
// opened 3 pixels below its usual place, and deaf to the mouse wheel so scrolling over it never
// changes the choice.
class CustomCombos : public QComboBox
{
    Q_OBJECT

public:
    explicit CustomCombos(QWidget *parent = nullptr);

    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent *event) override;
};
