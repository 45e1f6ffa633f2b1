#pragma once

#include <QString>
#include <QStringList>

// Files that an argument builder wrote for the list it returned (a concat list, a still
// picture). The job that is given the list takes them over and removes them once its run has
// ended for good, so the temporary folder does not fill up while the program runs.
class TemporaryFiles
{
public:
    // Called by a builder for each file it wrote; any thread.
    static void add(const QString &path);
    // The files added so far that the list names, which are no longer held here.
    static QStringList takeFrom(const QStringList &arguments);
};
