#pragma once

#include "widgets/BaseDialog.h"
#include "widgets/DialogSeam.h"

#include <QCoreApplication>
#include <memory>

namespace Ui {
class QuestionDialog;
}

// A yes-or-cancel question on a small white card. Callers run it with exec() and go on only
// on QDialog::Accepted ("Yes", Return or Enter); "Cancel", the close button and Esc reject.
class QuestionDialog : public BaseDialog, public AnsweredInTests<QuestionDialog>
{
    Q_DECLARE_TR_FUNCTIONS(QuestionDialog)

public:
    explicit QuestionDialog(const QString &text, QWidget *parent = nullptr);
    ~QuestionDialog() override;

    void setCancelButtonText(const QString &text);
    void setYesButtonText(const QString &text);
    void hideCloseButton();

    // Tests: the next exec() of any question returns result without showing the dialog.
    static void setNextAnswer(int result);

    int exec() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::QuestionDialog> m_ui;
    QString m_text;
};
