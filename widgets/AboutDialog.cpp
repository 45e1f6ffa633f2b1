/*
 * Builds the about box from its generated form, fills its labels through plain setters and reports
 * a click on the update link. That click both emits a signal and leaves a flag behind, then closes
 * the dialog.
 */
#include "widgets/AboutDialog.h"

#include "ui_AboutDialog.h"

#include <QEvent>

AboutDialog::AboutDialog(QWidget *parent)
    : BaseDialog(parent, false)
    , m_ui(std::make_unique<Ui::AboutDialog>())
{
    setKeyCloseEnabled(true);
    setTitleVisible(false);
    setMovable(true);
    setTitleHeight(365);
    m_ui->setupUi(contentFrame());
    // "Version:" and the number read as one phrase: one blank of their font between them.
    m_ui->label_3->ensurePolished();
    // Polishing has to come first, so that the metrics are those of the font the label is really
    // drawn with.
    m_ui->horizontalLayout->setSpacing(
        m_ui->label_3->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    adjustToContent();
    setBorderRadius(16);
    // Keeps 10 pixels to the top and right edges: in a dialog 400 wide, a button 24 wide goes to x
    // = 366.
    m_ui->btnClose->move(width() - 10 - m_ui->btnClose->width(), 10);
    connect(m_ui->btnClose, &QPushButton::clicked, this, &AboutDialog::onCloseClicked);
    connect(m_ui->btnCheckForUpdates, &QPushButton::clicked, this,
        &AboutDialog::onBtnCheckUpdateClicked);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::setAppName(const QString &name)
{
    m_ui->lblAppName->setText(name);
}

void AboutDialog::setVersion(const QString &version)
{
    m_ui->lblAppVersion->setText(version);
}

void AboutDialog::setUpdateDate(const QString &date)
{
    m_ui->lblUpdatedDate->setText(date);
}

void AboutDialog::setLogo(const QPixmap &logo)
{
    m_ui->lblLogo->setPixmap(logo);
}

void AboutDialog::onCloseClicked()
{
    close();
}

void AboutDialog::onBtnCheckUpdateClicked()
{
    emit sCheckUpdate();
    // Set after the signal, so a directly connected handler still reads false, but before close(),
    // so the opener reads true.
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
        m_ui->retranslateUi(contentFrame());
        return;
    }
    QWidget::changeEvent(event);
}
