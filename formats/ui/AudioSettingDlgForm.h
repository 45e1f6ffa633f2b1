/*
 * Gives the dialog direct access to its widgets. The pointers are null until setupUi has run, and
 * the widgets belong to the frame's object tree, so this class deletes nothing and its pointers
 * dangle once the frame is gone.
 */
#pragma once

class CustomCombos;
class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;
class StdButton;

// The audio settings dialog's widgets, built in code into the dialog's content frame.
class Ui_audio_setting_dlgClass
{
public:
    void setupUi(QWidget *frame);
    // Needs setupUi first; the frame argument is not used.
    void retranslateUi(QWidget *frame);

    QWidget *title = nullptr;
    QLabel *label = nullptr;
    QPushButton *close_btn = nullptr;
    QWidget *widget_2 = nullptr;
    QWidget *widget = nullptr;
    QWidget *widget_4 = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *label_5 = nullptr;
    CustomCombos *com_codex = nullptr;
    CustomCombos *com_sample_rate = nullptr;
    CustomCombos *com_channels = nullptr;
    QWidget *widget_5 = nullptr;
    QCheckBox *check_apply_all = nullptr;
    StdButton *help = nullptr;
    QWidget *widget_3 = nullptr;
    QPushButton *cancel_btn = nullptr;
    QPushButton *ok_btn = nullptr;
};
