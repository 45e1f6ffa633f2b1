/*
 * Asks whether to leave a required update, with the text its caller sets. The OK button and the
 * Confirm answer both go through onCloseClicked, which tries to end the program; the other buttons
 * and answers only close the question and let the update go on.
 */
#include "update/UpgradeProgressForceCloseDlg.h"

#include "ui_UpgradeProgressForceCloseDlg.h"
#include "update/Upgrade.h"
#include "update/UpgradeInstall.h"
#include "widgets/CardShadowEffect.h"

UpgradeProgressForceCloseDlg::UpgradeProgressForceCloseDlg(QWidget *parent)
    : UpgradeBaseDialog(parent, Qt::WindowMinimizeButtonHint)
    , m_ui(new Ui::UpgradeProgressForceCloseDlg)
{
    m_ui->setupUi(this);
    setModal(true);
    auto *buttonShadow = new CardShadowEffect(this);
    buttonShadow->setBlurRadius(16);
    buttonShadow->setColor(QColor(0, 76, 0, 50));
    buttonShadow->setOffset(2, 4);
    m_ui->noBtn->setGraphicsEffect(buttonShadow);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, [this] { close(); });
    connect(m_ui->noBtn, &QPushButton::clicked, this, [this] { close(); });
    connect(m_ui->okBtn, &QPushButton::clicked, this, [this] { onCloseClicked(); });
    Upgrade::centerOnParentWidget(this);
    setShadowEffect(m_ui->widget);
}

UpgradeProgressForceCloseDlg::~UpgradeProgressForceCloseDlg()
{
    delete m_ui;
}

void UpgradeProgressForceCloseDlg::setText(const QString &text)
{
    m_ui->labContent->setText(text);
}

void UpgradeProgressForceCloseDlg::onCloseClicked()
{
    // May ask about work under way and return false with the program still running. The question
    // closes in either case, and the user is back at the update window.
    UpgradeInstall::endProgram();
    close();
}

void UpgradeProgressForceCloseDlg::answer(Answer answer)
{
    // Anything but an explicit Confirm counts as no.
    if (answer == Confirm)
        onCloseClicked();
    else
        close();
}

QString UpgradeProgressForceCloseDlg::seamText() const
{
    return m_ui->labContent->text();
}
