#include "media/intake/AddFileDialog.h"

#include "core/TextUtils.h"
#include "media/intake/IAddFileCancelDelegate.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

struct AddFileDialog::Form
{
    QWidget *title = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label = nullptr;
    QLabel *lblFileName = nullptr;
    QLabel *lblPercent = nullptr;
    QProgressBar *progressBar = nullptr;
    QPushButton *btnClose = nullptr;
};

namespace {
constexpr int kNameWidth = 300;
}

AddFileDialog::AddFileDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , m_form(std::make_unique<Form>())
{
    // Keeps the main window from dimming itself behind this dialog.
    setProperty("DontEffectMaskLayer", true);
    setupUi();
    adjustToContent();
    setBorderRadius(4);
    setTitleHeight(40);
    setTitleVisible(false);
    setMovable(true);
    setContentSize(562, 228);

    connect(m_form->btnClose, &QPushButton::clicked, this, &AddFileDialog::onBtnCancelClicked);
    m_barTimer.setInterval(500);
    connect(&m_barTimer, &QTimer::timeout, this, &AddFileDialog::onBarTick);
}

AddFileDialog::~AddFileDialog() = default;

void AddFileDialog::setupUi()
{
    Form &f = *m_form;
    QFrame *frame = contentFrame();
    frame->resize(560, 228);

    auto *form = new QWidget(frame);
    form->setObjectName(QStringLiteral("AddFileDialog"));
    form->setFixedSize(560, 228);
    form->setStyleSheet(QStringLiteral("border-radius: 16px;\nborder:none;\ncolor: #101417;"));
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(form);

    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 24);
    column->setSpacing(0);

    f.title = new QWidget(form);
    f.title->setObjectName(QStringLiteral("title"));
    f.title->setFixedHeight(40);
    f.title->setAttribute(Qt::WA_StyledBackground, true);
    f.title->setStyleSheet(
        QStringLiteral(".QWidget {\nborder-top-left-radius: 16px;\nborder-top-right-radius: 16px;\n"
                       "border-bottom-left-radius: 0px;\nborder-bottom-right-radius: 0px;\n"
                       "background: #F7F9FC;\n}"));
    auto *titleRow = new QHBoxLayout(f.title);
    titleRow->setContentsMargins(34, 0, 34, 0);
    f.label_2 = new QLabel(f.title);
    f.label_2->setObjectName(QStringLiteral("label_2"));
    f.label_2->setStyleSheet(QStringLiteral("font-size: 12px;"));
    f.label_2->setMaximumSize(200, 40);
    titleRow->addWidget(f.label_2);
    titleRow->addStretch(1);
    column->addWidget(f.title);
    column->addSpacing(32);

    auto *nameRow = new QHBoxLayout();
    nameRow->setContentsMargins(34, 0, 34, 0);
    nameRow->setSpacing(6);
    f.label = new QLabel(form);
    f.label->setObjectName(QStringLiteral("label"));
    f.label->setStyleSheet(QStringLiteral("font-size: 14px;"));
    nameRow->addWidget(f.label);
    f.lblFileName = new QLabel(form);
    f.lblFileName->setObjectName(QStringLiteral("lblFileName"));
    f.lblFileName->setFixedWidth(kNameWidth);
    nameRow->addWidget(f.lblFileName);
    nameRow->addStretch(1);
    f.lblPercent = new QLabel(form);
    f.lblPercent->setObjectName(QStringLiteral("lblPercent"));
    f.lblPercent->setFixedWidth(100);
    f.lblPercent->setStyleSheet(QStringLiteral("font-family: 'Open Sans'"));
    f.lblPercent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nameRow->addWidget(f.lblPercent);
    column->addLayout(nameRow);
    column->addSpacing(12);

    f.progressBar = new QProgressBar(form);
    f.progressBar->setObjectName(QStringLiteral("progressBar"));
    f.progressBar->setFixedSize(492, 5);
    f.progressBar->setValue(0);
    f.progressBar->setTextVisible(false);
    f.progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar {\nbackground: #EAECEF;\nborder-radius: 3px;\n}\nQProgressBar::chunk { \n"
        "  background-color: #7419E3;\n}"));
    column->addWidget(f.progressBar, 0, Qt::AlignHCenter);
    column->addStretch(1);

    f.btnClose = new QPushButton(form);
    f.btnClose->setObjectName(QStringLiteral("btnClose"));
    f.btnClose->setMinimumSize(106, 32);
    f.btnClose->setCursor(Qt::PointingHandCursor);
    f.btnClose->setStyleSheet(QStringLiteral(
        "QPushButton\n{\nbackground: #FFFFFF;\nborder: 1px solid #EFEFEF;\nborder-radius: 4px;\n"
        "font-family: 'Poppins Medium';\nfont-size: 14px;\ncolor: #9C9C9C;\n}\n"
        "QPushButton:hover\n{\nbackground: rgba(116, 25, 227, 0.05);\n}"));
    column->addWidget(f.btnClose, 0, Qt::AlignHCenter);

    retranslateUi();
}

void AddFileDialog::retranslateUi()
{
    m_form->label_2->setText(tr("Loading file..."));
    m_form->label->setText(tr("Adding File:"));
    m_form->btnClose->setText(tr("Cancel"));
}

void AddFileDialog::setCancelDelegate(IAddFileCancelDelegate *delegate)
{
    m_cancelDelegate = delegate;
    auto *object = dynamic_cast<QObject *>(delegate);
    m_cancelDelegateObject = object;
    m_cancelDelegateGuarded = object != nullptr;
}

void AddFileDialog::setFileNameAndProgress(const QString &fileName, int current, int total)
{
    m_form->lblFileName->setText(
        elideTextMiddle(fileName, m_form->lblFileName->font(), kNameWidth));
    m_form->lblPercent->setText(QStringLiteral("%1/%2").arg(current).arg(total));
    m_barValue = 0;
    m_form->progressBar->setValue(0);
    // Scheduled, not immediate: an immediate repaint renders the whole dialog again through
    // its drop shadow for every signal, and a folder's count pass sends hundreds in a row.
    m_form->progressBar->update();
    m_barTimer.start();
}

void AddFileDialog::onBarTick()
{
    if (m_barValue > 99)
        return;
    ++m_barValue;
    m_form->progressBar->setValue(m_barValue);
    m_form->progressBar->update();
}

void AddFileDialog::onBtnCancelClicked()
{
    const bool gone = m_cancelDelegateGuarded && m_cancelDelegateObject.isNull();
    if (m_cancelDelegate && !gone)
        m_cancelDelegate->cancel();
    close();
}

void AddFileDialog::hideEvent(QHideEvent *event)
{
    m_barValue = 0;
    m_barTimer.stop();
    BaseDialog::hideEvent(event);
}

void AddFileDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        return;
    }
    BaseDialog::changeEvent(event);
}
