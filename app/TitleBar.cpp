/*
 * Builds the title bar's form, fills in its pictures and texts, and passes clicks on as signals.
 * The maximise and restore buttons take turns: swapButtons() shows one and hides the other, and
 * onMaximizedChanged() picks which. Only the option button goes through a slot of its own, because
 * its signal carries the screen position for the menu. The application's name and version are read
 * once, in the constructor, so they have to be set before it runs.
 */
#include "app/TitleBar.h"

#include "ui_TitleBar.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

const char *const kEdition = "melvaro";

} // namespace

TitleBar::TitleBar(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TitleBar>())
{
    // The two helpers below reach the buttons through m_ui, whose pointers are set only by
    // setupUi(), so it has to come first.
    m_ui->setupUi(this);
    initIcons();
    showMaximizeButton();

    m_ui->btnMin->setToolTip(tr("Minimize"));
    m_ui->btnMax->setToolTip(tr("Maximize"));
    m_ui->btnRestore->setToolTip(tr("Restore"));
    m_ui->btnClose->setToolTip(tr("Close"));

    const QString version = QCoreApplication::applicationVersion();
    const QString name = QCoreApplication::applicationName();
    m_ui->label_version->setText(version);
    m_ui->label_version_v->setText(version);
    m_ui->label_appName->setText(name);
    m_ui->label_appName_v->setText(name);
    m_ui->stackedWidget->setCurrentIndex(1);

    m_ui->label->setFixedSize(32, 32);
    // With the present value this loads :/image/logo_melvaro.png; setScaledContents() then fits a
    // picture of another size into the 32 x 32 label.
    m_ui->label->setPixmap(QPixmap(QStringLiteral(":/image/logo_%1.png").arg(kEdition)));
    m_ui->label->setScaledContents(true);

    connect(m_ui->btnMax, &QPushButton::clicked, this, &TitleBar::sBtnMaxClicked);
    connect(m_ui->btnRestore, &QPushButton::clicked, this, &TitleBar::sBtnRestoreClicked);
    connect(m_ui->btnClose, &QPushButton::clicked, this, &TitleBar::sBtnCloseClicked);
    connect(m_ui->btnMin, &QPushButton::clicked, this, &TitleBar::sBtnMinClicked);
    connect(m_ui->btnFeedback, &QPushButton::clicked, this, &TitleBar::sBtnFeedbackClicked);
    connect(m_ui->btnOption, &QPushButton::clicked, this, &TitleBar::onBtnOptionClicked);
}

// Defined here, where ui_TitleBar.h has made Ui::TitleBar a complete type: unique_ptr cannot
// delete a type that is only forward-declared, as in the header.
TitleBar::~TitleBar() = default;

void TitleBar::initIcons()
{
    const struct
    {
        StdButton *button;
        const char *normal;
        const char *hover;
    } icons[] = {
        { m_ui->btnFeedback, ":/image/nav_feedback@2x.png",
            ":/image/nav_feedback_hover_main@2x.png" },
        { m_ui->btnOption, ":/image/nav_option@2x.png", ":/image/nav_option_hover_main@2x.png" },
        { m_ui->btnMin, ":/image/nav_min@2x.png", ":/image/nav_min_hover_main@2x.png" },
        { m_ui->btnMax, ":/image/nav_max@2x.png", ":/image/nav_max_hover_main@2x.png" },
        { m_ui->btnRestore, ":/image/nav_restore@2x.png", ":/image/nav_restore_hover_main@2x.png" },
        { m_ui->btnClose, ":/image/nav_close@2x.png", ":/image/nav_close_hover_main@2x.png" },
    };
    for (const auto &icon : icons) {
        const QPixmap hover(QLatin1String(icon.hover));
        icon.button->setNormalPixmap(QPixmap(QLatin1String(icon.normal)));
        icon.button->setHoverPixmap(hover);
        icon.button->setPressedPixmap(hover);
    }
}

void TitleBar::showMaximizeButton()
{
    swapButtons(m_ui->btnRestore, m_ui->btnMax);
}

void TitleBar::showRestoreButton()
{
    swapButtons(m_ui->btnMax, m_ui->btnRestore);
}

void TitleBar::swapButtons(QWidget *hidden, QWidget *shown)
{
    // Shown before the other is hidden, so that the focus has a visible widget to move to while
    // the old button still holds it.
    shown->setVisible(true);
    // The keyboard stays on the spot it pressed: a hidden button would hand it to the next one
    // in Tab order, the close button, for the next Space to press.
    if (hidden->hasFocus())
        shown->setFocus(Qt::OtherFocusReason);
    hidden->setVisible(false);
}

void TitleBar::onMaximizedChanged(bool bMaximized)
{
    if (bMaximized)
        showRestoreButton();
    else
        showMaximizeButton();
}

// For a button at (900, 8) of 24 x 24 pixels, bottomLeft() is (900, 31) and the menu opens at
// (760, 61).
QPoint TitleBar::optionMenuAnchor(const QRect &buttonGeometry)
{
    // QRect::bottom() is top + height - 1.
    return buttonGeometry.bottomLeft() + QPoint(-140, 30);
}

void TitleBar::onBtnOptionClicked()
{
    // The anchor is in the button's parent's coordinates but is mapped as a point of the
    // window; the title bar sits at the window's top, so the two differ only by its margin.
    const QPoint anchor = optionMenuAnchor(m_ui->btnOption->geometry());
    emit sBtnOptionClicked(window()->mapToGlobal(anchor));
}

void TitleBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
