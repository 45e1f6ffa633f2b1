#pragma once

#include <QPoint>
#include <memory>

#include "widgets/DialogSeam.h"
#include "widgets/FramelessDialog.h"

class QPushButton;

namespace Ui {
class StdDeleteFileQuestionDialog;
}

// The confirmation every deletion of finished files goes through: a question, "Also delete
// the converted file" and "Cancel" / "Delete". Only "Delete" accepts; Return and Enter do
// nothing, so a stray key press never deletes. The card moves with any mouse button.
class StdDeleteFileQuestionDialog : public FramelessDialog,
                                    public AnsweredInTests<StdDeleteFileQuestionDialog>
{
    Q_OBJECT

public:
    explicit StdDeleteFileQuestionDialog(QWidget *parent = nullptr);
    ~StdDeleteFileQuestionDialog() override;

    // The question, already translated by the caller.
    void setText(const QString &text);
    bool isDeleteFileChecked() const;
    void setCheckBoxText(const QString &text);
    void setDeleteFileChecked(bool checked);

    // Tests: the next exec() returns result without showing the dialog, with "Also delete the
    // converted file" set to deleteFile.
    static void setNextAnswer(int result, bool deleteFile = false);

    int exec() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showQuestion(const QString &text);
    void fitQuestion();

    std::unique_ptr<Ui::StdDeleteFileQuestionDialog> m_ui;
    QPushButton *m_closeButton = nullptr;
    QString m_text;
    // The form's own minimum height: a question of one or two lines needs no more.
    int m_formMinimumHeight = 0;
};
