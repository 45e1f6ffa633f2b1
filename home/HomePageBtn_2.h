#pragma once

#include <QPixmap>
#include <QPushButton>
#include <memory>

namespace Ui {
class HomePageBtn_2;
}

// The small tool tile of the home page: a 24-pixel icon and one line of text, with a hover look
// of its own and a title that translates itself again when the language changes.
class HomePageBtn_2 : public QPushButton
{
    Q_OBJECT
public:
    explicit HomePageBtn_2(QWidget *parent = nullptr);
    ~HomePageBtn_2() override;

    void setIcon(const QPixmap &normal, const QPixmap &hover);
    void setIcon(const QPixmap &pixmap);
    // The English source text; it is shown as given and translated again on a language change.
    void setTitle(const QString &text);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyRestingStyle();

    std::unique_ptr<Ui::HomePageBtn_2> m_ui;
    QPixmap m_normalIcon;
    QPixmap m_hoverIcon;
    QString m_title;
};
