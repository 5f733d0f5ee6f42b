#include "platform/arriving_data.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/storage/files.h"

namespace platform {

ArrivingData::ArrivingData(std::string data_folder, Fetch fetch)
    : folder_(std::move(data_folder)), fetch_(std::move(fetch)) {
  std::istringstream list(engine::file_bytes(folder_ + "/" + std::string(list_file)).value_or(""));
  for (std::string file; std::getline(list, file);)
    if (!file.empty() && files_.try_emplace(file).second) order_.push_back(file);
  bringing_ = std::thread([this] { bring_all(); });
}

ArrivingData::~ArrivingData() {
  stopping_ = true;
  bringing_.join();
}

std::optional<std::string> ArrivingData::bytes(std::string_view file) const {
  std::unique_lock lock(mutex_);
  const auto found = files_.find(file);
  if (found == files_.end()) {
    lock.unlock();
    return engine::file_bytes(folder_ + "/" + std::string(file));
  }
  if (!found->second.done) {
    const auto asked_at = std::chrono::steady_clock::now();
    asked_.emplace_back(file);
    arrived_.wait(lock, [&] { return found->second.done; });
    const std::chrono::duration<double, std::milli> waited = std::chrono::steady_clock::now() - asked_at;
    longest_wait_ms_ = std::max(longest_wait_ms_, waited.count());
  }
  return found->second.bytes;
}

ArrivingData::Progress ArrivingData::progress() const {
  const std::lock_guard lock(mutex_);
  return {.arrived = done_,
          .missing = missing_,
          .total = static_cast<int>(order_.size()),
          .longest_wait_ms = longest_wait_ms_};
}

void ArrivingData::bring_all() {
  for (;;) {
    const std::string file = next_wanted();
    if (file.empty() || stopping_) return;
    // A file that does not come is asked for once more, as the network may have been away for a moment.
    std::optional<std::string> bytes = fetch_(file);
    if (!bytes && !stopping_) bytes = fetch_(file);
    {
      const std::lock_guard lock(mutex_);
      if (!bytes) ++missing_;
      files_.at(file) = {.done = true, .bytes = std::move(bytes)};
      ++done_;
    }
    arrived_.notify_all();
  }
}

/// What was waited for comes first, the latest asked first; then the list in its order. Empty when all has come.
std::string ArrivingData::next_wanted() {
  const std::lock_guard lock(mutex_);
  while (!asked_.empty()) {
    std::string file = std::move(asked_.back());
    asked_.pop_back();
    if (!files_.at(file).done) return file;
  }
  for (; next_ < order_.size(); ++next_)
    if (!files_.at(order_[next_]).done) return order_[next_++];
  return {};
}

}  // namespace platform
