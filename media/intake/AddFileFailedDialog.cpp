/*
 * Shows refused paths in a list view, with a tip label summing up the cause. setFailedFiles
 * rebuilds the model, and addFailedFiles goes through it with the joined lists. Reasons are stored
 * by path, so they may arrive before or after the files; showReasons merges them into the rows
 * either way. exec first asks a seam shared by the whole class for a preset answer.
 */
#include "media/intake/AddFileFailedDialog.h"

#include "core/TextUtils.h"
#include "ui_AddFileFailedDialog.h"
#include "widgets/DialogSeam.h"

#include <QEvent>
#include <QKeyEvent>
#include <QSet>
#include <QStandardItemModel>

AddFileFailedDialog::AddFileFailedDialog(QWidget *parent)
    : FramelessDialog(parent)
    , m_ui(std::make_unique<Ui::AddFileFailedDialog>())
{
    m_ui->setupUi(this);
    // Without this a plain QWidget ignores the background of its style sheet.
    m_ui->widgetTitle->setAttribute(Qt::WA_StyledBackground, true);
    setDragArea(Qt::AllButtons);
    setEnterKeysIgnored(true);
    connect(m_ui->btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(m_ui->btnYes, &QPushButton::clicked, this, &QDialog::close);
    m_ui->btnClose->setStyleSheet(borderlessButtonStyleSheet());
}

AddFileFailedDialog::~AddFileFailedDialog() = default;

void AddFileFailedDialog::setTitle(const QString &title)
{
    m_ui->lblDialogTitle->setText(title);
}

void AddFileFailedDialog::setFailedFiles(
    const QStringList &unsupportedFiles, const QStringList &cantParseFiles)
{
    // With both lists filled the third text replaces the one just set; with both empty the label
    // keeps what it had.
    if (!unsupportedFiles.isEmpty())
        m_ui->lblTip->setText(tr("The format is not supported."));
    if (!cantParseFiles.isEmpty())
        m_ui->lblTip->setText(tr("Invalid file."));
    if (!unsupportedFiles.isEmpty() && !cantParseFiles.isEmpty())
        m_ui->lblTip->setText(tr("The format is not supported or the file is invalid."));

    auto *model = new QStandardItemModel(this);
    for (const QStringList *list : { &unsupportedFiles, &cantParseFiles }) {
        for (const QString &path : *list) {
            auto *item = new QStandardItem(path);
            item->setEditable(false);
            model->appendRow(item);
        }
    }
    // The view takes the new model before the old one is deleted, so it never holds a freed one.
    m_ui->listView->setModel(model);
    delete m_model;
    m_model = model;
    m_listed = (unsupportedFiles + cantParseFiles).join(QLatin1Char('\n'));
    m_unsupported = unsupportedFiles;
    m_cantParse = cantParseFiles;
    showReasons();
}

void AddFileFailedDialog::addFailedFiles(
    const QStringList &unsupportedFiles, const QStringList &cantParseFiles)
{
    // Unsupported a and unreadable b, joined by c and d, are listed as a, c, b, d.
    setFailedFiles(m_unsupported + unsupportedFiles, m_cantParse + cantParseFiles);
}

void AddFileFailedDialog::setFileReasons(const QHash<QString, QString> &reasons)
{
    // Reasons add up over calls; a later one for the same path replaces the earlier.
    for (auto it = reasons.cbegin(); it != reasons.cend(); ++it)
        m_reasons.insert(it.key(), it.value());
    showReasons();
}

void AddFileFailedDialog::showReasons()
{
    if (!m_model || m_reasons.isEmpty())
        return;
    QStringList listed;
    QSet<QString> distinct;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem *item = m_model->item(row);
        // The bare path is kept under Qt::UserRole because the visible text gains the reason. A
        // second run rebuilds "/a.avi: Too short" from "/a.avi" instead of appending the reason
        // again.
        const QString path = item->data(Qt::UserRole).isValid()
            ? item->data(Qt::UserRole).toString()
            : item->text();
        item->setData(path, Qt::UserRole);
        const QString reason = m_reasons.value(path);
        distinct.insert(reason);
        item->setText(reason.isEmpty() ? path : path + QStringLiteral(": ") + reason);
        listed << item->text();
    }
    m_listed = listed.join(QLatin1Char('\n'));
    // A row without a reason puts an empty string in the set, so one explained file out of two
    // gives size 2 and the tip stays.
    if (distinct.size() == 1 && !distinct.begin()->isEmpty())
        m_ui->lblTip->setText(*distinct.begin());
}

static DialogSeam &failedSeam()
{
    static DialogSeam seam;
    return seam;
}

void AddFileFailedDialog::setNextAnswer(int result)
{
    failedSeam().push(result);
}

QStringList AddFileFailedDialog::answeredTexts()
{
    return failedSeam().texts();
}

void AddFileFailedDialog::clearAnswers()
{
    failedSeam().clear();
}

int AddFileFailedDialog::exec()
{
    if (failedSeam().hasAnswer()) {
        // setResult only stores the code, so finished, accepted and rejected are not emitted on
        // this path.
        const int result = failedSeam().take(m_listed).result;
        setResult(result);
        return result;
    }
    return QDialog::exec();
}

void AddFileFailedDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        return;
    }
    QDialog::changeEvent(event);
}
