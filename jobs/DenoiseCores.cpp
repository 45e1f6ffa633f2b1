/*
 * Meters denoising threads with one semaphore shared by the process. A separate count of runs only
 * sizes their shares and reserves nothing. Cores taken must be released by the caller.
 */
#include "jobs/DenoiseCores.h"

#include "jobs/JobManager.h"
#include "platform/Cores.h"

#include <QSemaphore>
#include <QThread>
#include <QtGlobal>

#include <atomic>

namespace {

constexpr int WaitSliceMs = 50;

QSemaphore &cores()
{
    static QSemaphore semaphore(DenoiseCores::total());
    return semaphore;
}

std::atomic_int s_runs { 0 };

} // namespace

int DenoiseCores::total()
{
    return platform::usableCores();
}

bool DenoiseCores::acquireOne(
    const std::function<bool()> &stopped, const std::function<void()> &waiting)
{
    bool told = false;
    while (!cores().tryAcquire(1, WaitSliceMs)) {
        // Asked only after a slice times out, so a free core is taken even when already stopped.
        if (stopped && stopped())
            return false;
        if (!told && waiting)
            waiting();
        told = true;
    }
    return true;
}

int DenoiseCores::tryAcquire(int wanted)
{
    int taken = 0;
    // One by one, since a bulk request takes nothing when fewer are free.
    while (taken < wanted && cores().tryAcquire(1))
        ++taken;
    return taken;
}

void DenoiseCores::release(int count)
{
    if (count > 0)
        cores().release(count);
}

void DenoiseCores::runBegins()
{
    ++s_runs;
}

void DenoiseCores::runEnds()
{
    --s_runs;
}

int DenoiseCores::fairShare()
{
    // With 8 cores and 3 runs, each gets (8 + 2) / 3 = 3.
    const int sharing = qBound(1, s_runs.load(), JobManager::kMaxRunning);
    // Rounded up: the budget itself keeps the sum within the cores.
    return qMax(1, (total() + sharing - 1) / sharing);
}
