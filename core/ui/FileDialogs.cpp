#include "core/ui/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QList>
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
    return QFileDialog::getOpenFileNames(
        parent, caption, existingStartFolder(dir), filter, selectedFilter);
}

QString chooseOpenFile(
    QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (!answers().openFiles.isEmpty())
        return answers().openFiles.takeFirst().value(0);
    return QFileDialog::getOpenFileName(parent, caption, existingStartFolder(dir), filter);
}
