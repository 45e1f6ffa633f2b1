#pragma once

#include <QPushButton>
#include <memory>

class QLabel;
class StdLoading;

namespace Ui {
class LoadingButton;
}

// A push button with a turning picture and a text of its own, for an action that runs a while.
class LoadingButton : public QPushButton
{
    Q_OBJECT

public:
    explicit LoadingButton(QWidget *parent = nullptr);
    ~LoadingButton() override;

    void setLabelText(const QString &text);
    void startLoading();
    void stopLoading();

    StdLoading *spinner() const;
    QLabel *label() const;

private:
    std::unique_ptr<Ui::LoadingButton> m_ui;
};
