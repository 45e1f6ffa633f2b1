#include "widgets/MessageDialog.h"

#include "widgets/DialogText.h"
#include "widgets/StdLabel.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

struct MessageDialog::Form
{
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *widget_title = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *btnClose = nullptr;
    QWidget *widget_2 = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    StdLabel *lblMessage = nullptr;
    QWidget *widget = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QPushButton *btnOk = nullptr;
};

namespace {
const char FormSheet[]
    = "QFrame{\nborder:none;\nborder-radius: 16px;\n}\n"
      "QPushButton#btnOk{\nbackground: rgb(116, 25, 227);\nborder: none;\nborder-radius: 4px;\n"
      "font-family: 'Poppins Medium';\nfont-style: normal;\nfont-size: 14px;\n"
      "padding-left: 12px;\npadding-right: 12px;\ncolor: #FFFFFF;\n}\n"
      "QPushButton#btnOk:hover{\nbackground:rgba(116, 25, 227, 0.8);\n}\n"
      "QPushButton#btnOk:pressed{\nbackground:rgba(116, 25, 227, 0.95);\n}\n";
} // namespace

MessageDialog::MessageDialog(const QString &text, QWidget *parent)
    : BaseDialog(parent, false)
    , m_form(std::make_unique<Form>())
    , m_text(text)
{
    setupUi();
    setUpTextCard(24, m_form->lblMessage, text, 0);

    connect(m_form->lblMessage, &StdLabel::sClicked, this, &MessageDialog::onMessageClicked);
    connect(m_form->lblMessage, &QLabel::linkActivated, this, &MessageDialog::onAnchorActivated);
    m_form->btnClose->raise();
    connect(m_form->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_form->btnOk, &QPushButton::clicked, this, &QDialog::accept);
}

MessageDialog::~MessageDialog() = default;

void MessageDialog::setupUi()
{
    Form &f = *m_form;
    QFrame *frame = contentFrame();
    frame->resize(360, 121);
    frame->setWindowTitle(QString());
    frame->setStyleSheet(QLatin1String(FormSheet));

    f.verticalLayout = new QVBoxLayout(frame);
    f.verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    f.verticalLayout->setSpacing(0);
    f.verticalLayout->setContentsMargins(0, 0, 0, 0);

    f.widget_title = new QWidget(frame);
    f.widget_title->setObjectName(QStringLiteral("widget_title"));
    f.widget_title->setFixedHeight(24);
    f.widget_title->setStyleSheet(
        QStringLiteral("border-top-left-radius: 16px;\nborder-top-right-radius: 16px;"));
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
    f.btnClose->setStyleSheet(QStringLiteral("border: 0;"));
    f.btnClose->setIcon(QIcon(QStringLiteral(":/image/dialog_close@2x.png")));
    f.btnClose->setIconSize(QSize(20, 20));
    f.horizontalLayout->addWidget(f.btnClose);
    f.verticalLayout->addWidget(f.widget_title);

    f.widget_2 = new QWidget(frame);
    f.widget_2->setObjectName(QStringLiteral("widget_2"));
    f.widget_2->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    f.horizontalLayout_3 = new QHBoxLayout(f.widget_2);
    f.horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    f.horizontalLayout_3->setSpacing(0);
    f.horizontalLayout_3->setContentsMargins(16, 0, 16, 0);
    f.lblMessage = new StdLabel(f.widget_2);
    f.lblMessage->setObjectName(QStringLiteral("lblMessage"));
    f.lblMessage->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    f.lblMessage->setMinimumSize(328, 0);
    f.lblMessage->setMaximumSize(328, QWIDGETSIZE_MAX);
    f.lblMessage->setStyleSheet(QStringLiteral("font-size: 14px;\ncolor: #101417;"));
    f.lblMessage->setAlignment(Qt::AlignCenter);
    f.lblMessage->setWordWrap(true);
    // Messages often carry file names: never let one be read as markup.
    f.lblMessage->setTextFormat(Qt::PlainText);
    f.lblMessage->setText(tr("Message Content"));
    f.horizontalLayout_3->addWidget(f.lblMessage);
    f.verticalLayout->addWidget(f.widget_2);

    f.verticalLayout->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));

    f.widget = new QWidget(frame);
    f.widget->setObjectName(QStringLiteral("widget"));
    f.widget->setMaximumHeight(76);
    f.horizontalLayout_2 = new QHBoxLayout(f.widget);
    f.horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    f.horizontalLayout_2->setSpacing(0);
    f.horizontalLayout_2->setContentsMargins(-1, 0, -1, 0);
    f.horizontalLayout_2->addItem(
        new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    f.btnOk = new QPushButton(f.widget);
    f.btnOk->setObjectName(QStringLiteral("btnOk"));
    f.btnOk->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    f.btnOk->setMinimumSize(110, 32);
    f.btnOk->setMaximumSize(300, 32);
    f.btnOk->setCursor(Qt::PointingHandCursor);
    f.btnOk->setAutoDefault(true);
    f.btnOk->setDefault(true);
    f.btnOk->setText(tr("OK"));
    f.horizontalLayout_2->addWidget(f.btnOk);
    f.horizontalLayout_2->addItem(
        new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    f.verticalLayout->addWidget(f.widget);

    f.verticalLayout->addItem(new QSpacerItem(20, 24, QSizePolicy::Minimum, QSizePolicy::Fixed));
}

void MessageDialog::setLink(const QUrl &link)
{
    StdLabel *label = m_form->lblMessage;
    label->setTextFormat(Qt::RichText);
    // The caller's markup is used as given; the wrap marks are only for plain text.
    label->setText(m_text);
    label->setMinimumHeight(label->heightForWidth(label->maximumWidth()));
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // Links inside the text go through onAnchorActivated, which opens only web and mail
    // addresses, instead of the label opening whatever they name.
    label->setOpenExternalLinks(false);
    label->setCursor(Qt::PointingHandCursor);
    m_link = link;
    growToContent();
}

void MessageDialog::onAnchorActivated(const QString &anchor)
{
    m_anchorFollowed = true;
    const QUrl url(anchor, QUrl::StrictMode);
    if (DialogText::isOpenableLink(url))
        QDesktopServices::openUrl(url);
    else
        qWarning() << "MessageDialog: not opening link" << anchor
                   << "(only http, https and mailto addresses are opened)";
}

void MessageDialog::onMessageClicked()
{
    if (m_anchorFollowed) {
        m_anchorFollowed = false;
        return;
    }
    if (m_link.isEmpty())
        return;
    if (DialogText::isOpenableLink(m_link))
        QDesktopServices::openUrl(m_link);
    else
        qWarning() << "MessageDialog: not opening link" << m_link.toDisplayString()
                   << "(only http, https and mailto addresses are opened)";
}

void MessageDialog::setNextAnswer(int result)
{
    seam().push(result);
}

int MessageDialog::exec()
{
    return seam().answerOrShow(this, m_text, [this] { return BaseDialog::exec(); });
}

void MessageDialog::showMessage(const QString &text, QWidget *parent)
{
    MessageDialog dialog(text, parent);
    dialog.exec();
}

void MessageDialog::showMessageWithLink(const QString &text, const QUrl &link, QWidget *parent)
{
    MessageDialog dialog(text, parent);
    dialog.setLink(link);
    dialog.exec();
}

bool MessageDialog::showMessageWithButtonText(
    const QString &text, const QString &buttonText, QWidget *parent)
{
    MessageDialog dialog(text, parent);
    dialog.m_form->btnOk->setText(buttonText);
    return dialog.exec() != 0;
}
