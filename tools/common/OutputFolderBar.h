#pragma once

#include <QObject>
#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

// A page's output-folder line: the field that names the output folder (and follows it when it
// changes), the button that chooses another and the one that opens it. The field takes the
// width the window gives the line; the rounded box around it shows the field's focus.
class OutputFolderBar : public QObject
{
public:
    struct Texts
    {
        QString changeFolder;
        QString openFolder;
    };

    // Set up on page, whose texts the tooltips are.
    OutputFolderBar(QWidget *page, QLineEdit *field, QPushButton *btnChangeFolder,
        QPushButton *btnOpenFolder, const Texts &texts);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showOutputFolder(const QString &folder);
    void showFieldFocusOnItsBox();
    void showChoiceFocusInTheRoundEnd(QPushButton *btnChangeFolder);
    void onBtnChangeFolderClicked();

    QWidget *m_page;
    QLineEdit *m_field;
};
