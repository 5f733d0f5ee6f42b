/*
 * Carries out drive scripts, one command a line, on a game held by a Driver. run_script splits the
 * text into lines, and run_command makes each one into Words and a Command, whose table leads from
 * the first word to a method. The method takes its own arguments from the words in order, with
 * where() and presence() reading the places and conditions that several commands share. `include`
 * comes back to run_script with another file. Failures are thrown as runtime errors, gain the text
 * of their line on the way out and end the script.
 */
#include "drive/commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "characters/hands.h"
#include "drive/monkey.h"
#include "drive/screen.h"
#include "drive/stopwatch.h"
#include "drive/words.h"
#include "engine/assets/manifest.h"
#include "platform/sdl/folders.h"
#include "ui/dialogs/dialogs.h"

namespace pemma::drive {
namespace {

namespace fs = std::filesystem;

// Being noreturn, it can stand at the end of a function that must return a value, as in where()
// and room().
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> why, Args&&... args) {
  throw std::runtime_error(fmt::format(why, std::forward<Args>(args)...));
}

// Finds the nearest point of the stretch between the two ends, not of the endless line. From (0,
// 0) to (10, 0), the point (13, 4) gives a share of 1.3, held to 1, and so a distance of 5 from
// the far end.
double distance_to_line(Point point, Point from, Point to) {
  const Point along = to - from;
  // The length squared, which is what the share has to be divided by; 0 when both ends are the
  // same point.
  const double length = along.x * along.x + along.y * along.y;
  if (length == 0) return distance(point, from);
  const Point off = point - from;
  const double share = std::clamp((off.x * along.x + off.y * along.y) / length, 0.0, 1.0);
  return distance(point, from + along * share);
}

/// The path of the finger whose tip is there.
std::optional<FingerPath> path_through(const Game& game, Point tip) {
  // The first path with a leg within half a unit of the tip is taken. A path of a single point has
  // no legs and never matches.
  for (FingerPath& path : finger_paths(game))
    for (std::size_t leg = 1; leg < path.through.size(); ++leg)
      if (distance_to_line(tip, path.through[leg - 1], path.through[leg]) < 0.5) return std::move(path);
  return std::nullopt;
}

// Undoes the scaling by sf that where() applies to a plain pair of numbers, so a printed position
// can be used in a script again, to within the rounding.
std::string in_design_units(Point on_screen) {
  return fmt::format("{} {}", engine::rounded(on_screen.x / sf), engine::rounded(on_screen.y / sf));
}

/// One line of a script: a method for each command, which takes its arguments from the line's words.
class Command {
 public:
  // The folder is kept by reference, so it has to outlive the command.
  Command(Driver& driver, Words words, const fs::path& folder)
      : driver_(driver), words_(std::move(words)), folder_(folder) {}

  void run() {
    static const std::map<std::string_view, void (Command::*)()> commands{
        {"wait", &Command::wait},       {"until", &Command::until},     {"tap", &Command::tap},
        {"press", &Command::press},     {"move", &Command::move},       {"rub", &Command::rub},
        {"release", &Command::release}, {"drag", &Command::drag},       {"key", &Command::key},
        {"focus", &Command::focus},     {"background", &Command::away}, {"network", &Command::network},
        {"ads", &Command::ads},         {"goto", &Command::go_to},      {"list", &Command::list},
        {"texts", &Command::texts},     {"expect", &Command::expect},   {"set", &Command::set},
        {"include", &Command::include}, {"shot", &Command::shot},       {"monkey", &Command::monkey},
        {"time", &Command::time},       {"screens", &Command::screens}, {"dialog", &Command::dialog},
        {"quit", &Command::quit},       {"aim", &Command::aim},         {"fingers", &Command::fingers},
        {"curtain", &Command::curtain},
    };
    const std::string name = words_.word();
    const auto command = commands.find(name);
    if (command == commands.end()) fail("there is no command '{}'", name);
    (this->*command->second)();
    // A method takes only the words it knows. Words left over are looked for here, after the
    // command has already acted.
    words_.expect_end();
  }

 private:
  enum class Then { nothing, frames };

  Game& game() { return driver_.game(); }

