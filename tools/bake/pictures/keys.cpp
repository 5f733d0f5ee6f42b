/*
 * Parses short key texts into values that can be asked for at any frame, and joins the results
 * into the placement of a joint. Steps splits the text and checks the frame order; Track builds on
 * Steps and turns the words into points that it blends. Both lookups use a binary search, so they
 * depend on the ascending frames that the Steps constructor enforces. Motion samples its tracks
 * into a Stance, and Stance::about makes a matrix of that.
 */
#include "pictures/keys.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "base/text.h"

namespace bake {

Steps::Steps(std::string_view keys) {
  const std::vector<std::string> words = split(keys);
  for (const std::string& word : words) {
    const size_t colon = word.find(':');
    if (colon == word.npos && words.size() > 1) throw Error("\"{}\" in \"{}\" is not frame:value", word, keys);
    // A lone word becomes a key at frame 0, which the lookups then give for any frame, before or
    // after it.
    const Key key = colon == word.npos ? Key{0, word} : Key{to_number(word.substr(0, colon)), word.substr(colon + 1)};
    // Equal frames pass, which makes a jump: with "0:0 5:10 5:20" a track nears 10 just before
    // frame 5 and is 20 at frame 5.
    if (!keys_.empty() && key.frame < keys_.back().frame) throw Error("the keys \"{}\" are out of order", keys);
    keys_.push_back(key);
  }
}

std::string_view Steps::at(double frame, int loop) const {
  if (keys_.empty()) return {};
  const auto next = std::ranges::upper_bound(keys_, frame, {}, &Key::frame);
  // Ahead of the first key a loop still shows the last word of the round before: "2:open 5:shut"
  // gives shut at frame 1.
  if (next == keys_.begin()) return loop > 0 ? keys_.back().word : keys_.front().word;
  return std::prev(next)->word;
}

Track::Track(std::string_view keys, bool linear) : linear_(linear) {
  const Steps steps(keys);
  for (const auto& [frame, word] : steps.keys()) {
    const std::vector<double> value = to_numbers(word);
    if (value.empty() || value.size() > 2) throw Error("\"{}\" is not one or two numbers", word);
    keys_.push_back({frame, {value.front(), value.back()}});
  }
}

Point Track::at(double frame, int loop, Point if_empty) const {
  if (keys_.empty()) return if_empty;
  const auto next = std::ranges::upper_bound(keys_, frame, {}, &Key::frame);
  const bool before = next == keys_.begin();
  const bool after = next == keys_.end();
  if (loop == 0 && (before || after)) return before ? keys_.front().value : keys_.back().value;

  // The missing neighbour is borrowed from the round before or after. With keys at 2 and 6, a loop
  // of 8 and frame 1, from lies at 6 - 8 = -2 and to at 2, so t is 3 / 4.
  const Key from = before ? Key{keys_.back().frame - loop, keys_.back().value} : *std::prev(next);
  const Key to = after ? Key{keys_.front().frame + loop, keys_.front().value} : *next;
  // Keys "0:0 8:5" in a loop of 8 put both ends at frame 8; returning here avoids a division by
  // zero.
  if (to.frame <= from.frame) return from.value;
  double t = std::clamp((frame - from.frame) / (to.frame - from.frame), 0.0, 1.0);
  // Eases in and out, with no speed at either key: 0.75 becomes 0.84375, while 0, 0.5 and 1 stay
  // as they are.
  if (!linear_) t = t * t * (3 - 2 * t);
  return {std::lerp(from.value.x, to.value.x, t), std::lerp(from.value.y, to.value.y, t)};
}

Track* Motion::track(std::string_view name) {
  if (name == "turn") return &turn;
  if (name == "move") return &move;
  if (name == "size") return &size;
  return name == "fade" ? &fade : nullptr;
}

Stance Motion::at(double frame, int loop) const {
  // Tracks without keys must leave the element alone, hence 0 for move and turn but 1 for size and
  // fade.
  return {move.at(frame, loop, {0, 0}), turn.at(frame, loop, {0, 0}).x, size.at(frame, loop, {1, 1}),
          std::clamp(fade.at(frame, loop, {1, 1}).x, 0.0, 1.0)};
}

Affine Stance::about(Point pivot) const {
  // The product applies from right to left: the pivot goes to the origin, then come size and turn,
  // then the way back with the move added.
  return Affine::move(pivot.x + move.x, pivot.y + move.y) * Affine::turn(turn) * Affine::size(size.x, size.y) *
         Affine::move(-pivot.x, -pivot.y);
}

bool lists_frame(std::string_view list, int frame) {
  return std::ranges::any_of(split(list, " ,\t\r\n"), [frame](const std::string& range) {
    const size_t dash = range.find('-');
    const int first = to_count(range.substr(0, dash));
    return first <= frame && frame <= (dash == range.npos ? first : to_count(range.substr(dash + 1)));
  });
}

Point parse_pivot(std::string_view text) {
  const std::vector<double> v = to_numbers(text);
  if (v.empty()) return {};
  if (v.size() != 2) throw Error("\"{}\" is not a pivot: x y", text);
  return {v[0], v[1]};
}

}  // namespace bake
