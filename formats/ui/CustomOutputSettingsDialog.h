#pragma once

#include "widgets/FramelessDialog.h"
#include <QPoint>

#include <memory>

#include "formats/AVOutputFormat.h"

namespace Ui {
class CustomOutputSettingsDialog;
}

// A small frameless dialog in which the user types a width and a height.
class CustomOutputSettingsDialog : public FramelessDialog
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

private:
    std::unique_ptr<Ui::CustomOutputSettingsDialog> m_ui;
    QString m_suffix;
};
