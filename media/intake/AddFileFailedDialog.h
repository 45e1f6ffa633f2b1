#pragma once

#include "widgets/FramelessDialog.h"

#include <QHash>

#include <QPoint>
#include <QStringList>

#include <memory>

class QStandardItemModel;

namespace Ui {
class AddFileFailedDialog;
}

// Tells which of the files just added could not be taken, and why, after a parse worker has
// finished. Frameless and translucent: only the rounded white card shows, dragged by any point.
class AddFileFailedDialog : public FramelessDialog
{
    Q_OBJECT

public:
    explicit AddFileFailedDialog(QWidget *parent = nullptr);
    ~AddFileFailedDialog() override;

    void setTitle(const QString &title);
    // Unsupported paths are listed first, then the unreadable ones, each in the order given.
    void setFailedFiles(const QStringList &unsupportedFiles, const QStringList &cantParseFiles);
    // Adds to the files listed, each kind after those of its kind already listed.
    void addFailedFiles(const QStringList &unsupportedFiles, const QStringList &cantParseFiles);
    // Says why some of the listed files were refused (path to sentence): beside each such path,
    // and as the dialog's tip when every refused file has the same reason.
    void setFileReasons(const QHash<QString, QString> &reasons);

    // Tests: the next exec() returns result without showing the dialog; what it would have
    // listed (one path a line) is recorded.
    static void setNextAnswer(int result = QDialog::Accepted);
    static QStringList answeredTexts();
    static void clearAnswers();

    int exec() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void showReasons();

    std::unique_ptr<Ui::AddFileFailedDialog> m_ui;
    QStandardItemModel *m_model = nullptr;
    QString m_listed;
    QStringList m_unsupported;
    QStringList m_cantParse;
    QHash<QString, QString> m_reasons;
};
