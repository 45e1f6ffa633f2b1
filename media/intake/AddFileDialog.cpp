#include "media/intake/AddFileDialog.h"

#include "media/intake/IAddFileCancelDelegate.h"
#include "ui_AddFileDialog.h"
#include "widgets/LabelText.h"

#include <QEvent>
#include <QVariant>

namespace {
constexpr int kNameWidth = 300;
}

AddFileDialog::AddFileDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::AddFileDialog>())
{
    // Keeps the main window from dimming itself behind this dialog.
    setProperty("DontEffectMaskLayer", true);
    m_ui->setupUi(contentFrame());
    // The progress of an intake: Esc ends it as its Cancel does, telling the intake.
    setEscapeButton(m_ui->btnClose);
    // Without this a plain QWidget ignores the background of its style sheet.
    m_ui->title->setAttribute(Qt::WA_StyledBackground, true);
    adjustToContent();
    setBorderRadius(4);
    setTitleHeight(40);
    setTitleVisible(false);
    setMovable(true);
    setContentSize(562, 228);

    connect(m_ui->btnClose, &QPushButton::clicked, this, &AddFileDialog::onBtnCancelClicked);
    m_barTimer.setInterval(kBarTickMs);
    connect(&m_barTimer, &QTimer::timeout, this, &AddFileDialog::onBarTick);
}

AddFileDialog::~AddFileDialog() = default;

void AddFileDialog::setCancelDelegate(IAddFileCancelDelegate *delegate)
{
    m_cancelDelegate = delegate;
    auto *object = dynamic_cast<QObject *>(delegate);
    m_cancelDelegateObject = object;
    m_cancelDelegateGuarded = object != nullptr;
}

void AddFileDialog::setFileNameAndProgress(const QString &fileName, int current, int total)
{
    LabelText::showElided(m_ui->lblFileName, fileName, Qt::ElideMiddle, kNameWidth);
    m_ui->lblPercent->setText(QStringLiteral("%1/%2").arg(current).arg(total));
    m_barValue = 0;
    m_ui->progressBar->setValue(0);
    // Scheduled, not immediate: an immediate repaint renders the whole dialog again through
    // its drop shadow for every signal, and a folder's count pass sends hundreds in a row.
    m_ui->progressBar->update();
    m_barTimer.start();
}

void AddFileDialog::onBarTick()
{
    if (m_barValue > 99)
        return;
    ++m_barValue;
    m_ui->progressBar->setValue(m_barValue);
    m_ui->progressBar->update();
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
        m_ui->retranslateUi(contentFrame());
        return;
    }
    BaseDialog::changeEvent(event);
}
