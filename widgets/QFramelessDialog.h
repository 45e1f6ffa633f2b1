#pragma once

#include <QDialog>

class QFramelessHelper;

// A QDialog without the system frame; its QFramelessHelper moves, resizes and shadows it.
class QFramelessDialog : public QDialog
{
    Q_OBJECT

public:
    explicit QFramelessDialog(QWidget *parent = nullptr, bool resizable = true, bool shadow = true,
        bool nativeMode = false);

    QFramelessHelper *framelessHelper() const { return m_helper; }

protected:
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QFramelessHelper *m_helper = nullptr;
};
