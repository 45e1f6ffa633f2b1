#pragma once

#include "widgets/BaseDialog.h"

#include <memory>

namespace Ui {
class OpenFolderOrFileDialog;
}

// A notice after an export that offers to show the exported file in its folder or to open it.
class OpenFolderOrFileDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit OpenFolderOrFileDialog(const QString &filePath, QWidget *parent = nullptr);
    ~OpenFolderOrFileDialog() override;

    void setMessage(const QString &message);

public slots:
    void onBtnOpenFolderClicked();
    void onBtnOpenFileClicked();

private:
    std::unique_ptr<Ui::OpenFolderOrFileDialog> m_ui;
    QString m_filePath;
};
