/*
 * Runs each fetch on its own thread and copies its result into the object the caller holds only in
 * `Deliver`. The worker never touches that shared object, so it needs no lock.
 */
#include "platform/services/web/download.h"

#include <chrono>
#include <future>
#include <list>

#include "platform/base/per_run.h"

namespace downloads {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::seconds QuickAnswer{1};

struct Job {
    std::shared_ptr<Download> download;
    std::future<Download> answer;
    Clock::time_point begun = Clock::now();
};

// Members go in reverse order after the destructor's body, so the stop is requested before
// `running` destroys its futures.
struct Jobs {
    // Each future then waits for its thread.
    ~Jobs() { stop.request_stop(); }

    std::stop_source stop;
    std::list<Job> running;
};

}  // namespace

DownloadPtr Begin(std::function<Download(std::stop_token)> fetch) {
    Jobs& jobs = PerRun<Jobs>();
    jobs.running.push_back({std::make_shared<Download>(),
                            std::async(std::launch::async, std::move(fetch), jobs.stop.get_token())});
    return jobs.running.back().download;
}

void Deliver() {
    PerRun<Jobs>().running.remove_if([](Job& job) {
        if (job.answer.wait_for(Clock::duration::zero()) != std::future_status::ready) return false;
        *job.download = job.answer.get();
        return true;
    });
}

void AwaitQuickAnswers() {
    // Counted from each job's own start, so the waits overlap rather than add up. The answers
    // still need `Deliver` to show.
    for (const Job& job : PerRun<Jobs>().running) job.answer.wait_until(job.begun + QuickAnswer);
}

}  // namespace downloads
