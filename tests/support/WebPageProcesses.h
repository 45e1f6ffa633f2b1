#pragma once

#include "ProcessTable.h"

#include <QCoreApplication>

namespace testsupport {

// The web engine's page processes that still run: those its helper processes (children of the
// test process) have forked. A page that has gone, and its process with it, can send nothing more.
inline QList<qint64> runningWebPageProcesses()
{
    QList<qint64> pages;
    for (qint64 helper : ProcessTable::ownChildren()) {
        // The system keeps the first 15 letters of a program's name.
        if (!QByteArrayLiteral("QtWebEngineProcess").startsWith(ProcessTable::commandName(helper)))
            continue;
        for (qint64 page : ProcessTable::childrenOf(helper))
            if (ProcessTable::isRunning(page))
                pages << page;
    }
    return pages;
}

} // namespace testsupport
