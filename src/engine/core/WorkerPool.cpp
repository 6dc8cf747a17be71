/*
 * Hands out job numbers from a countdown guarded by one mutex. Run sets the counters and wakes the
 * workers; they and the caller then drain the countdown through TakeJobs, which unlocks around
 * each job.
 */
#include "engine/core/WorkerPool.h"

#include <algorithm>

namespace brisken {

WorkerPool::WorkerPool(int mostThreads) {
    const int threads = std::min(mostThreads, static_cast<int>(std::thread::hardware_concurrency()));
    // Starts at 1 for the calling thread. If the core count is unknown it reads 0, and the caller
    // does everything.
    for (int i = 1; i < threads; ++i) {
        workers.emplace_back([this] {
            std::unique_lock lock(mutex);
            while (!isClosing) {
                posted.wait(lock, [this] { return untaken > 0 || isClosing; });
                TakeJobs(lock);
            }
        });
    }
}

WorkerPool::~WorkerPool() {
    const std::lock_guard lock(mutex);
    isClosing = true;
    posted.notify_all();
}

void WorkerPool::Run(int count, const std::function<void(int)>& job, const std::function<void()>& alongside) {
    std::unique_lock lock(mutex);
    currentJob = &job;
    untaken = unfinished = count;
    lock.unlock();
    posted.notify_all();
    if (alongside) alongside();
    lock.lock();
    TakeJobs(lock);
    // Workers may still be using `job`, which belongs to Run's caller.
    finished.wait(lock, [this] { return unfinished == 0; });
}

void WorkerPool::TakeJobs(std::unique_lock<std::mutex>& lock) {
    while (untaken > 0) {
        const int number = --untaken;
        lock.unlock();
        (*currentJob)(number);
        lock.lock();
        if (--unfinished == 0) finished.notify_one();
    }
}

}  // namespace brisken
