#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <csignal>

namespace testsupport {

// The desktop's opener, xdg-open, stood in for by a script first on PATH for as long as the
// object lives: it notes each path it is given (one a line) and then opens it, finds no program
// for it (exit code 3, as xdg-open says so) or stays up as an opener does that runs the program
// it started in front of it. PATH comes back when the object goes; an opener still up is ended.
class FakeOpener
{
public:
    enum Behaviour { Opens, FindsNothing, StaysUp };

    explicit FakeOpener(Behaviour behaviour = Opens)
    {
        m_savedPath = qgetenv("PATH");
        qputenv("PATH", m_dir.path().toUtf8() + ':' + m_savedPath);
        setBehaviour(behaviour);
    }
    ~FakeOpener()
    {
        qputenv("PATH", m_savedPath);
        for (const QByteArray &pid : read("pids").split('\n')) {
            if (!pid.trimmed().isEmpty())
                ::kill(pid.trimmed().toInt(), SIGKILL);
        }
    }

    void setBehaviour(Behaviour behaviour)
    {
        const QString ending = behaviour == Opens ? QStringLiteral("exit 0")
            : behaviour == FindsNothing
            ? QStringLiteral("exit 3")
            : QStringLiteral("echo $$ >> '%1/pids'\nexec sleep 60").arg(m_dir.path());
        QFile script(m_dir.filePath("xdg-open"));
        script.open(QIODevice::WriteOnly | QIODevice::Truncate);
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1/opened'\n%2\n")
                         .arg(m_dir.path(), ending)
                         .toUtf8());
        script.close();
        script.setPermissions(
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // The paths given to the opener, in order.
    QStringList opened() const
    {
        QStringList paths;
        for (const QByteArray &line : read("opened").split('\n')) {
            if (!line.isEmpty())
                paths << QString::fromUtf8(line);
        }
        return paths;
    }
    QList<QUrl> openedUrls() const
    {
        QList<QUrl> urls;
        for (const QString &path : opened())
            urls << QUrl::fromLocalFile(path);
        return urls;
    }
    // Openers that stay up and are up now.
    int staying() const
    {
        int up = 0;
        for (const QByteArray &pid : read("pids").split('\n')) {
            if (!pid.trimmed().isEmpty() && ::kill(pid.trimmed().toInt(), 0) == 0)
                ++up;
        }
        return up;
    }
    void forget() { QFile::remove(m_dir.filePath("opened")); }

private:
    QByteArray read(const char *name) const
    {
        QFile file(m_dir.filePath(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    QByteArray m_savedPath;
};

} // namespace testsupport
