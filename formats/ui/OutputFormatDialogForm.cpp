/*
 * Builds the format chooser's widget tree in code: a bar of five tab buttons above a stack of five
 * pages, the first holding one table and the other four sharing a list, search field and table
 * layout. setupUi creates everything, copies the pointers into the public members and finishes
 * with retranslateUi, which can run again whenever the language changes. Looks come from one style
 * sheet that finds widgets by object name, so a name changed in the code must change in the sheet
 * too. Qt parents own the widgets; the members merely point at them.
 */
#include "formats/ui/OutputFormatDialogForm.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Set on the dialog, so it also reaches widgets added inside it later. The plain QPushButton rule
// gives a minimum of 60 + 12 + 12 = 84 px, the same width addTabButton asks for, and its 12 px
// radius is half the 24 px tab height, which makes the ends round. Buttons of another shape have
// to override that rule by name, as the two delete buttons do to get down to 20 px.
const char *const StyleSheet = R"(
#centerWidget { background: white; border-radius: 8px; }
#widget { background: white; border-top-left-radius: 8px; border-top-right-radius: 8px; }
QPushButton {
    background: white; font-family: Poppins; font-size: 12px; border: none;
    border-radius: 12px; min-width: 60px; padding-left: 12px; padding-right: 12px;
}
QPushButton:checked { background: #BD7DFF; font-weight: bold; color: white; }
QPushButton:hover { background: #BD7DFF; color: white; }
#widget_7 { background: white; border-bottom-left-radius: 8px; }
#widget_4, #widget_11, #widget_14, #left_6, #left_7 {
    background: white; border-bottom-left-radius: 5px;
}
#widget_8 { background: white; border-bottom-right-radius: 8px; }
#right_6, #right_7 { border-bottom-right-radius: 5px; }
#right_2, #right_4, #right_6, #right_7 { border-left: 1px solid #E9ECF1; }
QLineEdit { border: 1px solid #DEE3EF; border-radius: 2px; }
QListWidget { border: none; background: white; }
QListWidget::item {
    font-family: Poppins; font-size: 14px; color: #5C5C66; background: white;
    padding-left: 16px; padding-top: 12px; padding-bottom: 12px; border-radius: 0px;
}
QListWidget::item:hover { background: #D9D9D9; }
QListWidget::item:selected { background: #EAEEF3; }
QListWidget::item:text { padding-left: 12px; }
QTableWidget { background: white; border: none; outline: none; }
QTableWidget::item {
    font-family: Poppins; font-size: 14px; color: #5C5C66; background: white;
    padding-left: 14px; border: none;
}
QTableWidget::item:hover { background: #D9D9D9; }
QTableWidget::item:selected { background: #EAEEF3; }
#tableRecently { border-bottom-left-radius: 8px; border-bottom-right-radius: 8px; }
#btnDeleteRecently, #btnDeleteVideoFormat {
    min-width: 20px; max-width: 20px; min-height: 20px; max-height: 20px;
    margin-top: 14px; margin-bottom: 14px; padding: 0px; border-radius: 0px;
    background: transparent; border: none; image: url(:/image/center.top.clearlist.png);
}
#btnDeleteRecently:hover { padding-bottom: 2px; }
#btnAddVideoCustomSettings {
    font-family: Poppins; font-size: 14px; color: #5C5C66; background: #F5F5F5;
    height: 28px; min-width: 85px; border-radius: 14px;
}
#btnAddVideoCustomSettings:hover { background: #BD7DFF; color: white; }
)";

// The parent owns the new widget. The name is what the style sheet's # selectors match, so it is
// part of the look and not just a debugging aid.
QWidget *namedWidget(QWidget *parent, const char *name)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Passing owner to the constructor installs the layout on it, and a widget accepts one layout, so
// call this once per widget. Zero margins and spacing replace the style's defaults; callers that
// need margins set them afterwards.
template <typename Layout> Layout *flatLayout(QWidget *owner)
{
    auto *layout = new Layout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

// The bar named widget must exist before this runs, since it becomes the button's parent. Only the
// minimum width is set, so a longer translation can widen the button. It is not made checkable
// here, and the sheet's :checked look needs that.
QPushButton *Ui_OutputFormatDialog::addTabButton(QHBoxLayout *layout, const char *name)
{
    auto *button = new QPushButton(widget);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(84, 24);
    button->setMaximumHeight(24);
    layout->addWidget(button);
    return button;
}

// Builds one page with a 160 px left column, a list above a search strip, and a table filling the
// rest. stackedWidget must already exist, and the page's index there follows from the order of
// calls. The returned struct holds plain pointers, so it can be dropped once they are copied.
// Names are passed in whole because the style sheet treats individual pages differently.
Ui_OutputFormatDialog::CategoryPage Ui_OutputFormatDialog::addCategoryPage(const char *pageName,
    const char *leftName, const char *listName, const char *stripName, const char *searchName,
    const char *rightName, const char *tableName)
{
    CategoryPage p;
    p.page = namedWidget(stackedWidget, pageName);
    auto *row = flatLayout<QHBoxLayout>(p.page);

    p.left = namedWidget(p.page, leftName);
    p.left->setFixedWidth(160);
    auto *leftLayout = flatLayout<QVBoxLayout>(p.left);
    p.list = new QListWidget(p.left);
    p.list->setObjectName(QLatin1String(listName));
    // Added before the strip, so the list is on top and takes whatever height the fixed 48 px
    // strip leaves.
    leftLayout->addWidget(p.list);
    p.searchStrip = namedWidget(p.left, stripName);
    p.searchStrip->setFixedSize(160, 48);
    auto *stripLayout = flatLayout<QHBoxLayout>(p.searchStrip);
    // Replaces the zero margins from flatLayout: 160 - 15 - 15 leaves 130 px for the search field.
    stripLayout->setContentsMargins(15, 0, 15, 0);
    p.search = new QLineEdit(p.searchStrip);
    p.search->setObjectName(QLatin1String(searchName));
    stripLayout->addWidget(p.search);
    leftLayout->addWidget(p.searchStrip);
    row->addWidget(p.left);

    p.right = namedWidget(p.page, rightName);
    // Style sheet borders on a plain QWidget need this to be painted.
    p.right->setAttribute(Qt::WA_StyledBackground);
    p.rightLayout = flatLayout<QVBoxLayout>(p.right);
    // The sheet draws a 1 px line on the left edge of this widget; without the matching margin the
    // table would cover it.
    p.rightLayout->setContentsMargins(1, 0, 0, 0);
    p.table = new QTableWidget(p.right);
    p.table->setObjectName(QLatin1String(tableName));
    p.rightLayout->addWidget(p.table);
    row->addWidget(p.right);

    stackedWidget->addWidget(p.page);
    return p;
}

// Run once, on a dialog that has no layout yet. The order matters: the tab bar and the stack have
// to exist before the helpers that use them as parents, and the texts come last.
void Ui_OutputFormatDialog::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("OutputFormatDialog"));
    dialog->setFixedSize(580, 440);
    dialog->setStyleSheet(QLatin1String(StyleSheet));

    auto *outer = flatLayout<QVBoxLayout>(dialog);
    // The visible panel is inset by 10 px on each side, so the 580 x 440 dialog leaves 560 x 420
    // for centerWidget. With the 40 px tab bar taken off, the pages get 380 px of height.
    outer->setContentsMargins(10, 10, 10, 10);
    centerWidget = namedWidget(dialog, "centerWidget");
    centerWidget->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(centerWidget);
    auto *centerLayout = flatLayout<QVBoxLayout>(centerWidget);

    widget = namedWidget(centerWidget, "widget");
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setFixedHeight(40);
    auto *tabs = new QHBoxLayout(widget);
    tabs->setSpacing(6);
    tabs->setContentsMargins(10, 0, 10, 0);
    // Five buttons at 84 px with four 6 px gaps need 444 px of the bar's 540. The stretch after
    // them takes up the remainder and keeps them to the left.
    btnRecent = addTabButton(tabs, "btnRecent");
    btnVideo = addTabButton(tabs, "btnVideo");
    btnAudio = addTabButton(tabs, "btnAudio");
    btnDevice = addTabButton(tabs, "btnDevice");
    btnWebVideo = addTabButton(tabs, "btnWebVideo");
    tabs->addStretch();
    centerLayout->addWidget(widget);

    stackedWidget = new QStackedWidget(centerWidget);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    centerLayout->addWidget(stackedWidget);

    // Built by hand because it has a table but no list or search. Being added first, it is index 0
    // and the stack's initial page; Video, Audio, Device and Web Video follow as 1 to 4, the same
    // order as the tab buttons.
    stackedWidgetRecently = namedWidget(stackedWidget, "stackedWidgetRecently");
    auto *recentLayout = flatLayout<QVBoxLayout>(stackedWidgetRecently);
    tableRecently = new QTableWidget(stackedWidgetRecently);
    tableRecently->setObjectName(QStringLiteral("tableRecently"));
    recentLayout->addWidget(tableRecently);
    stackedWidget->addWidget(stackedWidgetRecently);

    CategoryPage video = addCategoryPage("stackedWidgetVideo", "left_4", "listVideo", "widget_7",
        "lineEditSearchVideo", "right_4", "tableVideoFormat");
    // The local struct goes away with this function, while the widgets live on under their Qt
    // parents; these members are how the dialog reaches them.
    stackedWidgetVideo = video.page;
    left_4 = video.left;
    listVideo = video.list;
    widget_7 = video.searchStrip;
    lineEditSearchVideo = video.search;
    right_4 = video.right;
    tableVideoFormat = video.table;
    widget_8 = namedWidget(right_4, "widget_8");
    widget_8->setAttribute(Qt::WA_StyledBackground);
    // Same height as the search strip in the left column, so the two bottom strips line up.
    widget_8->setFixedHeight(48);
    auto *addRow = flatLayout<QHBoxLayout>(widget_8);
    addRow->addStretch();
    btnAddVideoCustomSettings = new QPushButton(widget_8);
    btnAddVideoCustomSettings->setObjectName(QStringLiteral("btnAddVideoCustomSettings"));
    btnAddVideoCustomSettings->setFixedHeight(28);
    btnAddVideoCustomSettings->setCursor(Qt::PointingHandCursor);
    addRow->addWidget(btnAddVideoCustomSettings);
    addRow->addStretch();
    // Goes through the returned rightLayout to land below the table; the other list pages have
    // nothing there.
    video.rightLayout->addWidget(widget_8);

    CategoryPage audio = addCategoryPage("stackedWidgetAudio", "left_2", "listAudio", "widget_4",
        "lineEditSearchAudio", "right_2", "tableAudioFormat");
    stackedWidgetAudio = audio.page;
    left_2 = audio.left;
    listAudio = audio.list;
    widget_4 = audio.searchStrip;
    lineEditSearchAudio = audio.search;
    right_2 = audio.right;
    tableAudioFormat = audio.table;

    CategoryPage device = addCategoryPage("stackedWidgetDevice", "left_6", "listDevice",
        "widget_11", "lineEditSearchDevice", "right_6", "tableDeviceFormat");
    stackedWidgetDevice = device.page;
    left_6 = device.left;
    listDevice = device.list;
    widget_11 = device.searchStrip;
    lineEditSearchDevice = device.search;
    right_6 = device.right;
    tableDeviceFormat = device.table;
    // Fits beside the left column: 560 - 160 leaves 400 px, less the 1 px margin for the line.
    tableDeviceFormat->setMinimumWidth(360);

    CategoryPage web = addCategoryPage("stackedWidgetWebVideo", "left_7", "listWebVideo",
        "widget_14", "lineEditSearchWebVideo", "right_7", "tableWebVideo");
    stackedWidgetWebVideo = web.page;
    left_7 = web.left;
    listWebVideo = web.list;
    widget_14 = web.searchStrip;
    lineEditSearchWebVideo = web.search;
    right_7 = web.right;
    tableWebVideo = web.table;
    tableWebVideo->setMinimumWidth(360);

    // The left columns and search strips are plain QWidgets as well, so they need the attribute
    // for their sheet rules, just as the right side does.
    for (QWidget *w : { left_4, left_2, left_6, left_7, widget_7, widget_4, widget_11, widget_14 })
        w->setAttribute(Qt::WA_StyledBackground);

    retranslateUi(dialog);
}

// Dereferences the buttons and search fields, so setupUi must have created them. Translations are
// looked up by context and English text together; changing either one here loses the existing
// translation and shows the English text.
void Ui_OutputFormatDialog::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("OutputFormatDialog", "Dialog"));
    btnRecent->setText(QCoreApplication::translate("OutputFormatDialog", "Recently"));
    btnVideo->setText(QCoreApplication::translate("OutputFormatDialog", "Video"));
    btnAudio->setText(QCoreApplication::translate("OutputFormatDialog", "Audio"));
    btnDevice->setText(QCoreApplication::translate("OutputFormatDialog", "Device"));
    btnWebVideo->setText(QCoreApplication::translate("OutputFormatDialog", "Web Video"));
    const QString search = QCoreApplication::translate("OutputFormatDialog", "Search");
    for (QLineEdit *field :
        { lineEditSearchVideo, lineEditSearchAudio, lineEditSearchDevice, lineEditSearchWebVideo })
        field->setPlaceholderText(search);
    btnAddVideoCustomSettings->setText(
        QCoreApplication::translate("OutputFormatDialog", "+ Add Custom Settings"));
}
