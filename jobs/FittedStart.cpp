/*
 * Deletes the files behind an argument list that will not run, and leaves the waiting for learnt
 * fits to EncoderCapabilities.
 */
#include "jobs/FittedStart.h"

#include "formats/EncoderCapabilities.h"
#include "jobs/TemporaryFiles.h"

#include <QFile>

void discardArguments(const QStringList &arguments)
{
    for (const QString &path : TemporaryFiles::takeFrom(arguments))
        QFile::remove(path);
}

void whenFitsLearnt(const QStringList &keys, QObject *context, std::function<void()> then)
{
    EncoderCapabilities::instance()->whenLearnt(keys, context, std::move(then));
}
