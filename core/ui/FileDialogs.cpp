#include "core/ui/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QList>
#include <QListView>
#include <QMessageBox>

namespace {

struct Answers
{
    QList<QString> directories;
    QList<QStringList> openFiles;
    int suppressedWarnings = 0;
    QStringList warningTexts;
};

Answers &answers()
{
    static Answers a;
    return a;
}

// A dialog asked to open in a folder that does not exist opens in the one above it with the
// missing folder's name typed in as the file to choose; it opens in the home folder instead, with
// nothing typed.
QString existingStartFolder(const QString &dir)
{
    if (dir.isEmpty() || QFileInfo::exists(dir))
        return dir;
    return QDir::homePath();
}

// The dialog's list shows only the files its filter takes, and the names typed into its name box
// are matched against that list: several typed names are answered with those the list shows, and
// one the filter hides is dropped without a word, while typed alone it would be taken. Such a
// name is taken here too, so that the page names it when it refuses it.
class TypedNamesFileDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        auto *nameBox = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        auto *list = findChild<QListView *>(QStringLiteral("listView"));
        if (nameBox && list && list->selectionModel()) {
            // Names are typed between quotes, each quote opening or closing one.
            const int typed = nameBox->text().count(QLatin1Char('"')) / 2;
            // Without a selection the dialog answers with what the box names, all of it, and
            // checks that each exists as it does for one.
            if (typed > list->selectionModel()->selectedRows().size())
                list->selectionModel()->clearSelection();
        }
        QFileDialog::accept();
    }
};

} // namespace

namespace FileDialogs {

void setNextDirectory(const QString &dir)
{
    answers().directories.append(dir);
}

void setNextOpenFiles(const QStringList &files)
{
    answers().openFiles.append(files);
}

void setNextWarningSuppressed()
{
    ++answers().suppressedWarnings;
}

QStringList suppressedWarnings()
{
    return answers().warningTexts;
}

void clearAnswers()
{
    answers() = Answers();
}

} // namespace FileDialogs

bool warnIfNotWritable(const QString &path, QWidget *parent, const QString &title)
{
    if (path.isEmpty() || path.contains(QLatin1String("://")))
        return false;

    const QFileInfo info(path);
    const QString tested = info.isDir() ? info.absoluteFilePath() : info.dir().absolutePath();
    if (QFileInfo(tested).isWritable())
        return false;

    // A folder given with a trailing "/" is still named in the message.
    const QString name = QFileInfo(QDir::cleanPath(path)).fileName();
    const QString text = QObject::tr("Unable to write file %1\nPerhaps you do not have "
                                     "permission.\nTry again with a different folder.")
                             .arg(name);
    if (answers().suppressedWarnings > 0) {
        --answers().suppressedWarnings;
        answers().warningTexts.append(text);
        return true;
    }
    QMessageBox::warning(parent, title, text, QMessageBox::Ok, QMessageBox::NoButton);
    return true;
}

QString chooseDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    if (!answers().directories.isEmpty())
        return answers().directories.takeFirst();
    return QFileDialog::getExistingDirectory(
        parent, caption, existingStartFolder(dir), QFileDialog::ShowDirsOnly);
}

QStringList chooseOpenFiles(QWidget *parent, const QString &caption, const QString &dir,
    const QString &filter, QString *selectedFilter)
{
    if (!answers().openFiles.isEmpty())
        return answers().openFiles.takeFirst();
    TypedNamesFileDialog dialog(parent, caption, existingStartFolder(dir), filter);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    if (dialog.exec() != QDialog::Accepted)
        return QStringList();
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles();
}

QString chooseOpenFile(
    QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (!answers().openFiles.isEmpty())
        return answers().openFiles.takeFirst().value(0);
    return QFileDialog::getOpenFileName(parent, caption, existingStartFolder(dir), filter);
}
