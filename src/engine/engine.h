#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/library.h"
#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/particles.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/storage/ini_file.h"
#include "engine/world.h"

namespace engine {

/// Runs a world of instances frame by frame. A game derives from it and says what each room holds.
class Engine : public World {
 public:
  /// However long a frame takes, it moves the world on by no more than this many sixtieths of a second.
  static constexpr double max_step = 4;

  Engine(const Platform& platform, const std::string& save_file, const Effects::Art& effect_art);
  virtual ~Engine();

  /// One frame: early update, update, late update, built-in motion, world draw, screen-space draw, store. An
  /// instance made during a phase joins in from the next phase on.
  /// `elapsed` is the time since the last one in sixtieths of a second; the pointer comes in `screen_pointer`.
  void run_frame(const Input& frame_input, double elapsed);

  /// Turns the last frame's drawing into pixels, letterboxed in the renderer's window. Frames that nobody looks
  /// at need no rendering.
  void render();

  /// Takes effect when the running handler returns; the old room does not update again.
  void change_room(int number);
  int room_number() const { return room_number_; }

  /// Asks for the game to end after this frame.
  void quit() { quitting_ = true; }
  void cancel_quit() { quitting_ = ended_; }
  bool quitting() const { return quitting_; }
  /// Runs the game-end handlers, once, and stores the save file.
  void end_game();

  /// How many pixels the room is drawn with, before it is letterboxed onto the display. Where that would save
  /// little, the room is drawn at the display's own size, which is both quicker and sharper.
  void set_render_size(PixelSize size);
  PixelSize render_size() const;

  /// The two draw passes; the game may also run them into a surface.
  void draw_world();
  void draw_screen_layer();

  /// The time step of this frame, and the same capped at `max_step`, which is what rates are multiplied by.
  double raw_step() const { return raw_step_; }
  double step() const { return raw_step_ < max_step ? raw_step_ : max_step; }
  Box room_box() const { return Box::between({}, room_size); }
  /// Where a point of the room lies in the screen-space layer, seen through the view.
  Point on_screen(Point in_room) const;

  const Library& library;
  const Clock& clock;
  Display& display;
  Storage& storage;
  const System system;
  Random random;
  Input input;
  Point room_size{1152, 648};
  std::optional<Box> view;            ///< the part of the room that fills the screen; all of it when empty
  Colour background = colour::black;  ///< shows where nothing is drawn
  Canvas canvas;
  Audio audio;
  IniFile save;
  /// Told of each room as it begins.
  std::function<void(int number)> on_room;

 private:
  friend class Particles;
  std::vector<Particles*> clouds_;

 public:
  Effects effects;

 protected:
  /// Creates what is placed in the room that has just begun.
  virtual void start_room(int number) = 0;
  /// Runs before the early updates: the moment for answers from outside.
  virtual void between_frames() {}

 private:
  void take_input(const Input& frame_input);
  void run_updates();
  void enter_next_room();
  template <class Handler>
  void run_phase(Handler handler);
  void draw_by_depth(void (Instance::*handler)(Canvas&));

  int room_number_ = -1;
  std::optional<int> next_room_;
  std::optional<PixelSize> render_size_;
  bool ended_ = false;
  double raw_step_ = 1;
  bool quitting_ = false;
};

}  // namespace engine
