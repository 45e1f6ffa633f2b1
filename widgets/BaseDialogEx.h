#pragma once

#include "widgets/FramelessDialogCore.h"

// A second frameless dialog base beside BaseDialog, on the same core. It announces maximising
// and restoring, puts its drop shadow on the whole window, centres over its parent widget
// itself and never closes on a key.
class BaseDialogEx : public FramelessDialogCore
{
    Q_OBJECT

public:
    explicit BaseDialogEx(QWidget *parent = nullptr, bool shadow = true);
    ~BaseDialogEx() override;

signals:
    void windowShowState(bool showmax);

protected:
    void maximizedStateChanged(bool maximized) override;
};

// Gives widget a soft black drop shadow of the given opacity (0 to 1).
void setWidgetDropShadow(QWidget *widget, qreal opacity);
