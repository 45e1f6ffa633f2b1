#pragma once

#include <QString>

class AbstractJob;

// The last thing a failed job's tool said ("Invalid data found when processing input", "Could
// not move ..."), without the runner's and ffmpeg's own closing lines; empty when the log holds
// nothing else.
QString jobFailureText(const AbstractJob *job);

// Why a failed job failed, as the system's error number, when it is a cause the user can set
// right (a full disk, missing rights, a read-only drive); 0 for any other failure. Taken from
// the job's own move into place, or else from what ffmpeg said last.
int jobFailureCause(const AbstractJob *job);
// The cause in the user's language; empty for 0.
QString failureCauseText(int cause);
