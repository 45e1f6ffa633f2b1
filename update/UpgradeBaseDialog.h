#pragma once

#include "update/UpgradeWindowDrag.h"

#include <QDialog>

// The base of the update dialogs: a card with a soft shadow on a frameless window that the
// left mouse button drags.
class UpgradeBaseDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UpgradeBaseDialog(QWidget *parent);

    void setShadowEffect(QWidget *card);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    UpgradeWindowDrag m_drag;
};
