/*
 * Passes addresses and paths to the platform layer and turns a refusal into a warning in the log
 * and a message to the user. Web and mail addresses are answered at once by the return value of
 * platform::openUrl(). Files and folders are answered later through a callback from toldOver(),
 * with contextOf() supplying the object the answer is tied to. The message texts are built by
 * separate functions, which the openers share.
 */
#include "widgets/DesktopOpen.h"

#include "platform/DesktopServices.h"
#include "widgets/DialogText.h"
#include "widgets/MessageDialog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace DesktopOpen {

namespace {

const char *const kContext = "DesktopOpen";

} // namespace

QString noBrowserText(const QUrl &url)
{
    // The address is filled in after the lookup, since the translation is found by the text that
    // still holds %1.
    return QCoreApplication::translate(
        kContext, "No web browser could be opened. Please open this address in your browser: %1")
        .arg(url.toDisplayString());
}

QString noMailProgramText(const QUrl &mailto)
{
    return QCoreApplication::translate(
        kContext, "No mail program could be opened. Please write to %1 from your mail account.")
        .arg(mailto.path());
}

QString noPlayerText(const QString &path)
{
    // The blanks in the path become no-break spaces, so a wrapped message does not split a name at
    // a blank.
    return QCoreApplication::translate(
        kContext, "No program could be found to open this file. You can find it at: %1")
        .arg(DialogText::pathAsOneWord(QDir::toNativeSeparators(path)));
}

QString noFileManagerText(const QString &folder)
{
    return QCoreApplication::translate(
        kContext, "No program could be found to open this folder. You can find it at: %1")
        .arg(DialogText::pathAsOneWord(QDir::toNativeSeparators(folder)));
}

void openWebPage(const QUrl &url, QWidget *parent)
{
    if (platform::openUrl(url))
        return;
    qWarning() << "no browser took" << url.toDisplayString();
    MessageDialog::showMessage(noBrowserText(url), parent);
}

void openMail(const QUrl &mailto, QWidget *parent)
{
    if (platform::openUrl(mailto))
        return;
    qWarning() << "no mail program took" << mailto.path();
    MessageDialog::showMessage(noMailProgramText(mailto), parent);
}

namespace {

// The message goes over parent while it lives; it never waits for the opener.
platform::OpenDone toldOver(QWidget *parent, const QString &path, const QString &message)
{
    const QPointer<QWidget> over(parent);
    // Everything is captured by value because the callback can run after the opener has returned.
    // The QPointer turns null if the parent is destroyed meanwhile, so no dangling widget is
    // passed on.
    return [over, path, message](bool opened) {
        if (opened)
            return;
        qWarning() << "no program took" << path;
        MessageDialog::showMessage(message, over);
    };
}

// Without a parent the answer comes on the application object.
QObject *contextOf(QWidget *parent)
{
    // The cast gives both branches a common type, as QWidget and QCoreApplication pointers do not
    // convert to each other.
    return parent ? static_cast<QObject *>(parent) : QCoreApplication::instance();
}

} // namespace

void openFile(const QString &path, QWidget *parent)
{
    platform::openLocalPath(path, contextOf(parent), toldOver(parent, path, noPlayerText(path)));
}

void openFolder(const QString &path, QWidget *parent)
{
    // The same opener, which hands a folder to the file manager.
    platform::openLocalPath(
        path, contextOf(parent), toldOver(parent, path, noFileManagerText(path)));
}

void showFile(const QString &path, QWidget *parent)
{
    // What could not be opened is the file's folder.
    const QFileInfo file(path);
    // The log names the file and the message its folder: for /music/a.mp3 the user is told /music.
    // Absolute paths keep a relative argument from yielding a folder such as "." in the message.
    platform::showInFileManager(file.absoluteFilePath(), contextOf(parent),
        toldOver(parent, file.absoluteFilePath(), noFileManagerText(file.absolutePath())));
}

} // namespace DesktopOpen
