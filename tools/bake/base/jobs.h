#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bake {

/// Independent pieces of work, run on all cores. One that fails does not stop the others.
class Jobs {
 public:
  void add(std::function<void()> job) { jobs_.push_back(std::move(job)); }

  /// Runs everything added so far and returns what went wrong, each fault once.
  [[nodiscard]] std::vector<std::string> run();

  /// Likewise, but throws all the faults as one.
  void run_or_throw();

 private:
  std::vector<std::function<void()>> jobs_;
};

}  // namespace bake
