#pragma once

#include <QPushButton>
#include <memory>

namespace Ui {
class HomePageBtn;
}

// The large tool card of the home page: an 80-pixel icon, a title and a description.
class HomePageBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit HomePageBtn(QWidget *parent = nullptr);
    ~HomePageBtn() override;

    void setIcon(const QPixmap &pixmap);
    void setTitle(const QString &text);
    void setDescription(const QString &text);
    // Replaces the card's whole style sheet with a border in normal, and in hover under the
    // mouse.
    void setBorderColor(const QString &normal, const QString &hover);

private:
    std::unique_ptr<Ui::HomePageBtn> m_ui;
};