  /// A WHERE. Where a number of frames may follow, a lone number after a class is that number.
  Point where(Then then = Then::nothing) {
    // Quoted text comes first, then the fixed words and plain numbers; only what is none of these
    // is taken for a class name.
    if (words_.at_text()) {
      const std::string text = words_.word();
      if (const auto centre = find_text(game(), text)) return *centre;
      fail("the text \"{}\" is not on the screen", text);
    }
    // The braces matter: they read x before y, while the arguments of an ordinary call may be
    // evaluated in either order.
    if (words_.take("wide")) return game().at_design(Point{words_.number(), words_.number()});
    if (words_.take("hand")) return hand(then);
    if (words_.numbers_ahead() > 0) return Point{words_.number(), words_.number()} * sf;

    const std::string name = words_.word();
    // In `tap o_ball 2` the 2 picks the second ball. In `move o_ball 2` it is left for the frames
    // and the first ball is meant, while `move o_ball 2 30` goes to the second one in 30 frames.
    const std::size_t nth = words_.numbers_ahead() > (then == Then::frames ? 1U : 0U) ? words_.count() : 1;
    const auto found = instances_named(game(), name);
    // Numbers start at 1; a 0 is refused here, before the subtraction below could wrap.
    if (nth < 1 || nth > found.size()) fail("there is no {} number {} in room {}", name, nth, game().room_number());
    return on_screen(game(), *found[nth - 1], found[nth - 1]->box().centre());
  }

  /// `hand [N]`: the fingertip of the first (or Nth) pointing hand of the last frame. Aiming far, the frames run
  /// until that finger is at the far end of its path, as a child waits for it there.
  Point hand(Then then) {
    const std::size_t nth = words_.numbers_ahead() > (then == Then::frames ? 1U : 0U) ? words_.count() : 1;
    // Looks the hand up afresh on each call, because it moves while frames run, and fails if it
    // has gone in the meantime.
    const auto fingertip = [&] {
      const auto hands = shown_hands(game());
      if (nth < 1 || nth > hands.size()) fail("there is no hand number {} in room {}", nth, game().room_number());
      return hands[nth - 1].at;
    };
    // Without aim_far the place is read at once and no frame passes.
    if (!driver_.aim_far) return fingertip();
    constexpr int longest_path = 240;
    for (int frame = 0; frame < longest_path; ++frame) {
      const Point tip = fingertip();
      const auto path = path_through(game(), tip);
      // A fingertip on no known path has no far end to wait for, so it is used where it is.
      if (!path || distance(tip, path->far_end) < 0.5) return tip;
      // These frames are part of the script's time: a WHERE that names a hand can let up to 240 of
      // them pass before the command itself acts.
      driver_.wait(1);
    }
    fail("hand number {} never reached the far end of its path in room {}", nth, game().room_number());
  }

  /// `aim far|tip`.
  void aim() {
    const std::string how = words_.word();
    if (how != "far" && how != "tip") fail("aim far or aim tip, not '{}'", how);
    // Stays in the driver, so it holds for the lines after this one too.
    driver_.aim_far = how == "far";
  }

  Room room() {
    const int number = words_.count();
    if (const auto known = room_of(number)) return *known;
    fail("there is no room {}", number);
  }

  /// `[no] o_name` or `[no] "text"`.
  std::function<bool()> presence() {
    const bool wanted = !words_.take("no");
    if (words_.at_text())
      return [this, wanted, text = words_.word()] { return find_text(game(), text).has_value() == wanted; };
    // True if there are instances and they are wanted, or if there are none and `no` was given.
    return [this, wanted, name = words_.word()] { return instances_named(game(), name).empty() != wanted; };
  }

  void wait() { driver_.wait(words_.count()); }

  void until() {
    // `room` is tried first, so it cannot serve as a class name here.
    if (!words_.take("room")) return driver_.until(presence());
    driver_.until_room(room());
  }

  void tap() { driver_.tap(where()); }
  void press() { driver_.press(where()); }
  void release() { driver_.release(); }

  void move() {
    // The place has to be read before the frames, which come after it on the line.
    const Point to = where(Then::frames);
    driver_.move(to, words_.count_or(1));
  }

  void rub() {
    constexpr Point wiggle{4, 2};
    const Point spot = driver_.pointer();
    // Goes back and forth between the spot and a point just beside it, so that every step is a
    // real movement: `rub 3` goes out, back and out again.
    for (int left = words_.count(); left > 0; --left) driver_.move(driver_.pointer() == spot ? spot + wiggle : spot);
  }

