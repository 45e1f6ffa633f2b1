#include "tools/common/OutputFolderBar.h"

#include "core/FileUtils.h"
#include "core/StoragePath.h"
#include "core/TextUtils.h"
#include "core/ui/FileDialogs.h"
#include "widgets/DesktopOpen.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

bool holds(QLayoutItem *item, const QWidget *widget)
{
    if (item->widget())
        return item->widget() == widget;
    QLayout *nested = item->layout();
    for (int i = 0; nested && i < nested->count(); ++i) {
        if (holds(nested->itemAt(i), widget))
            return true;
    }
    return false;
}

// The field, and every box and nested layout holding it up to the page, take the width the window
// gives the page's row: the forms' spacers beside them keep only their own size then.
void stretchUpToPage(QWidget *field, QWidget *page)
{
    field->setMaximumWidth(QWIDGETSIZE_MAX);
    for (QWidget *w = field; w && w != page; w = w->parentWidget()) {
        QWidget *holder = w->parentWidget();
        if (!holder)
            break;
        for (QBoxLayout *row : holder->findChildren<QBoxLayout *>()) {
            if (row->direction() != QBoxLayout::LeftToRight
                && row->direction() != QBoxLayout::RightToLeft)
                continue;
            for (int i = 0; i < row->count(); ++i) {
                if (holds(row->itemAt(i), w))
                    row->setStretch(i, 1);
            }
        }
    }
}

} // namespace

OutputFolderBar::OutputFolderBar(QWidget *page, QLineEdit *field, QPushButton *btnChangeFolder,
    QPushButton *btnOpenFolder, const Texts &texts)
    : QObject(page)
    , m_page(page)
    , m_field(field)
{
    showOutputFolder(StoragePath::outputDir());
    stretchUpToPage(field, page);
    showFieldFocusOnItsBox();
    btnChangeFolder->setToolTip(toolTipRichText(texts.changeFolder));
    btnOpenFolder->setToolTip(toolTipRichText(texts.openFolder));
    showChoiceFocusInTheRoundEnd(btnChangeFolder);
    btnOpenFolder->setStyleSheet(borderlessButtonStyleSheet());

    connect(StoragePath::instance(), &StoragePath::sStoragePathChanged, this,
        &OutputFolderBar::showOutputFolder);
    connect(
        btnChangeFolder, &QPushButton::clicked, this, &OutputFolderBar::onBtnChangeFolderClicked);
    connect(btnOpenFolder, &QPushButton::clicked, this,
        [this] { DesktopOpen::openFolder(StoragePath::outputDir(), m_page->window()); });
}

void OutputFolderBar::showOutputFolder(const QString &folder)
{
    m_field->setText(folder);
    m_field->setCursorPosition(0);
}

void OutputFolderBar::onBtnChangeFolderClicked()
{
    const QString folder = chooseDirectory(m_page, QString(), StoragePath::outputDir());
    if (folder.isEmpty())
        return;
    if (warnIfNotWritable(folder, m_page, QCoreApplication::applicationName()))
        return;
    StoragePath::setOutputDir(folder);
}

void OutputFolderBar::showFieldFocusOnItsBox()
{
    // The folder field has no border: the rounded box around it and its button looks like the
    // field, so the box shows the field's focus ring, the colour fields take when focused.
    QWidget *box = m_field->parentWidget();
    box->setStyleSheet(box->styleSheet()
        + QStringLiteral("\n#%1[fieldFocus=\"true\"] { border: 1px solid #7419E3; }")
              .arg(box->objectName()));
    m_field->installEventFilter(this);
}

void OutputFolderBar::showChoiceFocusInTheRoundEnd(QPushButton *btnChangeFolder)
{
    // The button fills the round end of the field's box, which the form rounds by half its
    // height. A ring squared around the button would stand out past that end: it is a border of
    // the button instead, kept clear until the button has the focus, rounded on the box's side.
    const int radius = m_field->parentWidget()->maximumHeight() / 2;
    btnChangeFolder->setStyleSheet(borderlessButtonStyleSheet()
        + QStringLiteral("\nQPushButton { border: 2px solid transparent; "
                         "border-top-right-radius: %1px; border-bottom-right-radius: %1px; }\n"
                         "QPushButton:focus { border-color: #4A0E9C; outline: none; }\n")
              .arg(radius));
}

bool OutputFolderBar::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_field && (type == QEvent::FocusIn || type == QEvent::FocusOut)) {
        QWidget *box = m_field->parentWidget();
        box->setProperty("fieldFocus", type == QEvent::FocusIn);
        box->style()->unpolish(box);
        box->style()->polish(box);
        box->update();
    }
    return QObject::eventFilter(watched, event);
}
