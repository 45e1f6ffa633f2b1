/*
 * Builds the content of the audio settings dialog by hand: a title bar, a grid of three labelled
 * lists, an apply-to-all row and the Cancel and OK buttons. setupUi creates the widgets from the
 * outside in, gives each an object name and ends with retranslateUi, which supplies the visible
 * texts. The style sheet finds the widgets by those object names, so a name and its rule must
 * change together. Nothing is connected here and the lists are left empty; whoever owns the form
 * fills them and reacts to the buttons.
 */
#include "formats/ui/AudioSettingDlgForm.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "widgets/CustomCombos.h"
#include "widgets/StdButton.h"

namespace {

// The # selectors match object names and CustomCombos matches the class. widget_3 lies over the
// bottom of widget_2, so it repeats the 8px bottom corners; without them its white background
// would square off the rounded card. The radius of 20px on the two buttons is half their height of
// 40, which gives fully round ends. The raw string keeps the backslash before the @ in the image
// paths, so it reaches the style sheet parser as an escape.
const char *const StyleSheet = R"(
#title {
    background: rgba(241, 244, 248, 1);
    border-top-left-radius: 8px; border-top-right-radius: 8px;
}
#label { color: rgba(92, 92, 92, 1); font-weight: 460; font-size: 14px; }
#close_btn { border: none; }
#widget_2 { background: white; border-bottom-left-radius: 8px; border-bottom-right-radius: 8px; }
#label_2, #label_4, #label_5 { font-weight: 400; font-size: 14px; color: rgba(92, 92, 92, 1); }
CustomCombos {
    background: rgba(241, 244, 248, 1); border: none; border-radius: 12px;
    font-size: 12px; color: #101417; padding-left: 12px;
}
CustomCombos:disabled { background: white; color: #C5C5C5; }
CustomCombos::drop-down { border: none; width: 24px; }
CustomCombos::down-arrow {
    image: url(:/image/audio_tool/arrow.png); width: 12px; height: 12px;
    top: 5px; right: 6px;
}
#com_sample_rate QAbstractItemView, #com_channels QAbstractItemView {
    background: white; border: 1px solid #DEE3EF; border-radius: 8px; font-size: 14px;
    margin-top: 5px; outline: none;
}
#com_sample_rate QAbstractItemView::item, #com_channels QAbstractItemView::item {
    min-height: 28px; padding: 0px 15px 0px 9px; color: #101417;
    border-bottom: 1px solid rgba(0, 0, 0, 0.05);
}
#com_sample_rate QAbstractItemView::item:selected,
#com_channels QAbstractItemView::item:selected { background: #F1F4F8; }
#check_apply_all { font-size: 14px; color: rgba(16, 20, 23, 1); spacing: 8px; }
#check_apply_all:disabled { color: rgba(16, 20, 23, 0.5); }
#check_apply_all::indicator { width: 16px; height: 16px; }
#check_apply_all::indicator:unchecked {
    image: url(:/image/checkbox_unchecked_16x16\@2x.png);
}
#check_apply_all::indicator:checked { image: url(:/image/checkbox_checked_16x16\@2x.png); }
#help { border: none; }
#widget_3 { background: white; border-bottom-left-radius: 8px; border-bottom-right-radius: 8px; }
#cancel_btn {
    background: white; border-radius: 20px; border: 1px solid rgba(197, 197, 197, 1);
    color: rgba(197, 197, 197, 1); font-weight: 460; font-size: 14px;
}
#ok_btn {
    background: #7419E3; color: white; border: none; border-radius: 20px;
    font-weight: 460; font-size: 14px;
}
#ok_btn:hover { background: rgba(116, 25, 227, 0.7); }
)";

// Creates a widget that its parent owns and sets the object name the style sheet selects by. A
// name that differs from the sheet's leaves the widget unstyled without any error.
template <typename T> T *named(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

void styleGridLabel(QLabel *label)
{
    label->setMaximumHeight(24);
}

// Minimum and maximum height are both 24, so the height is fixed, while 85 is only the least width
// and the combo may grow wider.
void sizeCombo(CustomCombos *combo)
{
    combo->setMinimumSize(85, 24);
    combo->setMaximumHeight(24);
}

} // namespace

