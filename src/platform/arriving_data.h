#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/assets/library.h"

namespace platform {

/// The game's data where most of it comes over the network, as in a browser. What the first screens need is in the
/// data folder from the start; the rest is fetched file by file on a thread of its own while she plays, in the order
/// of a list that the build writes, room by room as a new player meets them. A read of a file that has not come yet
/// puts it first and waits for it, as a page that is still being read is waited for.
class ArrivingData final : public engine::DataFiles {
 public:
  /// Brings one file of the list, named as in the manifest; nothing when it cannot be had. Called on the thread.
  using Fetch = std::function<std::optional<std::string>(const std::string& file)>;
  /// The name of the list in the data folder: one file a line.
  static constexpr std::string_view list_file = "later.txt";

  ArrivingData(std::string data_folder, Fetch fetch);
  ~ArrivingData() override;
  ArrivingData(const ArrivingData&) = delete;
  ArrivingData& operator=(const ArrivingData&) = delete;

  std::optional<std::string> bytes(std::string_view file) const override;

  struct Progress {
    int arrived = 0;  ///< also those that could not be had
    int missing = 0;  ///< those that could not be had
    int total = 0;
    double longest_wait_ms = 0;  ///< of any read that waited for its file
  };
  Progress progress() const;

 private:
  /// A file's turn, and what came of it: nothing yet, its bytes, or nothing at all.
  struct Arrival {
    bool done = false;
    std::optional<std::string> bytes;
  };

  void bring_all();
  std::string next_wanted();

  const std::string folder_;
  const Fetch fetch_;
  std::vector<std::string> order_;  ///< the list, as the build wrote it
  mutable std::mutex mutex_;
  mutable std::condition_variable arrived_;
  mutable std::map<std::string, Arrival, std::less<>> files_;
  mutable std::vector<std::string> asked_;  ///< waited for before their turn came, latest last
  std::size_t next_ = 0;
  int done_ = 0;
  int missing_ = 0;
  mutable double longest_wait_ms_ = 0;
  std::atomic<bool> stopping_ = false;
  std::thread bringing_;  ///< last, so that it starts when all else is ready
};

}  // namespace platform
