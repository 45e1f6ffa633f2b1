#pragma once

#include "widgets/BaseDialog.h"

#include <QString>
#include <memory>

namespace Ui {
class AddToOtherMenu;
}

// The "Add to Another List" pop-up of a finished row: hands the row's file to the converter,
// compressor, trimmer or joiner through the main window, which brings that page forward.
class AddToOtherMenu : public BaseDialog
{
    Q_OBJECT

public:
    AddToOtherMenu(const QString &filePath, QWidget *parent = nullptr);
    ~AddToOtherMenu() override;

    // The joiner takes only video; without its entry the menu shrinks to three entries.
    void setAddToMergerVisible(bool visible);

public slots:
    void onAddToConverterClicked();
    void onAddToCompressorClicked();
    void onAddToTrimmerClicked();
    void onAddToMergerClicked();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    std::unique_ptr<Ui::AddToOtherMenu> m_ui;
    QString m_filePath;
};
