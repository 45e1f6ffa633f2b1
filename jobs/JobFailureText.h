#pragma once

#include <QString>

class AbstractJob;

// The last thing a failed job's tool said ("Invalid data found when processing input", "Could
// not move ..."), without the runner's and ffmpeg's own closing lines; empty when the log holds
// nothing else.
QString jobFailureText(const AbstractJob *job);

// Causes of the program's own, beside the system's error numbers: the source is gone, cannot be
// read as audio or video, or holds nothing to convert.
enum SourceFailureCause : int {
    SourceGone = -1,
    SourceUnreadable = -2,
    SourceEmpty = -3,
};

// Why a failed job failed, when it is a cause the user can set right: the system's error
// number (a full disk, missing rights, a read-only drive) or a SourceFailureCause; 0 for any
// other failure. Taken from the job's own steps after its run, or else from what ffmpeg said
// last.
int jobFailureCause(const AbstractJob *job);
// The cause a tool's error output names in its last words ("Error closing file /t/x.mp3: No
// space left on device"), as jobFailureCause reads a failed job's; 0 when it names none.
int toolFailureCause(const QString &errorOutput);
// The words ffmpeg would end its report of a system error number with, so that a failure of the
// program's own writes reads, and is read back (toolFailureCause), as a tool's; the system's own
// text for a number the table does not know.
QString systemErrorWords(int number);
// A write of the program's own that failed for the system's reason, told as a tool tells it
// ("writing /t/x.pcm failed: No space left on device"), so toolFailureCause reads the cause back.
QString writeFailureText(const QString &file, int number);
// Whether ffmpeg ended its run with nothing written because it could read nothing: a source
// that holds no samples, or a range past its end. Such a run succeeds.
bool jobReadNothing(const AbstractJob *job);
// The cause in the user's language; empty for 0.
QString failureCauseText(int cause);
