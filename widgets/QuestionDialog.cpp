#include "widgets/QuestionDialog.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

struct QuestionDialog::Form
{
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *widget_title = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *btnClose = nullptr;
    QWidget *widget_2 = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QLabel *lblMessage = nullptr;
    QWidget *widget_bottom = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnYes = nullptr;
};

QuestionDialog::QuestionDialog(const QString &text, QWidget *parent)
    : BaseDialog(parent, false)
    , m_form(std::make_unique<Form>())
    , m_text(text)
{
    setupUi();
    setUpTextCard(44, m_form->lblMessage, text, 48);

    m_form->btnYes->setAutoDefault(true);
    m_form->btnYes->setDefault(true);
    m_form->btnYes->setFocus();

    connect(m_form->btnYes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_form->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_form->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QuestionDialog::~QuestionDialog() = default;

void QuestionDialog::setNextAnswer(int result)
{
    seam().push(result);
}

int QuestionDialog::exec()
{
    return seam().answerOrShow(this, m_text, [this] { return BaseDialog::exec(); });
}

void QuestionDialog::setupUi()
{
    Form &f = *m_form;
    QFrame *frame = contentFrame();
    frame->resize(360, 146);
    frame->setWindowTitle(QString());

    f.verticalLayout = new QVBoxLayout(frame);
    f.verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    f.verticalLayout->setSpacing(0);
    f.verticalLayout->setContentsMargins(0, 0, 0, 0);

    f.widget_title = new QWidget(frame);
    f.widget_title->setObjectName(QStringLiteral("widget_title"));
    f.widget_title->setMinimumHeight(24);
    f.widget_title->setMaximumHeight(24);
    f.horizontalLayout = new QHBoxLayout(f.widget_title);
    f.horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    f.horizontalLayout->setSpacing(6);
    f.horizontalLayout->setContentsMargins(21, 8, 12, 0);
    f.horizontalLayout->addItem(
        new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    f.btnClose = new QPushButton(f.widget_title);
    f.btnClose->setObjectName(QStringLiteral("btnClose"));
    f.btnClose->setFixedSize(20, 20);
    f.btnClose->setCursor(Qt::PointingHandCursor);
    f.btnClose->setFocusPolicy(Qt::NoFocus);
    f.btnClose->setStyleSheet(QStringLiteral("border: 0;"));
    f.btnClose->setIcon(QIcon(QStringLiteral(":/image/dialog_close@2x.png")));
    f.btnClose->setIconSize(QSize(20, 20));
    f.horizontalLayout->addWidget(f.btnClose);
    f.verticalLayout->addWidget(f.widget_title);

    f.widget_2 = new QWidget(frame);
    f.widget_2->setObjectName(QStringLiteral("widget_2"));
    f.widget_2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    f.horizontalLayout_3 = new QHBoxLayout(f.widget_2);
    f.horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    f.horizontalLayout_3->setSpacing(6);
    f.horizontalLayout_3->setContentsMargins(16, 0, 16, 0);
    f.lblMessage = new QLabel(f.widget_2);
    f.lblMessage->setObjectName(QStringLiteral("lblMessage"));
    f.lblMessage->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    f.lblMessage->setMinimumSize(328, 48);
    f.lblMessage->setMaximumSize(328, QWIDGETSIZE_MAX);
    f.lblMessage->setStyleSheet(QStringLiteral(
        "font-style: normal;\nfont-size: 14px;\nline-height: 18px;\ncolor: #101417;"));
    f.lblMessage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    f.lblMessage->setWordWrap(true);
    // Questions often carry file names: never let one be read as markup.
    f.lblMessage->setTextFormat(Qt::PlainText);
    f.horizontalLayout_3->addWidget(f.lblMessage);
    f.verticalLayout->addWidget(f.widget_2);

    f.verticalLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));

    f.widget_bottom = new QWidget(frame);
    f.widget_bottom->setObjectName(QStringLiteral("widget_bottom"));
    f.widget_bottom->setMaximumHeight(76);
    f.horizontalLayout_2 = new QHBoxLayout(f.widget_bottom);
    f.horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    f.horizontalLayout_2->setSpacing(16);
    f.horizontalLayout_2->setContentsMargins(-1, 0, -1, 0);
    f.horizontalLayout_2->addItem(
        new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (QPushButton **button : { &f.btnCancel, &f.btnYes }) {
        *button = new QPushButton(f.widget_bottom);
        (*button)->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        (*button)->setMinimumSize(120, 40);
        (*button)->setMaximumSize(200, 40);
        (*button)->setCursor(Qt::PointingHandCursor);
        (*button)->setAutoDefault(true);
        f.horizontalLayout_2->addWidget(*button);
    }
    f.btnCancel->setObjectName(QStringLiteral("btnCancel"));
    f.btnYes->setObjectName(QStringLiteral("btnYes"));
    f.btnYes->setFocusPolicy(Qt::NoFocus);
    f.horizontalLayout_2->addItem(
        new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    f.verticalLayout->addWidget(f.widget_bottom);

    f.verticalLayout->addItem(new QSpacerItem(20, 24, QSizePolicy::Minimum, QSizePolicy::Fixed));

    retranslateUi();
    f.btnCancel->setDefault(true);
    f.btnYes->setDefault(true);
}

void QuestionDialog::retranslateUi()
{
    m_form->lblMessage->setText(tr("Question Content"));
    m_form->btnCancel->setText(tr("Cancel"));
    m_form->btnYes->setText(tr("Yes"));
}

void QuestionDialog::setCancelButtonText(const QString &text)
{
    m_form->btnCancel->setText(text);
}

void QuestionDialog::setYesButtonText(const QString &text)
{
    m_form->btnYes->setText(text);
}

void QuestionDialog::hideCloseButton()
{
    m_form->btnClose->hide();
}

void QuestionDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The question itself came translated from the caller; only the form's own texts
        // follow the language.
        m_form->btnCancel->setText(tr("Cancel"));
        m_form->btnYes->setText(tr("Yes"));
        return;
    }
    QWidget::changeEvent(event);
}
