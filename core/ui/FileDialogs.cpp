#include "core/ui/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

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
    QMessageBox::warning(parent, title,
        QObject::tr("Unable to write file %1\nPerhaps you do not have "
                    "permission.\nTry again with a different folder.")
            .arg(name),
        QMessageBox::Ok, QMessageBox::NoButton);
    return true;
}

QString chooseDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir, QFileDialog::ShowDirsOnly);
}

QStringList chooseOpenFiles(QWidget *parent, const QString &caption, const QString &dir,
    const QString &filter, QString *selectedFilter)
{
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter, selectedFilter);
}