  // In `drag o_ball 2 to o_box 20` the first number picks the second ball, since no frames can
  // follow there, and the last one is the frames of the move. Without it the drag asks for 2 + 15
  // + 2 frames.
  void drag() {
    constexpr int frames_to_take_hold = 2;
    constexpr int usual_frames = 15;
    driver_.press(where());
    driver_.wait(frames_to_take_hold);
    if (!words_.take("to")) fail("'to' must follow");
    // Looked up only now, with the finger already down, so the target is where it stands after the
    // hold. A hand aimed at its far end is waited for while still pressing.
    const Point to = where(Then::frames);
    driver_.move(to, words_.count_or(usual_frames));
    driver_.wait(frames_to_take_hold);
    driver_.release();
  }

  void key() {
    using engine::Input;
    // Pointers to members of Input tell the driver which key is meant.
    if (words_.take("space")) return driver_.key(&Input::space_key);
    driver_.key(words_.either("backspace", "escape") ? &Input::back_key : &Input::escape_key);
  }

  void focus() { driver_.set_focus(words_.either("on", "off")); }
  void away() {
    // A frame runs straight after the change, whereas `focus` leaves the frames to the commands
    // that follow.
    driver_.set_background(words_.either("on", "off"));
    driver_.wait(1);
  }
  void network() { driver_.services().network_on = words_.either("on", "off"); }
  void ads() { driver_.services().ads_ready = words_.either("ready", "none"); }
  void screens() { driver_.services().screens_on = words_.either("on", "off"); }
  void go_to() { driver_.go_to(room()); }

  void dialog() {
    // The number is used as the type's value without a look-up, so a script has to give one that
    // DialogType has.
    const auto type = static_cast<DialogType>(words_.count());
    DialogContent content;
    if (words_.at_text()) content.text = words_.word();
    // A text equal to an item's name stands for that item: the content is replaced as a whole by
    // the item and its picture, and the text given does not remain.
    for (const Item item : all_items())
      if (info(item).name == content.text) content = {.item = item, .picture = info(item).picture};
    sc_create_gui_dialog_external(game(), type, content);
  }

  // Prints `object CLASS`, then the position, the top left and the bottom right corner, and last
  // the picture or `none`. The hands follow as `hand X Y ANGLE`. Positions are in design units on
  // the screen.
  void list() {
    for (const Instance& instance : game().each<Instance>()) {
      const auto spot = [&](Point point) { return in_design_units(on_screen(game(), instance, point)); };
      const Box box = instance.box();
      driver_.print(fmt::format("object {} {} {} {} {}", class_name(instance), spot(instance.pos), spot(box.top_left()),
                                spot({box.right, box.bottom}),
                                instance.picture ? game().library[instance.picture].name : "none"));
    }
    for (const auto& hand : shown_hands(game()))
      driver_.print(fmt::format("hand {} {}", in_design_units(hand.at), engine::rounded(hand.angle)));
  }

  /// `fingers`: a line per finger of the hands shown, `finger X Y FAR_X FAR_Y tap|drag`: where it rests, the far
  /// end of its path, and whether it shows a tap or a drag.
  void fingers() {
    // A room hand's path is in the room's space, the screen hand's on the screen.
    for (const FingerPath& path : finger_paths(game())) {
      const auto spot = [&](Point point) {
        return in_design_units(path.room_hand ? on_screen(game(), *path.room_hand, point) : point);
      };
      // A path of two points has one leg and counts as a tap; a third point makes it a drag.
      driver_.print(fmt::format("finger {} {} {}", spot(path.rest), spot(path.far_end),
                                path.through.size() > 2 ? "drag" : "tap"));
    }
  }

  /// `curtain`: `curtain idle` once it has opened and taps reach the room, `curtain drawn` while its clouds are on
  /// the screen, and `curtain moving` on the frames between, which show none of it and take no tap either.
  void curtain() {
    const Curtain& curtain = game().curtain;
    // The order decides: idle is asked first, and a load still to come counts as drawn even when
    // the cover is at 0.
    driver_.print(game().curtain_idle()                    ? "curtain idle"
                  : curtain.cover > 0 || curtain.load_next ? "curtain drawn"
                                                           : "curtain moving");
  }

