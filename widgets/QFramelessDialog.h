/*
 * Declares a dialog that adds only event forwarding; the moving and resizing happen in the
 * helper's event filter.
 */
#pragma once

#include "widgets/FramelessDialog.h"

class QFramelessHelper;

// A dialog whose QFramelessHelper moves, resizes and shadows it.
class QFramelessDialog : public FramelessDialog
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
    // A child of the dialog, so Qt deletes it with the dialog.
    QFramelessHelper *m_helper = nullptr;
};
