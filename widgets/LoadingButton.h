#pragma once

#include <QPushButton>

class QLabel;
class StdLoading;

// A push button with a turning picture and a text of its own, for an action that runs a while.
class LoadingButton : public QPushButton
{
    Q_OBJECT

public:
    explicit LoadingButton(QWidget *parent = nullptr);

    void setLabelText(const QString &text);
    void startLoading();
    void stopLoading();

    StdLoading *spinner() const { return m_loading; }
    QLabel *label() const { return m_text; }

private:
    void setupUi();
    void retranslateUi();

    StdLoading *m_loading = nullptr;
    QLabel *m_text = nullptr;
};
