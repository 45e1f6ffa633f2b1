#pragma once

#include <QPushButton>
#include <memory>

class QLabel;

namespace Ui {
class HomePageBtn_3;
}

// The "More Tools" web card of the home page: a 40-pixel icon, a title, a description and an
// optional picture badge in the top-right corner.
class HomePageBtn_3 : public QPushButton
{
    Q_OBJECT
public:
    explicit HomePageBtn_3(QWidget *parent = nullptr);
    ~HomePageBtn_3() override;

    void setIcon(const QPixmap &pixmap);
    void setTitle(const QString &text);
    void setDescription(const QString &text);
    void setHotBadge(bool show);
    void setAiBadge(bool show);

    QLabel *badge() const { return m_badge; }

private:
    void setBadge(bool show, const QString &picture);

    std::unique_ptr<Ui::HomePageBtn_3> m_ui;
    QLabel *m_badge = nullptr;
};
