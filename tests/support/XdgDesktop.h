#pragma once

#include <QByteArray>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// A desktop that hands addresses and files to xdg-open, stood in for by two scripts in a folder
// of their own: xdg-open notes what it was given and by which parent process, xdg-mime answers
// "query default TYPE" from the associations a test sets. The folder lasts as long as the object,
// and Qt remembers the opener it found there for the rest of the process, so a test keeps one
// object for all its cases. While installed, that folder is the whole PATH and no handler is
// installed in the process for the common schemes.
class XdgDesktop
{
public:
    XdgDesktop()
    {
        const QString dir = m_dir.path();
        // clang-format off
        write("xdg-open", QStringLiteral(
            "#!/bin/sh\n"
            "echo \"$PPID $1\" >> '%1/opened'\n").arg(dir));
        m_xdgMime = QStringLiteral(
            "#!/bin/sh\n"
            "echo \"$*\" >> '%1/queried'\n"
            "[ \"$1 $2\" = \"query default\" ] || exit 1\n"
            "while IFS='=' read -r type program; do\n"
            "    [ \"$type\" = \"$3\" ] && echo \"$program\"\n"
            "done < '%1/defaults'\n"
            "exit 0\n").arg(dir);
        // clang-format on
        setXdgMimePresent(true);
        setDefaults({});
    }
    ~XdgDesktop() { uninstall(); }

    void install()
    {
        if (m_installed)
            return;
        m_savedPath = qgetenv("PATH");
        qputenv("PATH", m_dir.path().toUtf8());
        for (const char *scheme : { "http", "https", "mailto", "file" })
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        m_installed = true;
    }
    void uninstall()
    {
        if (!m_installed)
            return;
        qputenv("PATH", m_savedPath);
        m_installed = false;
    }

    // "type=program.desktop" lines; an empty list leaves every type without a program.
    void setDefaults(const QStringList &associations)
    {
        QFile file(m_dir.filePath("defaults"));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (const QString &line : associations)
            file.write(line.toUtf8() + '\n');
    }
    // Without xdg-mime the desktop has an opener and nothing to ask.
    void setXdgMimePresent(bool present)
    {
        if (present)
            write("xdg-mime", m_xdgMime);
        else
            QFile::remove(m_dir.filePath("xdg-mime"));
    }

    // One "parent-pid argument" line per run of xdg-open.
    QStringList opened() const { return lines("opened"); }
    // The arguments of each run of xdg-mime.
    QStringList queried() const { return lines("queried"); }
    void clearLogs()
    {
        QFile::remove(m_dir.filePath("opened"));
        QFile::remove(m_dir.filePath("queried"));
    }

private:
    void write(const QString &name, const QString &text)
    {
        QFile file(m_dir.filePath(name));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text.toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QStringList lines(const QString &name) const
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir m_dir;
    QString m_xdgMime;
    QByteArray m_savedPath;
    bool m_installed = false;
};

} // namespace testsupport
