#include "tools/common/ToolRowWidget.h"

ToolRowWidget::ToolRowWidget(QWidget *parent)
    : QWidget(parent)
{
}

void ToolRowWidget::releaseListWidgetItem() { }
