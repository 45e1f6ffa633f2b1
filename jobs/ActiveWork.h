#pragma once

#include <QList>

// Everything the program is working on that quitting would cut off: the job queue's waiting
// and running jobs, and the steps that run beside the queue (a denoising thread, a levelling
// pass), which register themselves here for as long as they exist. Used from the GUI thread.
class ActiveWork
{
public:
    // A piece of work outside the job queue. It is listed from construction to destruction.
    class Step
    {
    public:
        Step();
        virtual ~Step();
        Step(const Step &) = delete;
        Step &operator=(const Step &) = delete;

        virtual bool isWorking() const = 0;
        // Asks the work to end without a result; it may take a moment to do so.
        virtual void stopWork() = 0;
        // Waits at most ms for the work to have ended after stopWork(); true when it has.
        virtual bool waitStopped(int ms) = 0;
    };

    // How long stopAll() waits, in all, for the steps to end.
    static constexpr int kStopWaitMs = 5000;

    // Whether anything is queued or at work.
    static bool any();
    // Stops every step and every job of the queue; the steps have ended (or the wait has run
    // out) when it returns.
    static void stopAll();

private:
    static QList<Step *> &steps();
};
