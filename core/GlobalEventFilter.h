#pragma once

#include <QObject>

class QMouseEvent;

// Installed on the application object: announces every mouse move delivered anywhere in the
// program and lets every event through.
class GlobalEventFilter : public QObject
{
    Q_OBJECT

public:
    static GlobalEventFilter *instance();

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void sMouseMove(QMouseEvent *event);

private:
    GlobalEventFilter() = default;
};
