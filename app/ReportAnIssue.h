#pragma once

#include "widgets/FramelessDialog.h"
#include "widgets/LoadingWd.h"

#include <QNetworkAccessManager>
#include <memory>

class QNetworkReply;
class QPushButton;

namespace Ui {
class ReportAnIssue;
}

// Reports a failed download or another problem to the support team: shows the facts of the
// problem, asks for a description and a contact address, and posts both with the system facts
// as a form to the report service, whose answer decides between a thank-you and an error line.
class ReportAnIssue : public FramelessDialog
{
    Q_OBJECT

public:
    explicit ReportAnIssue(QWidget *parent = nullptr);
    ~ReportAnIssue() override;

    void setServiceUrl(const QString &url);
    void setEmail(const QString &email);
    void setProductInfo(const QString &name, const QString &version, const QString &platform);
    void setReportInfo(int errorCode, const QString &url, const QString &format, int quality);

    QString reportText() const;
    // The form body; every value is encoded as application/x-www-form-urlencoded.
    QByteArray requestBody(int errorCode, const QString &url, const QString &description,
        const QString &email, const QString &format, int quality) const;
    void reportIssue();

public slots:
    void onBtnCloseClicked();
    void onBtnSubmitClicked();
    void onNetworkFinished(QNetworkReply *reply);

private:
    QString productLine() const;
    QString systemInfo(int errorCode, const QString &url) const;
    void endReport();
    void showNetworkError();

    std::unique_ptr<Ui::ReportAnIssue> m_ui;
    QPushButton *m_btnClose = nullptr;
    LoadingWd m_loading;
    int m_errorCode = 0;
    QString m_url;
    QString m_format;
    int m_quality = 0;
    QString m_productName;
    QString m_platform;
    QString m_version;
    QString m_serviceUrl;
    QNetworkAccessManager m_network;
};
