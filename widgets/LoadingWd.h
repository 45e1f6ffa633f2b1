#pragma once

#include <QWidget>

class StdLoading;

// A translucent dark rounded box with a spinner in its middle, laid over a busy area. It spins
// from the moment it is created.
class LoadingWd : public QWidget
{
    Q_OBJECT

public:
    explicit LoadingWd(QWidget *parent = nullptr);

    void setBackground(const QString &color, int radius);

    QWidget *backgroundWidget() const { return m_background; }
    StdLoading *spinner() const { return m_loading; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void retranslateUi();

    QWidget *m_background = nullptr;
    StdLoading *m_loading = nullptr;
};
