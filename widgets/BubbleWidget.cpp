/*
 * Wraps a generated form whose label is the only store of the text that setText writes and text
 * reads.
 */
#include "widgets/BubbleWidget.h"

#include "ui_BubbleWidget.h"

BubbleWidget::BubbleWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::BubbleWidget>())
{
    m_ui->setupUi(this);
}

BubbleWidget::~BubbleWidget() = default;

void BubbleWidget::setText(const QString &text)
{
    m_ui->label_text->setText(text);
}

QString BubbleWidget::text() const
{
    return m_ui->label_text->text();
}
