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

    // Calls the job with every number below `count`, from the highest down, and returns when all calls have. The
    // calling thread runs `alongside` first, if given, and then takes the jobs left. Neither must throw.
    void Run(int count, const std::function<void(int)>& job, const std::function<void()>& alongside = {});
    // Counting the calling thread.
    int Threads() const { return static_cast<int>(workers.size()) + 1; }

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
