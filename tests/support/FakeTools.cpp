/*
 * Puts shell scripts on disk to run in a real tool's place. The ffmpeg variants look up the real
 * program on PATH and build a case over the joined arguments, handing some commands to it by exec.
 * They all end in the one writer, which swaps the finished script into place.
 */
#include "FakeTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace testsupport {

bool FakeTools::write(const QString &dir, const QString &relativeName, const QString &body)
{
    const QString path = dir + QLatin1Char('/') + relativeName;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Write to a new name and rename: a script that is still executing keeps its old inode.
    const QString staging = path + QLatin1String(".new");
    QFile file(staging);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (!body.startsWith(QLatin1String("#!")))
        file.write("#!/bin/sh\n");
    file.write(body.toUtf8());
    file.write("\n");
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // QFile::rename refuses to replace an existing file, so the old script has to go first.
    QFile::remove(path);
    return QFile::rename(staging, path);
}

bool FakeTools::writeFfmpegWithoutMp3(const QString &dir)
{
    const QString real = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (real.isEmpty())
        return false;
    return write(dir, QStringLiteral("ffmpeg"),
        QStringLiteral("case \"$*\" in\n"
                       "*encoder=libmp3lame*|*encoder=mp3*) echo \"Codec 'mp3' is not recognized "
                       "by FFmpeg.\"; exit 0;;\n"
                       "esac\n"
                       "exec '%1' \"$@\"")
            .arg(real));
}

bool FakeTools::writeFfmpeg(const QString &dir, const QString &body)
{
    const QString real = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (real.isEmpty())
        return false;
    // The body is joined on after arg(), so a %1 of its own reaches the script untouched.
    return write(dir, QStringLiteral("ffmpeg"),
        QStringLiteral("case \"$*\" in\n"
                       "*-layouts*|*-h\\ encoder=*|*anoisesrc=*) exec '%1' \"$@\";;\n"
                       "esac\n")
                .arg(real)
            + body);
}

bool FakeTools::writeBusyFfmpeg(const QString &dir)
{
    // With exec the sleep takes over the shell's process, so stopping the tool leaves no child
    // behind.
    return writeFfmpeg(dir, QStringLiteral("exec sleep 600"));
}

QString FakeTools::writeToLastArgument()
{
    // The empty loop leaves the last argument in last; ten zeros doubled nine times make 10 * 512
    // = 5120 bytes.
    return QStringLiteral("for last in \"$@\"; do :; done\n"
                          "p=0000000000; for i in 1 2 3 4 5 6 7 8 9; do p=$p$p; done\n"
                          "printf %s \"$p\" > \"$last\"\n");
}

QString FakeTools::waitForFile(const QString &path, int limitSeconds)
{
    // Each round sleeps 0.02 s, so 60 seconds become 3000 rounds.
    return QStringLiteral(
        "n=0; while [ ! -e '%1' ] && [ $n -lt %2 ]; do sleep 0.02; n=$((n+1)); done\n")
        .arg(path)
        .arg(limitSeconds * 50);
}

} // namespace testsupport
