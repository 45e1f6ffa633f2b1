#pragma once

#include <QLabel>

// A label that reports clicks: clickable texts and icons, and links in message dialogs.
class StdLabel : public QLabel
{
    Q_OBJECT

public:
    explicit StdLabel(QWidget *parent = nullptr);

signals:
    // Emitted on the release of any mouse button, after the label's own handling, so links in a
    // rich-text label are followed first.
    void sClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
