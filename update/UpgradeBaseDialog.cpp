#include "update/UpgradeBaseDialog.h"

#include <QGraphicsDropShadowEffect>

UpgradeBaseDialog::UpgradeBaseDialog(QWidget *parent)
    : QDialog(parent)
{
}

void UpgradeBaseDialog::setShadowEffect(QWidget *card)
{
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(20);
    shadow->setColor(QColor(0, 0, 0, 80));
    shadow->setOffset(0, 4);
    card->setGraphicsEffect(shadow);
}

void UpgradeBaseDialog::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event);
    QWidget::mousePressEvent(event);
}

void UpgradeBaseDialog::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
    QWidget::mouseMoveEvent(event);
}

void UpgradeBaseDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release();
    QWidget::mouseReleaseEvent(event);
}
