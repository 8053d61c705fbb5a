/*
 * The calling thread and its helpers draw job indices from one atomic counter until the jobs run
 * out or one throws.
 */
#include "media/job_pool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace zc::media {

void runJobs(const std::vector<std::function<void()>>& jobs, int threads) {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr error;
    std::mutex errorMutex;
    const auto work = [&] {
        for (;;) {
            const std::size_t i = next++;
            // A failure stops new jobs from starting; those already running finish first.
            if (i >= jobs.size() || failed) return;
            try {
                jobs[i]();
            } catch (...) {
                std::lock_guard<std::mutex> lock(errorMutex);
                if (!error) error = std::current_exception();
                failed = true;
            }
        }
    };
    // The caller is one of the workers, so 4 threads and 2 jobs start one helper; zero or negative
    // `threads` counts as 1.
    const std::size_t count = std::min<std::size_t>(jobs.size(), static_cast<std::size_t>(std::max(1, threads)));
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < count; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    if (error) std::rethrow_exception(error);
}

}  // namespace zc::media
