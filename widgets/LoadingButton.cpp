/*
 * Passes the button's text, and the start and stop of its spinner, on to the child widgets that
 * setupUi() creates in the constructor.
 */
#include "widgets/LoadingButton.h"

#include "ui_LoadingButton.h"
#include "widgets/StdLoading.h"

LoadingButton::LoadingButton(QWidget *parent)
    : QPushButton(parent)
    , m_ui(std::make_unique<Ui::LoadingButton>())
{
    m_ui->setupUi(this);
    m_ui->widgetLoading->setImageMode();
}

// Defined here, where Ui::LoadingButton is a complete type, because unique_ptr needs that to
// delete it.
LoadingButton::~LoadingButton() = default;

StdLoading *LoadingButton::spinner() const
{
    return m_ui->widgetLoading;
}

QLabel *LoadingButton::label() const
{
    return m_ui->lblText;
}

void LoadingButton::setLabelText(const QString &text)
{
    m_ui->lblText->setText(text);
}

void LoadingButton::startLoading()
{
    m_ui->widgetLoading->start();
}

void LoadingButton::stopLoading()
{
    m_ui->widgetLoading->stop();
}
