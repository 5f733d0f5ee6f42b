/*
 * Fetches the files named in a list, a limited number at a time, and tells callers whether each is
 * here, coming or lost. The constructor starts the first fetches, and each final answer through
 * arrived() frees a place that fetch_more() fills. Asking for a file moves it to the front of the
 * queue.
 */
#include "platform/arriving_data.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/storage/files.h"

namespace platform {

using engine::Arrival;

ArrivingData::ArrivingData(std::string data_folder, Fetch fetch)
    : folder_(std::move(data_folder)), fetch_(std::move(fetch)) {
  // A list that cannot be read counts as empty: nothing is fetched, and arrival() answers `here`
  // for whatever is asked.
  std::istringstream list(engine::file_bytes(folder_ + "/" + std::string(list_file)).value_or(""));
  for (std::string file; std::getline(list, file);) {
    if (file.ends_with('\r')) file.pop_back();  // a list written on Windows ends its lines so
    // A name listed twice is taken once, which keeps the total in progress() right.
    if (!file.empty() && files_.try_emplace(file).second) order_.push_back(file);
  }
  fetch_more();
}

std::optional<std::string> ArrivingData::bytes(std::string_view file) const {
  if (arrival(file) != Arrival::here) return std::nullopt;
  return engine::file_bytes(folder_ + "/" + std::string(file));
}

Arrival ArrivingData::arrival(std::string_view file) const {
  const auto found = files_.find(file);
  // Files outside the list are not waited for; bytes() goes straight to the folder for them.
  if (found == files_.end()) return Arrival::here;
  File& wanted = found->second;
  if (wanted.arrival == Arrival::coming && !wanted.on_its_way) {
    // Erasing first moves a repeated wish to the end, where next_wanted() takes from: asking for
    // a, b, a leaves b, a, and a goes first. Nothing starts here; the wish counts when a place
    // falls free.
    std::erase(asked_, file);
    asked_.emplace_back(file);
  }
  if (wanted.arrival == Arrival::coming && !wanted.asked_at) wanted.asked_at = std::chrono::steady_clock::now();
  return wanted.arrival;
}

void ArrivingData::arrived(const std::string& file, bool came) {
  const auto found = files_.find(file);
  // An unknown file or a second answer is dropped, or on_their_way_ would be lowered twice for one
  // fetch.
  if (found == files_.end() || !found->second.on_its_way) return;
  File& answered = found->second;
  answered.on_its_way = false;
  --on_their_way_;
  // The first failure earns one more try, which keeps its place; the second makes the file lost.
  if (!came && !std::exchange(answered.asked_again, true)) {
    answered.on_its_way = true;
    ++on_their_way_;
    fetch_(file);
    return;
  }
  answered.arrival = came ? Arrival::here : Arrival::lost;
  // Lost files count as done too: with nine of ten here and one lost, progress() gives 10 arrived
  // and 1 missing.
  ++done_;
  if (!came) ++missing_;
  if (answered.asked_at) {
    const std::chrono::duration<double, std::milli> waited = std::chrono::steady_clock::now() - *answered.asked_at;
    longest_wait_ms_ = std::max(longest_wait_ms_, waited.count());
  }
  fetch_more();
}

ArrivingData::Progress ArrivingData::progress() const {
  const auto awaited = std::ranges::count_if(files_, [](const auto& entry) {
    return entry.second.arrival == Arrival::coming && entry.second.asked_at.has_value();
  });
  return {.arrived = done_,
          .missing = missing_,
          .awaited = static_cast<int>(awaited),
          .total = static_cast<int>(order_.size()),
          .longest_wait_ms = longest_wait_ms_};
}

void ArrivingData::fetch_more() {
  while (on_their_way_ < at_once) {
    const std::string file = next_wanted();
    if (file.empty()) return;
    // Marked before the call, because arrived() would drop an answer that came from within fetch_.
    files_.at(file).on_its_way = true;
    ++on_their_way_;
    fetch_(file);
  }
}

/// What was asked after comes first, the latest asked first; then the list in its order. Empty when nothing is left
/// to start.
std::string ArrivingData::next_wanted() {
  const auto waiting = [&](const std::string& file) {
    const File& state = files_.at(file);
    return state.arrival == Arrival::coming && !state.on_its_way;
  };
  while (!asked_.empty()) {
    std::string file = std::move(asked_.back());
    asked_.pop_back();
    // A wish may be out of date, its file having been started from the list meanwhile, so it is
    // checked again.
    if (waiting(file)) return file;
  }
  // next_ never goes back: what lies before it has been started already, and arrived() sees to
  // second tries itself.
  for (; next_ < order_.size(); ++next_)
    if (waiting(order_[next_])) return order_[next_++];
  return {};
}

}  // namespace platform
