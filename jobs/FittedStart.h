#pragma once

#include "formats/AudioFit.h"

#include <QObject>
#include <QStringList>

#include <functional>

// Removes the files a builder wrote for an argument list that will never run.
void discardArguments(const QStringList &arguments);

// Calls then on context's thread once the learning the keys name has ended (see
// EncoderCapabilities::whenLearnt).
void whenFitsLearnt(const QStringList &keys, QObject *context, std::function<void()> then);

// Makes what a job runs and hands it to start without ever running a process on this thread for
// the audio fits make does: at once when all they need is learnt; otherwise once a worker thread
// has learnt it, on context's thread and never when context is gone by then, with whatever the
// ffmpeg answered (what it did not answer is built as requested). make then runs a second time,
// unless wanted says the job is no longer wanted; the first plan is given to discard.
template <typename Plan>
void startWhenFitted(QObject *context, std::function<Plan()> make,
    std::function<void(const Plan &)> start, std::function<void(const Plan &)> discard,
    std::function<bool()> wanted)
{
    QStringList missing;
    {
        FitScope scope(FitLearning::Later);
        const Plan plan = make();
        missing = scope.missing();
        if (missing.isEmpty()) {
            start(plan);
            return;
        }
        discard(plan);
    }
    whenFitsLearnt(missing, context, [make, start, wanted] {
        if (!wanted())
            return;
        FitScope scope(FitLearning::Known);
        start(make());
    });
}
