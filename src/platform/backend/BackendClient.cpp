/*
 * Turns finds and saves into jobs that run in the order they were asked for, and brings their
 * replies back to the thread that polls. Each request shares a slot with the queue, which keeps
 * the job's future and a deadline beside it; Poll fills the slot when the reply is ready or the
 * time is up. A worker thread runs the jobs, except in lockstep, where Poll runs them itself
 * before it looks for replies. The mutex guards the job list alone.
 */
#include "platform/backend/BackendClient.h"

#include <fmt/core.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

#include "backend/Secrets.h"
#include "engine/core/Time.h"
#include "platform/Platform.h"
#include "platform/backend/EmbeddedTransport.h"
#include "platform/backend/HttpTransport.h"
#include "platform/backend/InstallationSecret.h"

namespace brisken {
namespace {

using backend::Reply;
using backend::Status;
using Clock = std::chrono::steady_clock;
using ReplySlot = std::shared_ptr<std::optional<Reply>>;

// The game's calendar and counted ids. Reading the calendar is safe because a script runs in lockstep.
backend::StoreOptions RepeatableStore() {
    // The count belongs to this store's generator and starts afresh with it: "record0000000001",
    // then "record0000000002".
    return {.clock = [] { return backend::Date{Time::UtcNow().Ticks()}; },
            .newId = [count = 0]() mutable { return fmt::format("record{:010}", ++count); }};
}

std::unique_ptr<BackendTransport> MakeTransport(const PlatformOptions& options) {
    // With no transport, the queue answers each job as offline.
    if (options.isOffline) return nullptr;
    if (!options.backendUrl.empty()) {
        return std::make_unique<HttpTransport>(options.backendUrl, options.settings.backendApplicationKey,
                                               BackendClient::TIMEOUT_SECONDS);
    }
    // Without a data folder, SQLite's name for an in-memory database keeps the store off the disk.
    const std::string path =
        options.dataFolder.empty() ? ":memory:" : options.dataFolder + "/" + BackendClient::STORE_FILE;
    return std::make_unique<EmbeddedTransport>(path, options.isScripted ? RepeatableStore() : backend::StoreOptions{});
}

}  // namespace

class BackendClient::Queue {
public:
    Queue(std::unique_ptr<BackendTransport> transport, Options options)
        : transport(std::move(transport)), options(std::move(options)) {
        // Started in the body, when the members that the worker uses have been built.
        if (!this->options.inLockstep) worker = std::jthread([this](std::stop_token stop) { Work(stop); });
    }

    ~Queue() {
        // The stop is requested before the abort, so that once the current job returns, the worker
        // ends and takes no other. Jobs still in the list are dropped. In lockstep no thread was
        // started, and the request does nothing.
        worker.request_stop();
        if (transport) transport->Abort();
    }

    void Find(backend::Query query, ReplySlot slot) {
        Add([this, query = std::move(query)] { return transport->Find(query); }, std::move(slot));
    }

    void Save(backend::Change change, ReplySlot slot) {
        Add([this, change = std::move(change)] { return transport->Save(change, Secret()); }, std::move(slot));
    }

    // In lockstep the jobs run first, so their futures are ready for the pass below. A request
    // leaves the list once its slot is filled; the rest are looked at again on the next call.
    void Poll() {
        while (options.inLockstep && !jobs.empty()) TakeJob()();
        std::erase_if(awaited, [this](Awaited& request) {
            // A wait of zero only looks, so a slow request does not hold up the frame. This test
            // comes first, so a reply that is ready counts even after its deadline.
            if (request.reply.wait_for(Clock::duration::zero()) == std::future_status::ready) {
                Deliver(request.reply.get(), *request.slot);
            } else if (Clock::now() >= request.deadline) {
                // Dropping the future does not wait for the job, as it comes from a packaged_task
                // and not from std::async. A reply that arrives later is discarded.
                Deliver({Status::Unreachable, "no answer in time"}, *request.slot);
            }
            return request.slot->has_value();
        });
    }

private:
    using Job = std::packaged_task<Reply()>;

    struct Awaited {
        std::future<Reply> reply;
        Clock::time_point deadline;
        ReplySlot slot;
    };

