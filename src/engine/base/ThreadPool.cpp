/*
 * Runs queued work on a few threads that share one Pool, whose mutex guards everything in it that
 * changes. Run queues work and starts a thread when too few are idle. Serve takes work in order
 * until it finds the queue empty during a Drain, which joins the threads and leaves the Pool ready
 * for use again.
 */
#include "engine/base/ThreadPool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Forever.h"
#include "engine/base/Log.h"

namespace vantor {
namespace {

struct Pool {
    void Serve() {
        std::unique_lock lock(mutex);
        while (true) {
            ++idle;
            wake.wait(lock, [&] { return !queue.empty() || isDraining; });
            --idle;
            if (queue.empty()) return;

            std::function<void()> work = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            Guarded("pool work", work);
            // Destroys what the work captured while the mutex is free, since a destructor that
            // calls Run would lock it again.
            work = nullptr;
            lock.lock();
        }
    }

    const size_t mostThreads = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> queue;
    std::vector<std::thread> threads;
    size_t idle = 0;
    bool isDraining = false;
};

}  // namespace

void ThreadPool::Run(std::function<void()> work) {
    auto& pool = Forever<Pool>();
    std::lock_guard lock(pool.mutex);
    pool.queue.push_back(std::move(work));
    // A thread that was notified but has not woken still counts as idle, so the check is against
    // the queue's length, not zero.
    if (pool.idle < pool.queue.size() && pool.threads.size() < pool.mostThreads) {
        pool.threads.emplace_back(&Pool::Serve, &pool);
    }
    pool.wake.notify_one();
}

void ThreadPool::Drain() {
    auto& pool = Forever<Pool>();
    std::unique_lock lock(pool.mutex);
    pool.isDraining = true;
    pool.wake.notify_all();
    // Work may queue more work, and with it start more threads.
    while (!pool.threads.empty()) {
        std::thread thread = std::move(pool.threads.back());
        pool.threads.pop_back();
        // A worker needs the mutex to finish, so holding it during the join would block both.
        lock.unlock();
        thread.join();
        lock.lock();
    }
    pool.isDraining = false;
}

}  // namespace vantor
