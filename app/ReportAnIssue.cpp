/*
 * Takes a problem report from the form to the service and brings the answer back. The setters
 * store the facts; submitting checks the e-mail field, locks the button and shows the loading
 * widget, and reportIssue() then builds the body from the members and posts it. The reply arrives
 * in onNetworkFinished(), which accepts the dialog or leaves it open for another try. endReport()
 * undoes the locked state, so each way out of a submission has to pass through it.
 */
#include "app/ReportAnIssue.h"

#include "core/ImageUtils.h"
#include "core/TextUtils.h"
#include "ui_ReportAnIssue.h"
#include "widgets/AutoCloseFloatTipImpl.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QSysInfo>
#include <QUrl>

namespace {

// One value of an application/x-www-form-urlencoded body.
QByteArray formValue(const QString &value)
{
    // Spaces are spared by the encoding and then become '+'. A plus sign in the value is already
    // %2B by then, so the two stay distinct: "a b+c" gives "a+b%2Bc".
    return QUrl::toPercentEncoding(value, " ").replace(' ', '+');
}

} // namespace

ReportAnIssue::ReportAnIssue(QWidget *parent)
    : FramelessDialog(parent)
    , m_ui(std::make_unique<Ui::ReportAnIssue>())
{
    m_ui->setupUi(this);

    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("btnClose"));
    m_btnClose->setFixedSize(40, 40);
    m_btnClose->setStyleSheet(borderlessButtonStyleSheet());
    m_btnClose->setToolTip(tr("Close"));
    m_btnClose->setIcon(QIcon(QStringLiteral(":/image/dialog_close@2x.png")));
    m_btnClose->setIconSize(QSize(20, 20));
    // Worked out once from the width that setupUi() has set, so it has to come after that call; a
    // dialog 480 wide puts the button at x = 440.
    m_btnClose->move(width() - 40, 0);
    m_btnClose->show();
    m_btnClose->setCursor(Qt::PointingHandCursor);
    m_btnClose->raise();

    // The widget is a member, not a heap child. It is destroyed before the base class deletes the
    // remaining children and leaves the parent's list by itself, so it is not deleted twice.
    m_loading.setParent(this);
    m_loading.hide();
    m_loading.move((width() - m_loading.width()) / 2, (height() - m_loading.height()) / 2);

    m_ui->label->setText(reportText());
    m_ui->reportAnIssure_errorLabel->clear();
    m_ui->emailLineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);

    connect(m_btnClose, &QPushButton::clicked, this, &ReportAnIssue::onBtnCloseClicked);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &ReportAnIssue::onBtnCloseClicked);
    connect(m_ui->btnSubmit, &QPushButton::clicked, this, &ReportAnIssue::onBtnSubmitClicked);
    connect(&m_network, &QNetworkAccessManager::finished, this, &ReportAnIssue::onNetworkFinished);
}

ReportAnIssue::~ReportAnIssue() = default;

void ReportAnIssue::setServiceUrl(const QString &url)
{
    m_serviceUrl = url;
}

void ReportAnIssue::setEmail(const QString &email)
{
    m_ui->emailLineEdit->setText(email);
}

void ReportAnIssue::setProductInfo(
    const QString &name, const QString &version, const QString &platform)
{
    // The label is not rewritten here but in setReportInfo(), so call this one first for the
    // product line to show.
    m_productName = name;
    m_version = version;
    m_platform = platform;
}

void ReportAnIssue::setReportInfo(
    int errorCode, const QString &url, const QString &format, int quality)
{
    m_errorCode = errorCode;
    m_url = url;
    m_format = format;
    m_quality = quality;
    m_ui->label->setText(reportText());
}

QString ReportAnIssue::productLine() const
{
    // The platform comes before the version, unlike in setProductInfo(): "App", "1.2" and "Mac"
    // give "App Mac 1.2".
    return QStringLiteral("%1 %2 %3").arg(m_productName).arg(m_platform).arg(m_version);
}

QString ReportAnIssue::reportText() const
{
    return QStringList { QStringLiteral("Product: ") + productLine(),
        QStringLiteral("Os Version: ") + QSysInfo::prettyProductName(),
        QStringLiteral("ErrorCode: ") + QString::number(m_errorCode),
        QStringLiteral("Url: ") + m_url, QStringLiteral("Format: ") + m_format,
        QStringLiteral("Quality: ") + QString::number(m_quality) }
        .join(QLatin1Char('\n'));
}

