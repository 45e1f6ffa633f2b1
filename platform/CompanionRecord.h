#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {

// Remembers the companion program a run started, in a small file, so the next run can end that
// very process if it outlived the run that started it. A process is only ever ended when its id,
// its start time and its executable all match the record: an id the system has since given to
// another process is left alone, and nothing is ever looked up by name.
class CompanionRecord
{
public:
    explicit CompanionRecord(const QString &recordFile);

    // Notes the process just started from executable.
    bool remember(qint64 pid, const QString &executable) const;

    // Ends the recorded process if it still runs (forcibly, as it is a leftover) and waits up to
    // timeoutMs for it to go. True when it was running and has ended; the record is removed
    // either way.
    bool endStale(int timeoutMs) const;

    // The start time the system gives the process (clock ticks since boot), 0 when it is gone.
    static quint64 startTime(qint64 pid);
    // The executable the process runs, empty when it is gone or not ours to read.
    static QString executable(qint64 pid);

private:
    QString m_file;
};

} // namespace platform
