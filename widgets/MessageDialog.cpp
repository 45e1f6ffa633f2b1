/*
 * Builds a message card in the base dialog's content frame and runs it until it is accepted or
 * rejected. With setLink() the message becomes rich text, and two kinds of click matter: one on an
 * anchor in the text, and one anywhere on the label. Both check the address before opening it, and
 * m_anchorFollowed keeps one click from doing both. The static functions build the dialog on the
 * stack, so it is gone when they return.
 */
#include "widgets/MessageDialog.h"

#include "core/ui/FormStyle.h"
#include "ui_MessageDialog.h"
#include "widgets/DialogText.h"

#include <QDebug>
#include <QDesktopServices>

MessageDialog::MessageDialog(const QString &text, QWidget *parent)
    : BaseDialog(parent, false)
    , m_ui(std::make_unique<Ui::MessageDialog>())
    , m_text(text)
{
    m_ui->setupUi(contentFrame());
    applyFormStyleSheet(contentFrame(), QStringLiteral("MessageDialog"));
    setUpTextCard(24, m_ui->lblMessage, text, 0);

    connect(m_ui->lblMessage, &StdLabel::sClicked, this, &MessageDialog::onMessageClicked);
    connect(m_ui->lblMessage, &QLabel::linkActivated, this, &MessageDialog::onAnchorActivated);
    // Keeps the close button above its siblings where they overlap.
    m_ui->btnClose->raise();
    connect(m_ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->btnOk, &QPushButton::clicked, this, &QDialog::accept);
}

MessageDialog::~MessageDialog() = default;

void MessageDialog::setLink(const QUrl &link)
{
    StdLabel *label = m_ui->lblMessage;
    label->setTextFormat(Qt::RichText);
    // The caller's markup is used as given; the wrap marks are only for plain text.
    label->setText(m_text);
    // The new text can need another height, so it is measured again at the label's widest before
    // the dialog grows to fit.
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
    // Set for a refused address too, so that the click does not open m_link in its place.
    m_anchorFollowed = true;
    // Strict parsing makes a malformed address invalid instead of repairing it.
    const QUrl url(anchor, QUrl::StrictMode);
    if (DialogText::isOpenableLink(url))
        QDesktopServices::openUrl(url);
    else
        qWarning() << "MessageDialog: not opening link" << anchor
                   << "(only http, https and mailto addresses are opened)";
}

void MessageDialog::onMessageClicked()
{
    // The flag is used up by one click; the next one outside an anchor opens m_link again.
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
    // The base class is named in the lambda because a plain exec() would come back into this
    // override.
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
    dialog.m_ui->btnOk->setText(buttonText);
    // QDialog::Rejected is 0, so closing the dialog by its close button gives false and the
    // renamed button gives true.
    return dialog.exec() != 0;
}
