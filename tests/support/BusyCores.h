#pragma once

#include "platform/Cores.h"

#include <QtGlobal>

#include <atomic>
#include <thread>
#include <vector>

namespace testsupport {

// Keeps every core the test may run on busy at normal priority for as long as it lives, as a
// build or a video call keeps a user's machine: the program's threads, its tools and its web
// page then get only what such a machine leaves them. Costs a core-second a second per core, so
// a test keeps it only around the steps it watches.
//
// Busy threads would slow whatever test runs beside them too, so the cases that use them run
// alone, in a CTest entry of their own (lumtrel_busy_machine_tests), and skip in their
// program's ordinary run.
class BusyCores
{
public:
    // Whether this run is the one where the busy-machine cases run alone.
    static bool alone() { return qEnvironmentVariableIsSet("LUMTREL_BUSY_MACHINE"); }

    BusyCores()
    {
        const int cores = platform::usableCores();
        for (int i = 0; i < cores; ++i)
            m_threads.emplace_back([this] {
                unsigned long spins = 0;
                while (!m_stop.load(std::memory_order_relaxed))
                    ++spins;
                m_spins += spins;
            });
    }
    ~BusyCores()
    {
        m_stop = true;
        for (std::thread &thread : m_threads)
            thread.join();
    }
    BusyCores(const BusyCores &) = delete;
    BusyCores &operator=(const BusyCores &) = delete;

private:
    std::atomic_bool m_stop { false };
    // Keeps the loops from being optimised away.
    std::atomic<unsigned long> m_spins { 0 };
    std::vector<std::thread> m_threads;
};

} // namespace testsupport
