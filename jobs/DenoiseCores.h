#pragma once

#include <functional>

// The process-wide budget of denoising threads: never more frame loops at once than the machine
// has cores. Every run holds one core while its loop runs; a long voice recording may take more,
// its fair share of the cores among the runs that are going (the job queue runs at most three
// at once, so three rows share the cores).
class DenoiseCores
{
public:
    // The whole budget: the cores this process may run on (its affinity mask).
    static int total();

    // Takes one core, waiting while all are taken. stopped is asked now and then while waiting;
    // true gives up, and then false is returned. waiting, when given, is told once if no core
    // came at once, before the wait goes on.
    static bool acquireOne(
        const std::function<bool()> &stopped, const std::function<void()> &waiting = {});
    // Takes up to wanted more cores without waiting; returns how many it took.
    static int tryAcquire(int wanted);
    static void release(int cores);

    // A run begins or ends: the runs alive share the cores.
    static void runBegins();
    static void runEnds();
    // The cores one run may use when the runs alive share them fairly (at least one).
    static int fairShare();
};
