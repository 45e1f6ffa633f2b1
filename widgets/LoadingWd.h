#pragma once

#include <QWidget>
#include <memory>

class StdLoading;

namespace Ui {
class LoadingWd;
}

// A translucent dark rounded box with a spinner in its middle, laid over a busy area, and under
// the spinner an optional line saying how far the work has got. It spins from the moment it is
// created.
class LoadingWd : public QWidget
{
    Q_OBJECT

public:
    explicit LoadingWd(QWidget *parent = nullptr);
    ~LoadingWd() override;

    void setBackground(const QString &color, int radius);

    StdLoading *spinner() const;

    // The line under the spinner; an empty text hides it, as it is at first.
    void setText(const QString &text);
    QString text() const;

signals:
    // The line under the spinner now says text (empty: it is hidden).
    void sTextChanged(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::LoadingWd> m_ui;
};
