#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/rooms/kitchen/oven.h"
#include "characters/hands.h"
#include "characters/pemma/drawing.h"
#include "core/badges.h"
#include "core/controls/tap_gate.h"
#include "core/object.h"
#include "drive/commands.h"
#include "drive/screen.h"
#include "engine/graphics/transform.h"
#include "rooms/bathroom/tools/tool.h"
#include "support/player.h"
#include "tutorial/narrator.h"
#include "ui/dialogs/panel.h"
#include "ui/hud/button_general.h"

namespace pemma {
namespace {

/// What furnished.inc leaves in the shop and brings more props out: appliances, toys, food and clothes.
constexpr std::pair<const char*, int> also_bought[]{
    {"home", 3}, {"home", 5}, {"home", 6}, {"home", 7},         {"pet", 6},          {"toys", 0},    {"toys", 5},
    {"food", 1}, {"food", 4}, {"food", 7}, {"refreshments", 0}, {"refreshments", 4}, {"clothes", 1}, {"clothes", 13}};

/// A house in which everything is bought.
std::string furnished_house() {
  std::string seeds = "include furnished.inc\nset stats_pemma level 3\nset currency stars 900\n";
  for (const auto& [shop, item] : also_bought)
    seeds += fmt::format("set stats status_{0}{1} 1\nset shop_{0} inventory{1} 1\n", shop, item);
  return seeds;
}

/// How much of a box lies within another.
double share_within(const Box& box, const Box& within) {
  const Box seen = engine::overlap(box, within);
  return engine::is_empty(seen) ? 0 : seen.width() * seen.height() / (box.width() * box.height());
}

// What a child can tap or drag must be seen, and reached, in both layouts: at least most of its hit box lies on the
// screen. The narrow layout sees the middle of the same rooms, so this is mostly its test.
TEST(Layouts, WhatIsTappedLiesOnTheScreenInEveryRoom) {
  constexpr double least_seen = 0.75;
  // What may stand further out, and how little of it must be seen.
  const std::map<std::string, double> at_the_edge{
      {"o_cat", 0},                 // she walks in and out of the room by herself
      {"o_bathroom_bathtub", 0.5},  // it stands at the wall's end under the shower, the mop beside it; its basin and
                                    // taps are seen
  };
  for (const int width : {1920, 1440}) {
    Player player(furnished_house(), {.display = {width, 1080}});
    Game& game = player.game();
    for (int number = static_cast<int>(Room::logo); number < room_count; ++number) {
      if (is_one_of(Room{number}, {Room::loading, Room::spare, Room::toys})) continue;
      player.go_to(Room{number});
      player.wait(120);
      const Box screen = game.room_box();
      for (const Object& thing : game.each<Object>()) {
        const Box box = thing.box();
        const std::string name = drive::class_name(thing);
        if (!thing.takes_taps || !thing.visible || thing.alpha == 0 || engine::is_empty(box)) continue;
        const Box shown = drive::box_on_screen(game, thing, box);
        const auto edge = at_the_edge.find(name);
        EXPECT_GE(share_within(shown, screen), edge == at_the_edge.end() ? least_seen : edge->second)
            << name << " in room " << game.room_number() << ", " << width << " wide, at " << shown.left << " "
            << shown.top << " " << shown.right << " " << shown.bottom;
      }
    }
  }
}

std::optional<Box> narrator(const Game& game) { return narrator_box(game); }

std::optional<Box> sleep_badge(const Game& game) {
  const auto* her = game.first<o_pemma>();
  const auto spot = her ? no_energy_badge(*her) : std::nullopt;
  if (!spot) return std::nullopt;
  return drive::box_on_screen(game, *her, energy_icon_unavailable_box(game, *spot));
}

/// The row of round buttons along the top.
std::optional<Box> hud(const Game& game) {
  std::optional<Box> row;
  for (const auto& button : game.each<o_gui_button_general>()) {
    if (button.alpha == 0) continue;
    const Box box = drive::box_on_screen(game, button, button.box());
    row = row ? engine::bounding(*row, box) : box;
  }
  return row;
}

std::optional<Box> mom(const Game& game) { return mom_box(game); }

std::optional<Box> skip_button(const Game& game) {
  const auto button = drive::instances_named(game, "o_skip_tutorial");
  if (button.empty()) return std::nullopt;
  return drive::box_on_screen(game, *button.front(), button.front()->box());
}

bool asks_for_a_toy(const Game& game) { return game.record._tutorial_request_toy && !game.record._tutorial_toy; }

bool eats(const Game& game) {
  const auto* her = game.first<o_pemma>();
  return her && is_one_of(her->state, {pemma_state_eat, pemma_state_eat_big});
}

bool always(const Game&) { return true; }

std::optional<Box> hit_box(const Instance& thing) { return thing.box(); }
std::optional<Box> resting_tool(const Instance& thing) { return dynamic_cast<const Tool&>(thing).resting_box(); }

/// All of her, while she is there to be seen.
std::optional<Box> figure(const Instance& thing) {
  const auto& her = dynamic_cast<const o_pemma&>(thing);
  if (her.disabled || her.alpha == 0) return std::nullopt;
  return her.touch_box();
}

/// Her head: the top of her figure.
std::optional<Box> face(const Instance& thing) {
  auto head = figure(thing);
  if (head) head->bottom = head->top + head->height() * 0.4;
  return head;
}

std::optional<Box> wish(const Instance& thing) { return wish_bubble(dynamic_cast<const o_pemma&>(thing)); }

/// What a new player must see at a moment of her first play, and what may not lie over it there. With no room,
/// in every room; with no thing, whatever a finger rests on.
struct Cover {
  const char* what;
  std::optional<Room> room;
  bool (*now)(const Game&);
  const char* thing;
  std::optional<Box> (*over)(const Game&);
  std::optional<Box> (*seen)(const Instance&) = hit_box;
};

/// What takes taps under the fingers that show. Under an open dialog only its own controls do.
std::vector<const Instance*> pointed_at(const Game& game) {
  std::vector<const Instance*> things;
  const bool in_dialog = blocked(game, TapGate::dialog);
  for (const FingerPath& finger : finger_paths(game)) {
    for (const Object& thing : game.each<Object>()) {
      const bool control = dynamic_cast<const DialogControl*>(&thing) != nullptr;  // its dialog draws it
      if (!thing.takes_taps || !(thing.visible || control) || thing.alpha == 0 || (in_dialog && !control)) continue;
      const Box box = drive::box_on_screen(game, thing, thing.box());
      if (distance(finger.rest, box) <= 2 && std::ranges::find(things, &thing) == things.end())
        things.push_back(&thing);
    }
  }
  return things;
}

/// Plays the new player's route in both layouts, looking at every frame of it.
void along_the_first_play(const std::function<void(const Game&, int width)>& look) {
  for (const int width : {1920, 1440}) {
    Driver driver({.display = {width, 1080}});
    for (const std::string& line : lines_of("first_play.inc")) {
      if (line.starts_with("wait ")) {
        for (int frame = std::stoi(line.substr(5)); frame > 0; --frame) {
          driver.wait(1);
          look(driver.game(), width);
        }
      } else {
        driver.run_line(line, drive::plays_folder());
        look(driver.game(), width);
      }
    }
  }
}

/// Parts of a thing that take taps of their own, each where its picture is drawn: the oven's power knob.
constexpr Picture tapped_parts[]{s_oven_button};

/// Where a tap does something, on the screen. Under an open dialog only its own controls take one; what a panel
/// draws itself counts as seen, as the shop's buttons.
std::vector<Box> what_takes_taps(const Game& game) {
  std::vector<Box> boxes;
  const bool in_dialog = blocked(game, TapGate::dialog);
  for (const Object& thing : game.each<Object>()) {
    if (!thing.takes_taps || thing.alpha == 0) continue;
    if (in_dialog && dynamic_cast<const DialogControl*>(&thing) == nullptr) continue;
    boxes.push_back(drive::box_on_screen(game, thing, thing.box()));
  }
  if (in_dialog) return boxes;
  for (const Picture part : tapped_parts)
    for (const auto& shown : game.canvas.shown(part)) {
      const Box box = engine::placed(game.library.box(part), shown.at, sf, shown.angle);
      boxes.push_back(Box::between(game.on_screen(box.top_left()), game.on_screen({box.right, box.bottom})));
    }
  return boxes;
}

// A child taps the finger wherever it is in its bob: it rests on what takes a tap, and that takes one at the top of
// the bob too.
TEST(Layouts, WhatAFingerTapsLiesUnderItThroughItsWholeBob) {
  if (built_for_touch_laptop()) GTEST_SKIP() << "the first play takes a daily gift and a new player's larder";
  std::vector<std::string> missed;
  along_the_first_play([&](const Game& game, int width) {
    const auto fingers = finger_paths(game);
    // An open dialog hides the fingers drawn under it; the screen hand, which comes last, may be drawn over it.
    const bool in_dialog = blocked(game, TapGate::dialog);
    const bool over_dialog = game.record.show_gui_hand && game.record.gui_hand.over_dialogs;
    const auto boxes = what_takes_taps(game);
    for (std::size_t nth = 0; nth < fingers.size(); ++nth) {
      const FingerPath& finger = fingers[nth];
      if (finger.through.size() > 2) continue;  // a drag, whose far end is where the thing is carried to
      if (in_dialog && !(over_dialog && nth + 1 == fingers.size())) continue;
      const auto rests_on = [&finger](const Box& box) { return distance(finger.rest, box) <= 2; };
      const bool rests_on_something = std::ranges::any_of(boxes, rests_on);
      if (std::ranges::any_of(boxes,
                              [&](const Box& box) { return rests_on(box) && distance(finger.far_end, box) <= 2; }))
        continue;
      const Point missing = rests_on_something ? finger.far_end : finger.rest;
      const std::string fault = fmt::format(
          "{} at {} {} misses in room {}, {} wide", rests_on_something ? "the top of the bob" : "the finger at rest",
          rounded(missing.x / sf), rounded(missing.y / sf), game.room_number(), width);
      if (std::ranges::find(missed, fault) == missed.end()) missed.push_back(fault);
    }
  });
  EXPECT_THAT(missed, testing::IsEmpty());
}

constexpr Cover covers[]{
    {"the narrator's box hides the toy box she asks for", Room::bedroom, asks_for_a_toy, "o_bedroom_toys", narrator},
    {"the narrator's box hides her and her meal as she eats", Room::kitchen, eats, "o_pemma", narrator},
    {"the no-energy bolt lies on her sleeping face", Room::bedroom, always, "o_pemma", sleep_badge},
    {"the Skip Tutorial button hides the top shelf of hairstyles", Room::wardrobe, always, "o_wardrobe_hair",
     skip_button},
    {"mom stands over the camera", Room::wardrobe, always, "o_wardrobe_screenshot", mom},
    {"mom stands over the shop's tabs", Room::shop, always, "o_gui_shop_tab_external", mom},
    {"the HUD hides the shampoo's cap", Room::bathtub, always, "o_bathtub_shampoo", hud, resting_tool},
    {"the HUD hides the sponge", Room::bathtub, always, "o_bathtub_sponge", hud, resting_tool},
    {"the Skip Tutorial button hides the towel", Room::bathtub, always, "o_bathtub_towel", skip_button, resting_tool},
    {"mom stands over the shower's button", Room::bathtub, always, "o_gui_bathtub_shower", mom},
    {"the narrator's box hides her face", {}, always, "o_pemma", narrator, face},
    {"mom stands over her", {}, always, "o_pemma", mom, figure},
    {"the Skip Tutorial button hides her face", {}, always, "o_pemma", skip_button, face},
    {"the HUD hides her face", {}, always, "o_pemma", hud, face},
    {"the narrator's box hides her wish", {}, always, "o_pemma", narrator, wish},
    {"mom stands over her wish", {}, always, "o_pemma", mom, wish},
    {"the Skip Tutorial button hides her wish", {}, always, "o_pemma", skip_button, wish},
    {"the HUD hides her wish", {}, always, "o_pemma", hud, wish},
    {"the narrator's box hides what a finger points at", {}, always, nullptr, narrator},
    {"mom stands over what a finger points at", {}, always, nullptr, mom},
    {"the Skip Tutorial button hides what a finger points at", {}, always, nullptr, skip_button},
};

// Taps aside, a child who cannot read follows what she sees: along the whole first play, in both layouts, nothing
// of the game's own lies over what she is shown or asked for.
TEST(Layouts, NothingCoversWhatTheNewPlayerMustSee) {
  if (built_for_touch_laptop()) GTEST_SKIP() << "the first play takes a daily gift and a new player's larder";
  constexpr double most_hidden = 0.05;  // a box's corner over the edge of a hit box, which is wider than the ink
  std::vector<std::string> seen;
  along_the_first_play([&](const Game& game, int width) {
    for (const Cover& cover : covers) {
      if ((cover.room && game.room() != *cover.room) || !cover.now(game)) continue;
      const auto over = cover.over(game);
      if (!over) continue;
      const auto things = cover.thing ? drive::instances_named(game, cover.thing) : pointed_at(game);
      for (const Instance* thing : things) {
        const auto part = cover.seen(*thing);
        if (!part) continue;
        const Box box = drive::box_on_screen(game, *thing, *part);
        if (share_within(box, *over) <= most_hidden) continue;
        const std::string fault = fmt::format("{} ({}) in room {}, {} wide", cover.what, drive::class_name(*thing),
                                              game.room_number(), width);
        if (std::ranges::find(seen, fault) == seen.end()) seen.push_back(fault);
      }
    }
  });
  EXPECT_THAT(seen, testing::IsEmpty());
}

}  // namespace
}  // namespace pemma
