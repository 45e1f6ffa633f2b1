/*
 * A popup menu that hands one file to another tool page through the registered main window. The
 * constructor stores the path and wires four buttons; each handler hides the menu, passes the file
 * on and closes. Losing the focus closes it as well.
 */
#include "finished/AddToOtherMenu.h"

#include "core/ui/IMainWindow.h"
#include "ui_AddToOtherMenu.h"
#include "widgets/MenuKeys.h"

#include <QFileInfo>

namespace {
// Three entries of 20 with two gaps of 8, the margins of 12 above and below, and the shadow
// band of 20 on both sides.
const int kHeightWithoutMerger = 140;
} // namespace

// The path is made absolute here, so a later change of the current directory does not alter which
// file is handed over.
AddToOtherMenu::AddToOtherMenu(const QString &filePath, QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::AddToOtherMenu)
    , m_filePath(QFileInfo(filePath).absoluteFilePath())
{
    setCloseOnPressElsewhere(true);
    setTitleHeight(0);
    setTitleVisible(false);
    // Creates the buttons, so it has to run before they are given to MenuKeys and connected.
    m_ui->setupUi(contentFrame());
    adjustToContent();
    setBorderRadius(6);
    setCloseOnClickOutside(true);
    // Only a widget that had the focus gets the focusOutEvent that closes this menu.
    setFocus();
    new MenuKeys(this,
        { m_ui->btnAddToConverter, m_ui->btnAddToCompressor, m_ui->btnAddToTrimmer,
            m_ui->btnAddToMerger });

    connect(m_ui->btnAddToConverter, &QPushButton::clicked, this,
        &AddToOtherMenu::onAddToConverterClicked);
    connect(m_ui->btnAddToCompressor, &QPushButton::clicked, this,
        &AddToOtherMenu::onAddToCompressorClicked);
    connect(
        m_ui->btnAddToTrimmer, &QPushButton::clicked, this, &AddToOtherMenu::onAddToTrimmerClicked);
    connect(
        m_ui->btnAddToMerger, &QPushButton::clicked, this, &AddToOtherMenu::onAddToMergerClicked);
}

AddToOtherMenu::~AddToOtherMenu() = default;

void AddToOtherMenu::setAddToMergerVisible(bool visible)
{
    m_ui->btnAddToMerger->setVisible(visible);
    if (!visible)
        setFixedHeight(kHeightWithoutMerger);
}

// The menu is out of sight before the hand-over opens its progress dialog, and closes once
// the hand-over has returned.
void AddToOtherMenu::onAddToConverterClicked()
{
    hide();
    // Without a registered window nothing is handed over and the click just closes the menu.
    if (IMainWindow *window = IMainWindow::instance())
        window->addFileToConverter(m_filePath);
    close();
}

void AddToOtherMenu::onAddToCompressorClicked()
{
    hide();
    if (IMainWindow *window = IMainWindow::instance())
        window->addFileToCompressor(m_filePath);
    close();
}

void AddToOtherMenu::onAddToTrimmerClicked()
{
    hide();
    if (IMainWindow *window = IMainWindow::instance())
        window->addFileToTrimmer(m_filePath);
    close();
}

void AddToOtherMenu::onAddToMergerClicked()
{
    hide();
    if (IMainWindow *window = IMainWindow::instance())
        window->addFileToMerger(m_filePath);
    close();
}

void AddToOtherMenu::focusOutEvent(QFocusEvent *event)
{
    BaseDialog::focusOutEvent(event);
    // Hiding the menu in a button handler may also lead here, so close() can run before the
    // handler's own call.
    close();
}
