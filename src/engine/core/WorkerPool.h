#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace brisken {

// Shares out jobs that do not depend on each other among the processor's cores.
class WorkerPool {
public:
    // The calling thread counts as one of them.
    explicit WorkerPool(int mostThreads);
    ~WorkerPool();

    // Calls the job with every number below `count` and returns when all calls have. The job must not throw.
    void Run(int count, const std::function<void(int)>& job);

private:
    void TakeJobs(std::unique_lock<std::mutex>& lock);

    std::mutex mutex;
    std::condition_variable posted, finished;
    const std::function<void(int)>* currentJob = nullptr;
    int untaken = 0, unfinished = 0;
    bool isClosing = false;
    std::vector<std::jthread> workers;  // last, so that they end before the rest goes
};

}  // namespace brisken
