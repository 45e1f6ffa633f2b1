/*
 * Builds the card's labels from the form at construction; after that each setter writes straight
 * to its label or style sheet, and no copy of the value is kept.
 */
#include "home/HomePageBtn.h"

#include "ui_HomePageBtn.h"

HomePageBtn::HomePageBtn(QWidget *parent)
    : QPushButton(parent)
    , m_ui(std::make_unique<Ui::HomePageBtn>())
{
    m_ui->setupUi(this);
}

HomePageBtn::~HomePageBtn() = default;

void HomePageBtn::setIcon(const QPixmap &pixmap)
{
    // The aspect ratio is ignored, so a 160 by 80 picture is squeezed to 80 by 80.
    m_ui->lblIcon->setPixmap(
        pixmap.scaled(80, 80, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void HomePageBtn::setTitle(const QString &text)
{
    m_ui->lblTitle->setText(text);
}

void HomePageBtn::setDescription(const QString &text)
{
    m_ui->lblTitle1->setText(text);
}

void HomePageBtn::setBorderColor(const QString &normal, const QString &hover)
{
    setStyleSheet(QStringLiteral("QPushButton{border:1px solid %1}                        "
                                 "QPushButton:hover{border:1px solid %2}")
                      .arg(normal)
                      .arg(hover));
}
