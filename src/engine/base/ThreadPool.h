#pragma once

#include <functional>

namespace vantor {

/// A few threads for work that must not hold up a frame. Routines reach it through OnPool.
class ThreadPool {
public:
    /// Queues `work`; an exception that leaves it is logged. Any thread.
    static void Run(std::function<void()> work);

    /// Lets the queued work finish and ends the threads. A later Run starts new ones.
    static void Drain();
};

}  // namespace vantor
