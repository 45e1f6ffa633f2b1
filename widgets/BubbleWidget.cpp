#include "widgets/BubbleWidget.h"

#include <QLabel>

BubbleWidget::BubbleWidget(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
}

void BubbleWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName("BubbleWidget");
    resize(40, 40);
    setStyleSheet(QString());

    m_bubble = new QLabel(this);
    m_bubble->setObjectName("label_bubble");
    m_bubble->setGeometry(0, 0, 40, 40);
    m_bubble->setPixmap(QPixmap(":/image/filesize_bubble@2x.png"));
    m_bubble->setScaledContents(true);
    m_bubble->setAlignment(Qt::AlignCenter);

    m_text = new QLabel(this);
    m_text->setObjectName("label_text");
    m_text->setGeometry(0, 0, 40, 40);
    m_text->setStyleSheet("color: #7419E3;\nfont-family: Poppins;\nfont-size: 12px;");
    m_text->setAlignment(Qt::AlignCenter);

    retranslateUi();
}

void BubbleWidget::retranslateUi()
{
    setWindowTitle(tr("Loading"));
    m_text->setText(tr("100%"));
}

void BubbleWidget::setText(const QString &text)
{
    m_text->setText(text);
}

QString BubbleWidget::text() const
{
    return m_text->text();
}