// Needs a frame without a layout, because Qt refuses to install a second one on the same widget;
// so it runs once for each frame. Layouts and widgets are owned by their parents and go with the
// frame.
void Ui_audio_setting_dlgClass::setupUi(QWidget *frame)
{
    // The fixed height is shared out exactly: 282 less the title's 36 and the button row's 60
    // leaves 186 for the settings area. A taller row has to be paid for here.
    frame->setFixedSize(360, 282);
    frame->setStyleSheet(QLatin1String(StyleSheet));
    auto *outer = new QVBoxLayout(frame);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    title = named<QWidget>(frame, "title");
    // A plain widget paints its style sheet background only with this attribute. The title,
    // widget_2 and widget_3 have such a rule and get it; the other panels have none and show what
    // lies behind them.
    title->setAttribute(Qt::WA_StyledBackground);
    title->setMaximumHeight(36);
    title->setMinimumHeight(36);
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(16, 0, 8, 0);
    titleRow->setSpacing(0);
    label = named<QLabel>(title, "label");
    titleRow->addWidget(label);
    titleRow->addStretch();
    close_btn = named<QPushButton>(title, "close_btn");
    close_btn->setFixedSize(20, 20);
    close_btn->setIcon(QIcon(QStringLiteral(":/image/close.png")));
    close_btn->setIconSize(QSize(20, 20));
    titleRow->addWidget(close_btn);
    outer->addWidget(title);

    widget_2 = named<QWidget>(frame, "widget_2");
    widget_2->setAttribute(Qt::WA_StyledBackground);
    auto *body = new QVBoxLayout(widget_2);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);

    widget = named<QWidget>(widget_2, "widget");
    auto *settings = new QVBoxLayout(widget);
    settings->setSpacing(17);
    settings->setContentsMargins(24, 20, 20, 0);

    widget_4 = named<QWidget>(widget, "widget_4");
    // Three rows of 24 and two gaps of 16 make 104, so a fourth row would need a higher limit.
    // With the top margin of 20, the gap of 17 and the apply row of 20 this takes 161 of the 186
    // available, and the stretch below takes the rest.
    widget_4->setMaximumHeight(104);
    gridLayout = new QGridLayout(widget_4);
    gridLayout->setSpacing(16);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    label_2 = named<QLabel>(widget_4, "label_2");
    label_4 = named<QLabel>(widget_4, "label_4");
    label_5 = named<QLabel>(widget_4, "label_5");
    com_codex = named<CustomCombos>(widget_4, "com_codex");
    com_sample_rate = named<CustomCombos>(widget_4, "com_sample_rate");
    com_channels = named<CustomCombos>(widget_4, "com_channels");
    const QList<QPair<QLabel *, CustomCombos *>> rows { { label_2, com_codex },
        { label_4, com_sample_rate }, { label_5, com_channels } };
    // Row order is the order of the pairs, and each label must stay with its own list, since the
    // texts are set by label in retranslateUi. The expanding spacer in the third column takes the
    // spare width, which keeps label and list together on the left.
    for (int row = 0; row < rows.size(); ++row) {
        styleGridLabel(rows.at(row).first);
        sizeCombo(rows.at(row).second);
        gridLayout->addWidget(rows.at(row).first, row, 0);
        gridLayout->addWidget(rows.at(row).second, row, 1);
        gridLayout->addItem(
            new QSpacerItem(111, 21, QSizePolicy::Expanding, QSizePolicy::Minimum), row, 2);
    }
    settings->addWidget(widget_4);

    widget_5 = named<QWidget>(widget, "widget_5");
    widget_5->setFixedHeight(20);
    auto *applyRow = new QHBoxLayout(widget_5);
    applyRow->setSpacing(8);
    applyRow->setContentsMargins(0, 0, 0, 0);
    check_apply_all = named<QCheckBox>(widget_5, "check_apply_all");
    check_apply_all->setFixedHeight(16);
    applyRow->addWidget(check_apply_all);
    help = named<StdButton>(widget_5, "help");
    help->setFixedSize(16, 16);
    help->setIconSize(QSize(16, 16));
    applyRow->addWidget(help);
    applyRow->addStretch();
    settings->addWidget(widget_5);
    settings->addStretch();
    body->addWidget(widget);

    widget_3 = named<QWidget>(widget_2, "widget_3");
    widget_3->setAttribute(Qt::WA_StyledBackground);
    // The bottom margin of 20 leaves 40 of these 60 pixels, just the minimum height of the
    // buttons.
    widget_3->setFixedHeight(60);
    auto *buttons = new QHBoxLayout(widget_3);
    buttons->setSpacing(12);
    buttons->setContentsMargins(0, 0, 0, 20);
    buttons->addStretch();
    cancel_btn = named<QPushButton>(widget_3, "cancel_btn");
    cancel_btn->setMinimumSize(120, 40);
    cancel_btn->setCursor(Qt::PointingHandCursor);
    buttons->addWidget(cancel_btn);
    ok_btn = named<QPushButton>(widget_3, "ok_btn");
    ok_btn->setMinimumSize(120, 40);
    ok_btn->setCursor(Qt::PointingHandCursor);
    buttons->addWidget(ok_btn);
    buttons->addStretch();
    body->addWidget(widget_3);
    outer->addWidget(widget_2);

    // Comes last because it writes to labels and buttons that must exist by now.
    retranslateUi(frame);
}

// Can be called again after a language change, but not before setupUi, as the pointers are null
// until then. It touches only fixed texts, so what the lists hold and what is selected stay as
// they are.
void Ui_audio_setting_dlgClass::retranslateUi(QWidget * /*frame*/)
{
    label->setText(QCoreApplication::translate("audio_setting_dlgClass", "Audio Settings"));
    label_2->setText(QCoreApplication::translate("audio_setting_dlgClass", "Codec:"));
    label_4->setText(QCoreApplication::translate("audio_setting_dlgClass", "Sample Rate:"));
    label_5->setText(QCoreApplication::translate("audio_setting_dlgClass", "Audio Channels:"));
    check_apply_all->setText(
        QCoreApplication::translate("audio_setting_dlgClass", "Apply to entire list"));
    cancel_btn->setText(QCoreApplication::translate("audio_setting_dlgClass", "Cancel"));
    ok_btn->setText(QCoreApplication::translate("audio_setting_dlgClass", "OK"));
}
