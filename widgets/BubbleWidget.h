#pragma once

#include <QWidget>

class QLabel;

// A 40 by 40 speech bubble with a centred purple percentage on it, shown above a slider handle.
class BubbleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BubbleWidget(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;

private:
    void setupUi();
    void retranslateUi();

    QLabel *m_bubble = nullptr;
    QLabel *m_text = nullptr;
};
