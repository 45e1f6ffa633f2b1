#pragma once

#include "widgets/BaseDialog.h"

#include <memory>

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
    struct Form;
    void setupUi();
    void retranslateUi();

    std::unique_ptr<Form> m_form;
    QString m_filePath;
};
