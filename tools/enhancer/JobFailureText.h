#pragma once

#include <QString>

class AbstractJob;

// The last thing a failed job's tool said ("Invalid data found when processing input", "Could
// not move ..."), without the runner's and ffmpeg's own closing lines; empty when the log holds
// nothing else.
QString jobFailureText(const AbstractJob *job);
