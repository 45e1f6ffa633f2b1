/*
 * Declares the holder of the chooser's widget pointers, which are null until setupUi has run on a
 * dialog. The dialog's widget tree owns what they point at, so nothing is deleted here and the
 * pointers must not be used once the dialog is gone. After that first call, retranslateUi may be
 * repeated to refresh the texts.
 */
#pragma once

class QDialog;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QVBoxLayout;
class QWidget;

// The chooser's widgets, built in code.
class Ui_OutputFormatDialog
{
public:
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

    QWidget *centerWidget = nullptr;
    QWidget *widget = nullptr; // tab bar
    QPushButton *btnRecent = nullptr;
    QPushButton *btnVideo = nullptr;
    QPushButton *btnAudio = nullptr;
    QPushButton *btnDevice = nullptr;
    QPushButton *btnWebVideo = nullptr;
    // Page order matches the tab buttons above, starting with Recently at index 0.
    QStackedWidget *stackedWidget = nullptr;

    QWidget *stackedWidgetRecently = nullptr;
    QTableWidget *tableRecently = nullptr;

    QWidget *stackedWidgetVideo = nullptr;
    QWidget *left_4 = nullptr;
    QListWidget *listVideo = nullptr;
    QWidget *widget_7 = nullptr;
    QLineEdit *lineEditSearchVideo = nullptr;
    QWidget *right_4 = nullptr;
    QTableWidget *tableVideoFormat = nullptr;
    // Strip under the video table that holds the custom settings button.
    QWidget *widget_8 = nullptr;
    QPushButton *btnAddVideoCustomSettings = nullptr;

    QWidget *stackedWidgetAudio = nullptr;
    QWidget *left_2 = nullptr;
    QListWidget *listAudio = nullptr;
    QWidget *widget_4 = nullptr;
    QLineEdit *lineEditSearchAudio = nullptr;
    QWidget *right_2 = nullptr;
    QTableWidget *tableAudioFormat = nullptr;

    QWidget *stackedWidgetDevice = nullptr;
    QWidget *left_6 = nullptr;
    QListWidget *listDevice = nullptr;
    QWidget *widget_11 = nullptr;
    QLineEdit *lineEditSearchDevice = nullptr;
    QWidget *right_6 = nullptr;
    QTableWidget *tableDeviceFormat = nullptr;

    QWidget *stackedWidgetWebVideo = nullptr;
    QWidget *left_7 = nullptr;
    QListWidget *listWebVideo = nullptr;
    QWidget *widget_14 = nullptr;
    QLineEdit *lineEditSearchWebVideo = nullptr;
    QWidget *right_7 = nullptr;
    QTableWidget *tableWebVideo = nullptr;

private:
    // Carries one finished page from addCategoryPage to setupUi, which copies the pointers out;
    // rightLayout stays available for adding rows below the table.
    struct CategoryPage
    {
        QWidget *page;
        QWidget *left;
        QListWidget *list;
        QWidget *searchStrip;
        QLineEdit *search;
        QWidget *right;
        QVBoxLayout *rightLayout;
        QTableWidget *table;
    };
    // The first argument is used unchanged as the page's full object name.
    CategoryPage addCategoryPage(const char *suffix, const char *left, const char *list,
        const char *strip, const char *search, const char *right, const char *table);
    QPushButton *addTabButton(QHBoxLayout *layout, const char *name);
};
