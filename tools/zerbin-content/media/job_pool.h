#pragma once
// Runs independent build steps on up to N threads; the first failure is rethrown once all threads stopped.

#include <functional>
#include <vector>

namespace zc::media {

void runJobs(const std::vector<std::function<void()>>& jobs, int threads);

}  // namespace zc::media