    void Add(std::function<Reply()> send, ReplySlot slot) {
        const auto timeout = std::chrono::duration<float>(options.timeoutSeconds);
        // The time runs from the asking, so waiting behind other jobs uses it up: with 10 s
        // allowed, a job held back that long by a slow one is never sent.
        const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(timeout);
        Job job([this, send = std::move(send), deadline] {
            // A save that has been reported as failed must not set out afterwards.
            const bool isGivenUp = !options.inLockstep && Clock::now() >= deadline;
            if (isGivenUp) return Reply{Status::Unreachable, "no answer in time"};
            return transport ? backend::Answer(send) : Reply{Status::Unreachable, "the game is offline"};
        });
        // The future must be taken before the job is moved away. This list needs no lock, since
        // the worker does not touch it.
        awaited.push_back({job.get_future(), deadline, std::move(slot)});
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(job));
        jobAdded.notify_one();
    }

    // The list must not be empty. The worker calls this with the mutex held; Poll calls it
    // without, because in lockstep no other thread takes jobs.
    Job TakeJob() {
        Job job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }

    void Work(std::stop_token stop) {
        std::unique_lock lock(mutex);
        // On a stop, the wait still returns true if jobs are left, hence the second test.
        while (jobAdded.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
            Job job = TakeJob();
            // The lock is released while the job runs, or Add would block the game for the length
            // of a request.
            lock.unlock();
            job();
            lock.lock();
        }
    }

    const std::string& Secret() {
        // Fetched by the first save that runs and kept for later ones. Without a data folder, a
        // fresh secret is made that lasts only as long as this queue.
        if (secret.empty()) {
            secret = options.dataFolder.empty() ? backend::SecureCode(backend::INSTALLATION_SECRET_LENGTH)
                                                : LoadInstallationSecret(options.dataFolder + "/" + SECRET_FILE);
        }
        return secret;
    }

    // The game only says that a request failed, so this is where a wrong key or a damaged store comes to light.
    void Deliver(Reply reply, std::optional<Reply>& slot) {
        // A reason is printed again only after a different one: failures A, A, B, A print A, B, A.
        // A success in between does not reset this.
        if (!reply.IsOk() && reply.reason != lastReason) {
            fmt::print(stderr, "brisken: backend: {}\n", reply.reason);
            lastReason = reply.reason;
        }
        slot = std::move(reply);
    }

    const std::unique_ptr<BackendTransport> transport;
    const Options options;
    std::string secret;  // touched only by jobs

    // The main thread's.
    std::vector<Awaited> awaited;
    std::string lastReason;

    std::mutex mutex;
    std::condition_variable_any jobAdded;
    std::deque<Job> jobs;
    std::jthread worker;  // last, so that it ends before anything it uses
};

BackendClient::BackendClient(const PlatformOptions& options)
    : BackendClient(MakeTransport(options), {.dataFolder = options.dataFolder, .inLockstep = options.isScripted}) {}

BackendClient::BackendClient(std::unique_ptr<BackendTransport> transport, Options options)
    : queue(std::make_unique<Queue>(std::move(transport), std::move(options))) {}

BackendClient::~BackendClient() = default;

FindRequest BackendClient::Find(const backend::Query& query) {
    FindRequest request;
    request.firstSave.className = query.className;
    for (const backend::Condition& condition : query.conditions) {
        // Only a string in the first value counts, and of several such conditions the last wins.
        if (condition.key != "takeoverId" || condition.values.empty()) continue;
        if (const auto* code = std::get_if<std::string>(&condition.values[0])) request.firstSave.takeoverCode = *code;
    }
    queue->Find(query, request.reply);
    return request;
}

SaveRequest BackendClient::Save(BackendObject& object) {
    SaveRequest request;
    request.object = &object;
    // The id is set here so that the change handed to the queue names the object it belongs to.
    object.unsaved.objectId = object.ObjectId();
    queue->Save(object.unsaved, request.reply);
    // The queue has its own copy by now, so this does not alter what is sent. It keeps an
    // increment of 5 from going out twice when the object is saved again before the answer.
    object.unsaved.increment.clear();
    return request;
}

void BackendClient::Poll() {
    queue->Poll();
}

}  // namespace brisken
