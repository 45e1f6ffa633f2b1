#pragma once

#include "widgets/BaseDialog.h"

#include <QPixmap>
#include <memory>

namespace Ui {
class AboutDialog;
}

// The about box: logo, application name, version, update date and a "Check for Updates >"
// link. It does not check for updates itself: after exec() the opener reads
// isCheckUpdateRequested().
class AboutDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    void setAppName(const QString &name);
    void setVersion(const QString &version);
    void setUpdateDate(const QString &date);
    void setLogo(const QPixmap &logo);
    bool isCheckUpdateRequested() const { return m_checkUpdateRequested; }

signals:
    void sCheckUpdate();

public slots:
    void onCloseClicked();
    void onBtnCheckUpdateClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::AboutDialog> m_ui;
    bool m_checkUpdateRequested = false;
};
