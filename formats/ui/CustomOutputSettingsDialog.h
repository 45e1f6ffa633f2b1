#pragma once

#include <QDialog>
#include <QPoint>

#include <memory>

#include "formats/AVOutputFormat.h"

namespace Ui {
class CustomOutputSettingsDialog;
}

// A small frameless dialog in which the user types a width and a height.
class CustomOutputSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CustomOutputSettingsDialog(QWidget *parent = nullptr);
    ~CustomOutputSettingsDialog() override;

    // The container suffix the size is for: shown, and a size its video encoder refuses is
    // refused on Confirm with the reason.
    void setFormatText(const QString &text);
    void setTitle(const QString &title);

    // The typed size brought within the allowed bounds, as a custom preset.
    VideoFormat videoFormat() const;
    // The typed values as they are, 0 when empty or unreadable.
    int width() const;
    int height() const;

public slots:
    void onYesClicked();
    void onCancelClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<Ui::CustomOutputSettingsDialog> m_ui;
    QString m_suffix;
    QPoint m_dragStart;
    bool m_dragging = false;
};