QString ReportAnIssue::systemInfo(int errorCode, const QString &url) const
{
    const QJsonObject info { { "Product", productLine() },
        { "Os Version", QSysInfo::prettyProductName() }, { "ErrorCode", errorCode },
        { "Url", url } };
    // simplified() turns the line breaks and indentation into single spaces, so the facts travel
    // as one line. It does the same to runs of spaces inside the values.
    return QString::fromUtf8(QJsonDocument(info).toJson(QJsonDocument::Indented)).simplified();
}

QByteArray ReportAnIssue::requestBody(int errorCode, const QString &url, const QString &description,
    const QString &email, const QString &format, int quality) const
{
    // Any '&' or '=' inside a value is encoded, so only the ones written here separate the fields.
    // The quality is a plain number and needs no encoding.
    return "system_info=" + formValue(systemInfo(errorCode, url))
        + "&description=" + formValue(description) + "&email=" + formValue(email)
        + "&format=" + formValue(format) + "&quality=" + QByteArray::number(quality);
}

void ReportAnIssue::onBtnCloseClicked()
{
    close();
}

void ReportAnIssue::onBtnSubmitClicked()
{
    m_ui->reportAnIssure_errorLabel->clear();
    if (m_ui->emailLineEdit->text().isEmpty()) {
        m_ui->reportAnIssure_errorLabel->setText(tr("Email can't be empty."));
        return;
    }
    // Stays disabled until endReport(), so a second click cannot post the same report while the
    // first is under way.
    m_ui->btnSubmit->setEnabled(false);
    m_loading.show();
    m_loading.raise();
    reportIssue();
}

void ReportAnIssue::reportIssue()
{
    const QByteArray body = requestBody(m_errorCode, m_url, m_ui->questionTextEdit->toPlainText(),
        m_ui->emailLineEdit->text(), m_format, m_quality);
    // The body holds the user's e-mail address, which stays out of the log.
    qDebug() << "ReportAnIssue::reportIssue() =" << m_serviceUrl << "(" << body.size() << "bytes )";

    const QUrl url(m_serviceUrl, QUrl::TolerantMode);
    if (!url.isValid() || !isUrl(m_serviceUrl)) {
        // Nothing can be sent; the user is told so instead of waiting for ever.
        showNetworkError();
        // No request was posted, so no finished signal will come to release the button; it has to
        // happen here.
        endReport();
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(
        QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    m_network.post(request, body);
}

void ReportAnIssue::showNetworkError()
{
    m_ui->reportAnIssure_errorLabel->setText(tr("Network error. Please try again."));
}

void ReportAnIssue::endReport()
{
    m_loading.hide();
    m_ui->btnSubmit->setEnabled(true);
}

void ReportAnIssue::onNetworkFinished(QNetworkReply *reply)
{
    // The manager leaves the reply to its receiver. Deletion is deferred because the reply is
    // still read below and its signal is still being handled.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        showNetworkError();
        endReport();
        return;
    }
    const QByteArray answer = reply->readAll().trimmed();
    if (answer.isEmpty()) {
        endReport();
        return;
    }
    qDebug() << "[Json]:" << answer;
    const QJsonDocument document = QJsonDocument::fromJson(answer);
    if (!document.isObject()) {
        endReport();
        return;
    }
    // A missing or differently typed "code" gives an empty object, whose "error" then reads as
    // empty text and does not count as success. The code is compared as text, so a JSON number 0
    // is not success either.
    const QJsonObject code = document.object().value(QStringLiteral("code")).toObject();
    if (code.value(QStringLiteral("error")).toString() == QLatin1String("00000")) {
        m_loading.hide();
        showSuccessTip(this, tr("Thanks for your feedback."), true, 2000);
        accept();
    } else {
        m_ui->reportAnIssure_errorLabel->setText(code.value(QStringLiteral("msg")).toString());
    }
    // Reached after accept() as well, which leaves the button and the loading widget reset if the
    // dialog is shown again.
    endReport();
}
