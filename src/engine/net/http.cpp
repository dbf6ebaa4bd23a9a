/*
 * Gives each request that has an address its own thread, which fills a call shared with the caller
 * and then marks it done. Finished threads are joined when a later request starts, the rest in a
 * wait or at exit.
 */
#include "engine/net/http.h"

#include <functional>
#include <mutex>
#include <thread>

#include "engine/platform/http_transport.h"

namespace cog {
namespace {

// Workers are joined before the process ends, so none outlives the transport library.
class Workers {
public:
    Workers() = default;
    ~Workers() { JoinAll(); }

    void Start(std::shared_ptr<HttpCall> call, std::function<void()> work) {
        const std::lock_guard lock(mutex_);
        std::erase_if(running_, [](Worker& worker) {
            // Only finished calls are joined here, so a new request never waits for a slow one.
            if (!worker.call->IsDone()) return false;
            worker.thread.join();
            return true;
        });
        running_.push_back({std::move(call), std::thread(std::move(work))});
    }

    void JoinAll() {
        std::vector<Worker> running;
        {
            const std::lock_guard lock(mutex_);
            // Taken out under the lock but joined outside it, so `Start` is not blocked meanwhile;
            // requests started after the swap are not waited for.
            running.swap(running_);
        }
        for (Worker& worker : running) worker.thread.join();
    }

private:
    struct Worker {
        std::shared_ptr<HttpCall> call;
        std::thread thread;
    };

    // Closed only after the destructor has joined every worker.
    HttpTransport transport_;
    std::mutex mutex_;
    std::vector<Worker> running_;
};

Workers& TheWorkers() {
    static Workers workers;
    return workers;
}

}  // namespace

std::shared_ptr<const HttpCall> Http::Send(HttpRequest request) {
    auto call = std::make_shared<HttpCall>();
    if (request.url.empty()) {
        call->response_.error = HttpResponse::kNoAddress;
        // No thread shares this call yet, so order does not matter.
        call->done_ = true;
        return call;
    }
    TheWorkers().Start(call, [call, request = std::move(request)] {
        call->response_ = HttpTransport::Perform(request);
        // Must follow the response: the release pairs with the acquire in `IsDone`, so whoever
        // reads true sees the whole answer.
        call->done_.store(true, std::memory_order_release);
    });
    return call;
}

void Http::WaitAll() { TheWorkers().JoinAll(); }

}  // namespace cog
