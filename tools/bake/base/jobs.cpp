/*
 * Runs queued jobs on several threads that draw from one shared index, and gathers their faults in
 * a sorted set.
 */
#include "base/jobs.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "base/error.h"
#include "base/text.h"

namespace bake {

std::vector<std::string> Jobs::run() {
  // Emptying the queue first means a second run does not repeat these jobs.
  auto jobs = std::exchange(jobs_, {});
  std::atomic<size_t> next = 0;
  std::mutex guard;
  std::set<std::string> faults;
  const auto work = [&] {
    for (size_t index = next++; index < jobs.size(); index = next++) {
      try {
        std::exchange(jobs[index], nullptr)();  // What a job holds is freed when it is done.
      } catch (const std::exception& fault) {
        const std::scoped_lock lock(guard);
        faults.insert(fault.what());
      }
    }
  };
  // The core count may be reported as 0, yet one worker is needed.
  const size_t cores = std::max(1U, std::thread::hardware_concurrency());
  std::vector<std::jthread> workers;
  while (workers.size() < std::min(cores, jobs.size())) workers.emplace_back(work);
  // Destroying the threads joins them, so the faults are complete before they are read.
  workers.clear();
  return {faults.begin(), faults.end()};
}

void Jobs::run_or_throw() {
  if (const auto faults = run(); !faults.empty()) throw Error("{}", join(faults, "\n"));
}

}  // namespace bake
