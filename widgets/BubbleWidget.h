#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class BubbleWidget;
}

// A 40 by 40 speech bubble with a centred purple percentage on it, shown above a slider handle.
class BubbleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BubbleWidget(QWidget *parent = nullptr);
    ~BubbleWidget() override;

    void setText(const QString &text);
    QString text() const;

private:
    std::unique_ptr<Ui::BubbleWidget> m_ui;
};
