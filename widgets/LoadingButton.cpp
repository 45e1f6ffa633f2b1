#include "widgets/LoadingButton.h"

#include "widgets/StdLoading.h"

#include <QLabel>

LoadingButton::LoadingButton(QWidget *parent)
    : QPushButton(parent)
{
    setupUi();
    m_loading->setImageMode();
}

void LoadingButton::setupUi()
{
    if (objectName().isEmpty())
        setObjectName("LoadingButton");
    resize(200, 24);
    setCursor(Qt::PointingHandCursor);

    m_loading = new StdLoading(this);
    m_loading->setObjectName("widgetLoading");
    m_loading->setGeometry(16, 4, 16, 16);
    m_loading->setMinimumSize(16, 16);
    m_loading->setMaximumSize(16, 16);

    m_text = new QLabel(this);
    m_text->setObjectName("lblText");
    m_text->setGeometry(40, 0, 151, 24);
    m_text->setStyleSheet("color: rgba(116, 25, 227, 1);\nfont-size: 12px;");

    retranslateUi();
}

void LoadingButton::retranslateUi()
{
    setWindowTitle(tr("MenuButton"));
    m_text->setText(tr("Text"));
}

void LoadingButton::setLabelText(const QString &text)
{
    m_text->setText(text);
}

void LoadingButton::startLoading()
{
    m_loading->start();
}

void LoadingButton::stopLoading()
{
    m_loading->stop();
}
