#pragma once

#include <QWidget>

class QFramelessHelper;

// A QWidget without the system frame; its QFramelessHelper moves, resizes and shadows it.
class QFramelessWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QFramelessWidget(QWidget *parent = nullptr, bool resizable = true, bool shadow = true,
        bool nativeMode = false);

    QFramelessHelper *framelessHelper() const { return m_helper; }

protected:
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QFramelessHelper *m_helper = nullptr;
};
