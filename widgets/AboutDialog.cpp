#include "widgets/AboutDialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

struct AboutDialog::Form
{
    QPushButton *btnClose = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *widget = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QLabel *lblLogo = nullptr;
    QLabel *lblAppName = nullptr;
    QWidget *widget_version = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *lblAppVersion = nullptr;
    QWidget *widget_4 = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *lblUpdatedDate = nullptr;
    QPushButton *btnCheckForUpdates = nullptr;
};

namespace {
const char InfoSheet[] = "font-size: 14px;\ncolor: #585858;";

QLabel *infoLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QLatin1String(InfoSheet));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QSpacerItem *expandingSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}
} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : BaseDialog(parent, false)
    , m_form(std::make_unique<Form>())
{
    setKeyCloseEnabled(true);
    setTitleVisible(false);
    setMovable(true);
    setTitleHeight(365);
    setupUi();
    adjustToContent();
    setBorderRadius(16);
    m_form->btnClose->move(width() - 10 - m_form->btnClose->width(), 10);
    connect(m_form->btnClose, &QPushButton::clicked, this, &AboutDialog::onCloseClicked);
    connect(m_form->btnCheckForUpdates, &QPushButton::clicked, this,
        &AboutDialog::onBtnCheckUpdateClicked);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::setupUi()
{
    Form &f = *m_form;
    QFrame *frame = contentFrame();
    frame->resize(354, 291);
    frame->setStyleSheet(QStringLiteral("QFrame\n{\nbackground-color: #FAFAFA;\n}\n"));

    f.btnClose = new QPushButton(frame);
    f.btnClose->setObjectName(QStringLiteral("btnClose"));
    f.btnClose->setGeometry(330, 0, 24, 24);
    f.btnClose->setFixedSize(24, 24);
    f.btnClose->setCursor(Qt::PointingHandCursor);
    f.btnClose->setFocusPolicy(Qt::NoFocus);
    f.btnClose->setStyleSheet(QStringLiteral("border: 0;"));
    f.btnClose->setIcon(QIcon(QStringLiteral(":/image/nav_close@2x.png")));
    f.btnClose->setIconSize(QSize(16, 16));

    f.verticalLayout = new QVBoxLayout(frame);
    f.verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    f.verticalLayout->setSpacing(6);
    f.verticalLayout->setContentsMargins(35, 40, 35, 40);

    f.widget = new QWidget(frame);
    f.widget->setObjectName(QStringLiteral("widget"));
    f.widget->setMinimumHeight(73);
    f.verticalLayout_2 = new QVBoxLayout(f.widget);
    f.verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    f.verticalLayout_2->setSpacing(10);
    f.verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    f.lblLogo = new QLabel(f.widget);
    f.lblLogo->setObjectName(QStringLiteral("lblLogo"));
    f.lblLogo->setFixedSize(64, 64);
    f.lblLogo->setPixmap(QPixmap(QStringLiteral(":/image/logo-64.png")));
    f.lblLogo->setScaledContents(true);
    f.verticalLayout_2->addWidget(f.lblLogo, 0, Qt::AlignHCenter);

    f.lblAppName = new QLabel(f.widget);
    f.lblAppName->setObjectName(QStringLiteral("lblAppName"));
    f.lblAppName->setStyleSheet(QStringLiteral(
        "font-size: 18px;\nfont-family: 'Poppins SemiBold';\nmargin-top: 8px;\ncolor: #101417;"));
    f.lblAppName->setTextFormat(Qt::PlainText);
    f.lblAppName->setText(QStringLiteral("Quorvane"));
    f.verticalLayout_2->addWidget(f.lblAppName, 0, Qt::AlignHCenter);

    f.widget_version = new QWidget(f.widget);
    f.widget_version->setObjectName(QStringLiteral("widget_version"));
    f.horizontalLayout = new QHBoxLayout(f.widget_version);
    f.horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    f.horizontalLayout->setSpacing(6);
    f.horizontalLayout->setContentsMargins(0, 0, 0, 0);
    f.horizontalLayout->addItem(expandingSpacer());
    f.label_3 = infoLabel(f.widget_version, "label_3");
    f.horizontalLayout->addWidget(f.label_3);
    f.lblAppVersion = infoLabel(f.widget_version, "lblAppVersion");
    f.lblAppVersion->setText(QStringLiteral("1.0.0"));
    f.horizontalLayout->addWidget(f.lblAppVersion);
    f.horizontalLayout->addItem(expandingSpacer());
    f.verticalLayout_2->addWidget(f.widget_version);

    f.widget_4 = new QWidget(f.widget);
    f.widget_4->setObjectName(QStringLiteral("widget_4"));
    f.horizontalLayout_4 = new QHBoxLayout(f.widget_4);
    f.horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    f.horizontalLayout_4->setSpacing(0);
    f.horizontalLayout_4->setContentsMargins(0, 0, 0, 0);
    f.horizontalLayout_4->addItem(expandingSpacer());
    f.label_4 = infoLabel(f.widget_4, "label_4");
    f.horizontalLayout_4->addWidget(f.label_4);
    f.lblUpdatedDate = infoLabel(f.widget_4, "lblUpdatedDate");
    f.lblUpdatedDate->setText(QStringLiteral("2021-11-14"));
    f.horizontalLayout_4->addWidget(f.lblUpdatedDate);
    f.horizontalLayout_4->addItem(expandingSpacer());
    f.verticalLayout_2->addWidget(f.widget_4);

    f.btnCheckForUpdates = new QPushButton(f.widget);
    f.btnCheckForUpdates->setObjectName(QStringLiteral("btnCheckForUpdates"));
    f.btnCheckForUpdates->setCursor(Qt::PointingHandCursor);
    f.btnCheckForUpdates->setStyleSheet(QStringLiteral(
        "border: 0;\nfont-size: 14px;\ncolor:rgba(185, 125, 255, 1);\nmargin-top: 3px;"));
    f.verticalLayout_2->addWidget(f.btnCheckForUpdates, 0, Qt::AlignHCenter);

    f.verticalLayout->addWidget(f.widget);
    retranslateUi();
}

void AboutDialog::retranslateUi()
{
    m_form->label_3->setText(tr("Version:"));
    m_form->label_4->setText(tr("Updated: "));
    m_form->btnCheckForUpdates->setText(tr("Check for Updates >"));
}

void AboutDialog::setAppName(const QString &name)
{
    m_form->lblAppName->setText(name);
}

void AboutDialog::setVersion(const QString &version)
{
    m_form->lblAppVersion->setText(version);
}

void AboutDialog::setUpdateDate(const QString &date)
{
    m_form->lblUpdatedDate->setText(date);
}

void AboutDialog::setLogo(const QPixmap &logo)
{
    m_form->lblLogo->setPixmap(logo);
}

void AboutDialog::onCloseClicked()
{
    close();
}

void AboutDialog::onBtnCheckUpdateClicked()
{
    emit sCheckUpdate();
    m_checkUpdateRequested = true;
    close();
}

void AboutDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
}

void AboutDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        QCoreApplication::processEvents();
        return;
    }
    QWidget::changeEvent(event);
}
