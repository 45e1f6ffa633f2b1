#pragma once

#include "widgets/BaseDialog.h"
#include "widgets/DialogSeam.h"

#include <QUrl>
#include <memory>

namespace Ui {
class MessageDialog;
}

// One message with an "OK" button on a small white card. Pages call the static functions,
// which build, run and destroy the dialog.
class MessageDialog : public BaseDialog, public AnsweredInTests<MessageDialog>
{
    Q_OBJECT

public:
    explicit MessageDialog(const QString &text, QWidget *parent = nullptr);
    ~MessageDialog() override;

    // Turns the message into a rich-text label whose clicks open link.
    void setLink(const QUrl &link);

    static void showMessage(const QString &text, QWidget *parent = nullptr);
    static void showMessageWithLink(
        const QString &text, const QUrl &link, QWidget *parent = nullptr);
    static bool showMessageWithButtonText(
        const QString &text, const QString &buttonText, QWidget *parent = nullptr);

    // Tests: the next exec() of any message returns result without showing the dialog.
    static void setNextAnswer(int result = QDialog::Accepted);

    int exec() override;

private:
    void onMessageClicked();
    void onAnchorActivated(const QString &anchor);

    QUrl m_link;
    std::unique_ptr<Ui::MessageDialog> m_ui;
    QString m_text;
    // Set when a click followed a link inside the text, so the same release does not open
    // the dialog's link a second time.
    bool m_anchorFollowed = false;
};
