/*
 * Runs the game one frame at a time: sound and input first, then a change of room if one is due,
 * the updates, drawing, and at last the clean-up and saving. Handlers of instances do the game's
 * work, called in phases over the list of instances. A request for another room is merely noted,
 * and cuts the running phase short; the room changes between phases, where no handler is at work.
 * render draws what run_frame has prepared on the canvas.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr double frames_per_second = 60;
/// A step this near to 1 is the display's jitter, not lost time.
constexpr double step_jitter = 0.02;

}  // namespace

Engine::Engine(const Platform& platform, const std::string& save_file, const Effects::Art& effect_art)
    : library(platform.library),
      clock(platform.clock),
      display(platform.display),
      storage(platform.storage),
      system(platform.system),
      random(platform.seed),
      canvas(platform.library, platform.renderer, platform.threads),
      audio(platform.library, platform.mixer),
      save(platform.storage, save_file),
      effects(*this, effect_art) {}

Engine::~Engine() { clear_all(); }

void Engine::run_frame(const Input& frame_input, double elapsed) {
  // Counted in frames of 1/60 second: 1.015 is taken as 1, 1.03 stays as it is, and a clock that
  // ran backwards gives 0.
  raw_step_ = std::abs(elapsed - 1) <= step_jitter ? 1 : std::max(elapsed, 0.0);
  audio.advance(raw_step_ / frames_per_second);
  canvas.load_some();
  take_input(frame_input);
  between_frames();
  enter_next_room();
  run_updates();
  // Enters a room asked for during the updates before anything is drawn, so this frame already
  // shows the new one.
  enter_next_room();

  canvas.begin_frame(room_box(), render_size());
  canvas.look_through(view.value_or(room_box()));
  draw_world();
  canvas.look_through(room_box());
  draw_screen_layer();
  canvas.end_frame();

  sweep();
  save.store();
}

void Engine::render() { canvas.render(background); }

void Engine::take_input(const Input& frame_input) {
  // Must be read before the input is overwritten, or the pointer would never seem to move.
  const Point last = input.screen_pointer;
  input = frame_input;
  // A press released within the same frame still counts as held for that frame.
  input.held = input.held || input.pressed;
  input.touched = input.touched || input.pressed;
  input.moved = input.screen_pointer != last;
  input.pointer = input.screen_pointer;
  // Maps the pointer from the screen into the part of the room in view. With a view half as wide
  // as the room, 100 units across the screen are 50 from the view's left edge. on_screen is the
  // reverse.
  if (view)
    input.pointer = view->top_left() + input.pointer * Scale(view->width() / room_size.x, view->height() / room_size.y);
}

Point Engine::on_screen(Point in_room) const {
  if (!view) return in_room;
  return (in_room - view->top_left()) * Scale(room_size.x / view->width(), room_size.y / view->height());
}

template <class Handler>
void Engine::run_phase(Handler handler) {
  const auto& all = instances();
  // Handlers may add instances, so the loop goes by index up to a count taken beforehand; those
  // beyond it wait for the next phase. The state is checked just before each call, because an
  // earlier handler may have changed it.
  for (std::size_t i = 0, count = all.size(); i < count && !next_room_; ++i)
    if (Instance& instance = *all[i]; instance.active && instance.alive()) handler(instance);
}

void Engine::run_updates() {
  for (const auto update : {&Instance::early_update, &Instance::update, &Instance::late_update}) {
    run_phase([update](Instance& instance) {
      if (instance.wants_update()) (instance.*update)();
    });
  }
  run_phase([this](Instance& instance) { instance.advance(step()); });
  for (Particles* cloud : clouds_)
    if (cloud->moves_by_itself) cloud->advance(step());
}

void Engine::change_room(int number) { next_room_ = number; }

void Engine::enter_next_room() {
  // Repeats because a starting room may itself ask for another one.
  while (next_room_) {
    clear_room();
    view.reset();
    effects.clear();
    // The request is emptied before the room starts. Left in place, it would keep run_phase from
    // calling room_started and would hide a new request.
    room_number_ = *std::exchange(next_room_, std::nullopt);
    if (on_room) on_room(room_number_);
    start_room(room_number_);
    run_phase([](Instance& instance) { instance.room_started(); });
  }
}

void Engine::end_game() {
  if (std::exchange(ended_, true)) return;
  quitting_ = true;
  next_room_.reset();
  activate_all();
  for (Instance& instance : each<Instance>()) instance.game_ended();
  // Comes after the game_ended handlers, so that what they change is saved too.
  save.store();
}

void Engine::set_render_size(PixelSize size) { render_size_ = size; }

PixelSize Engine::render_size() const {
  if (render_size_) return *render_size_;
  const Box shown = letterbox(room_size, display.size());
  return {rounded(shown.width()), rounded(shown.height())};
}

void Engine::draw_world() { draw_by_depth(&Instance::draw); }
void Engine::draw_screen_layer() { draw_by_depth(&Instance::draw_gui); }

void Engine::draw_by_depth(void (Instance::*handler)(Canvas&)) {
  const auto is_drawn = [](const Instance& instance) {
    return instance.visible && instance.active && instance.alive();
  };
  std::vector<Instance*> order;
  order.reserve(instances().size());
  for (const auto& instance : instances())
    if (is_drawn(*instance)) order.push_back(instance.get());
  // Greater depths are drawn first and so lie behind: 10 before 0. The stable sort keeps instances
  // of equal depth in list order, so they do not flicker over one another.
  std::stable_sort(order.begin(), order.end(),
                   [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
  for (Instance* instance : order)
    if (is_drawn(*instance) && instance->wants_draw()) (instance->*handler)(canvas);
}

}  // namespace engine
