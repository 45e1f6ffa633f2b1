/*
 * Wires a generated form into the base dialog's content frame, so that one button accepts and two
 * reject. Running the dialog goes through the seam, which gets the question's text and a callable
 * that really shows the dialog.
 */
#include "widgets/QuestionDialog.h"

#include "ui_QuestionDialog.h"

#include <QEvent>

QuestionDialog::QuestionDialog(const QString &text, QWidget *parent)
    : BaseDialog(parent, false)
    , m_ui(std::make_unique<Ui::QuestionDialog>())
    , m_text(text)
{
    // The form has to be set up first: the label and buttons used below exist only after it.
    m_ui->setupUi(contentFrame());
    setUpTextCard(44, m_ui->lblMessage, text, 0);

    m_ui->btnYes->setAutoDefault(true);
    m_ui->btnYes->setDefault(true);
    m_ui->btnYes->setFocus();

    connect(m_ui->btnYes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because the unique_ptr needs the complete Ui::QuestionDialog to delete it, and the
// header only declares that type.
QuestionDialog::~QuestionDialog() = default;

void QuestionDialog::setNextAnswer(int result)
{
    seam().push(result);
}

int QuestionDialog::exec()
{
    return seam().answerOrShow(this, m_text, [this] { return BaseDialog::exec(); });
}

void QuestionDialog::setCancelButtonText(const QString &text)
{
    m_ui->btnCancel->setText(text);
}

void QuestionDialog::setYesButtonText(const QString &text)
{
    m_ui->btnYes->setText(text);
}

void QuestionDialog::hideCloseButton()
{
    m_ui->btnClose->hide();
}

void QuestionDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The question itself came translated from the caller; only the form's own texts
        // follow the language.
        m_ui->btnCancel->setText(tr("Cancel"));
        m_ui->btnYes->setText(tr("Yes"));
        return;
    }
    QWidget::changeEvent(event);
}