  void texts() {
    // The text goes last because it may hold spaces itself.
    for (const auto& [text, centre] : game().canvas.shown_texts())
      driver_.print(fmt::format("text {} {}", in_design_units(centre), text));
  }

  void expect() {
    // The forms for rooms, classes and texts have at most two words after `expect`; a check of the
    // save has at least three.
    if (words_.size() > 2) return expect_saved();
    if (words_.take("room")) {
      if (room() != game().room()) fail("the room is {}", game().room_number());
    } else if (!presence()()) {
      fail("not so, in room {}", game().room_number());
    }
  }

  void expect_saved() {
    const std::string section = words_.word();
    const std::string key = words_.word();
    std::string value = words_.word();
    const char relation = value.starts_with('<') || value.starts_with('>') ? value.front() : '=';
    // The sign may touch the value or stand apart: `>10` and `> 10` both compare with 10.
    if (relation != '=') value = value.size() > 1 ? value.substr(1) : words_.word();

    const engine::Ini save = driver_.stored_save();
    const std::string text = save.read_text(section, key);
    const auto stored = save.find(section, key);
    const auto wanted = as_number(value);
    // Without a number on both sides only equality can hold, and it compares the text letter by
    // letter. Two numbers count as equal when they are nearly so, however they are written.
    const bool holds = !stored || !wanted ? relation == '=' && text == value
                       : relation == '<'  ? *stored < *wanted
                       : relation == '>'  ? *stored > *wanted
                                          : engine::nearly(*stored, *wanted);
    if (!holds) fail("[{}] {} is {}", section, key, text.empty() ? "missing" : text);
  }

  void set() {
    // The section and key are taken in statements of their own, because the order in which a
    // call's arguments are evaluated is not fixed and the words must be read from left to right.
    const std::string section = words_.word();
    const std::string key = words_.word();
    driver_.seed_save(section, key, words_.word());
  }

  void include() {
    const std::string name = words_.word();
    // A file beside the including script wins over one of the same name in the plays folder.
    const fs::path path = fs::exists(folder_ / name) ? folder_ / name : plays_folder() / name;
    const std::ifstream file(path);
    if (!file) fail("cannot read {}", name);
    std::ostringstream script;
    script << file.rdbuf();
    // Passes on the folder of the file just read, so that its own includes are looked for beside
    // it first.
    run_script(driver_, script.str(), path.parent_path());
  }

  void shot() {
    const std::string path = words_.word();
    const std::string png = driver_.screenshot();
    // The flush forces the bytes out while the stream can still be asked whether that worked; left
    // to the destructor, a full disk would go unnoticed.
    if (png.empty() || !(std::ofstream(path, std::ios::binary) << png << std::flush)) fail("cannot write {}", path);
  }

  void monkey() { run_monkey(driver_, words_.count()); }

  void time() {
    const FrameTimes times = time_frames(driver_, words_.count());
    driver_.print(
        fmt::format("time frame_ms={:.3f} p99_ms={:.3f} floor_ms={:.3f}", times.median, times.p99, times.floor));
  }

  void quit() { driver_.quit(); }

  Driver& driver_;
  // Used up from the front, so the order in which a method reads is the grammar of its command.
  Words words_;
  const fs::path& folder_;
};

}  // namespace

// Returns false for a line without words, true once a command has run, and throws if it fails.
bool run_command(Driver& driver, std::string_view line, const fs::path& folder) {
  try {
    // Made inside the try, so that a runtime error from splitting the line is reported with the
    // line as well.
    Words words(line);
    if (words.empty()) return false;
    Command(driver, std::move(words), folder).run();
    return true;
  } catch (const std::runtime_error& error) {
    // Puts the line, without its indent, before the reason. An included script adds one line for
    // each level, the outermost first: `include a: tap o_b: ` and then the reason.
    fail("{}: {}", line.substr(line.find_first_not_of(" \t")), error.what());
  }
}

void run_script(Driver& driver, std::string_view script, const fs::path& folder) {
  std::istringstream lines{std::string(script)};
  // A failing command throws out of this loop, so the lines after it are not run.
  for (std::string line; std::getline(lines, line);) run_command(driver, line, folder);
}

// The plays lie next to the data folder, and the path keeps its `..` as it is.
fs::path plays_folder() { return fs::path(platform::data_folder()) / ".." / "plays"; }

}  // namespace pemma::drive
