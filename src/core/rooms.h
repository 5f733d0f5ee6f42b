#pragma once

#include <initializer_list>
#include <optional>

namespace pemma {

/// A room, whatever the layout. The values are the numbers of the 16:9 set, which reach the save file.
enum class Room {
  boot = 0,
  init = 1,
  info = 2,  ///< the owner's logo
  logo = 3,  ///< the title and home screen
  loading = 4,
  spare = 5,
  intro = 6,
  worldmap = 7,
  park = 8,
  shop = 9,
  living = 10,
  tv = 11,
  kitchen = 12,
  sink = 13,
  fridge = 14,
  juice = 15,
  oven = 16,
  bedroom = 17,
  wardrobe = 18,
  book = 19,
  toys = 20,
  pool = 21,
  bathroom = 22,
  mirror = 23,
  bathtub = 24,
  cards = 25,
  balloons = 26,
  crane = 27,
  icecream = 28,
  swing = 29,
  basketball = 30,
};

inline constexpr int room_count = 31;
/// A room's 4:3 twin has its number plus this. The two start-up rooms have no twin.
inline constexpr int room_43m_offset = 29;
inline constexpr int last_room_number = room_count - 1 + room_43m_offset;

/// The room behind a number of either layout.
constexpr std::optional<Room> room_of(int number) {
  if (number < 0 || number > last_room_number) return std::nullopt;
  return static_cast<Room>(number < room_count ? number : number - room_43m_offset);
}

template <class T>
constexpr bool is_one_of(const T& value, std::initializer_list<T> candidates) {
  for (const T& candidate : candidates)
    if (candidate == value) return true;
  return false;
}

constexpr bool is_house(Room room) {
  return is_one_of(room, {Room::living, Room::kitchen, Room::bathroom, Room::bedroom});
}

/// Where the child is about between activities.
constexpr bool is_idle_room(Room room) {
  return is_house(room) || is_one_of(room, {Room::worldmap, Room::park, Room::pool});
}

constexpr bool is_activity(Room room) {
  using enum Room;
  return is_one_of(room, {tv, sink, oven, juice, bathtub, mirror, wardrobe, fridge});
}

constexpr bool is_minigame(Room room) {
  using enum Room;
  return is_one_of(room, {balloons, icecream, basketball, cards, crane, swing, book});
}

/// The screens before play begins.
constexpr bool is_front_end(Room room) { return room <= Room::intro; }

}  // namespace pemma
