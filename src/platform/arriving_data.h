#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/library.h"

namespace platform {

/// The game's data where most of it comes over the network, as in a browser. What the first screens need is in the
/// data folder from the start; the rest is fetched file by file while she plays, a few at a time, in the order of a
/// list that the build writes: room by room, as a new player meets them. Each file is put into the data folder as it
/// comes. Asking after one that has not come yet puts it first, and whoever asked tries again at a later frame, as a
/// room waits behind its curtain for its pictures; nothing ever waits for the network.
class ArrivingData final : public engine::DataFiles {
 public:
  /// Starts bringing one file of the list, named as in the manifest, into the data folder. The answer comes later,
  /// through arrived(), and never from within the call.
  using Fetch = std::function<void(const std::string& file)>;
  /// The name of the list in the data folder: one file a line.
  static constexpr std::string_view list_file = "later.txt";
  /// Fetches on their way at once: enough to keep the network busy, few enough that what is asked for soon starts.
  static constexpr int at_once = 3;

  ArrivingData(std::string data_folder, Fetch fetch);
  ArrivingData(const ArrivingData&) = delete;
  ArrivingData& operator=(const ArrivingData&) = delete;

  std::optional<std::string> bytes(std::string_view file) const override;
  engine::Arrival arrival(std::string_view file) const override;

  /// The answer to a fetch: the file is now in the data folder, or it could not be had. A file that does not come is
  /// asked for once more, as the network may have been away for a moment.
  void arrived(const std::string& file, bool came);

  struct Progress {
    int arrived = 0;  ///< also those that could not be had
    int missing = 0;  ///< those that could not be had
    int awaited = 0;  ///< those that the game has asked after and that have not come yet
    int total = 0;
    double longest_wait_ms = 0;  ///< from the first asking after a file to its arrival
  };
  Progress progress() const;

 private:
  struct File {
    engine::Arrival arrival = engine::Arrival::coming;
    bool on_its_way = false;
    bool asked_again = false;
    std::optional<std::chrono::steady_clock::time_point> asked_at;  ///< by the game, before it came
  };

  void fetch_more();
  std::string next_wanted();

  const std::string folder_;
  const Fetch fetch_;
  std::vector<std::string> order_;  ///< the list, as the build wrote it
  mutable std::map<std::string, File, std::less<>> files_;
  mutable std::vector<std::string> asked_;  ///< asked after before their turn came, latest last
  std::size_t next_ = 0;
  int on_their_way_ = 0;
  int done_ = 0;
  int missing_ = 0;
  double longest_wait_ms_ = 0;
};

}  // namespace platform
