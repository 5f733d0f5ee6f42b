#include "platform/sdl/sdl_window.h"

#include <SDL_image.h>

#include <memory>
#include <string_view>
#include <utility>

#include "engine/graphics/transform.h"
#include "platform/sdl/window_manager.h"

namespace platform {
namespace {

constexpr int touch_points = 5;

sdl::Owned<SDL_Window> hidden_window(const std::string& title, bool full_screen) {
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(0, &display) != 0) sdl::fail("there is no display");
  // Unless it is told beforehand, the renderer closes the window and opens another.
  const Uint32 graphics = std::string_view(SDL_GetPlatform()) == "Linux" ? SDL_WINDOW_OPENGL : 0;
  const Uint32 mode = full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  return sdl::own(
      SDL_CreateWindow(title.c_str(), display.x, display.y, display.w, display.h,
                       graphics | mode | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN),
      "cannot open a window");
}

/// A desktop shows it in the window's title and among the open windows. Without it, the game is still played.
void show_icon(SDL_Window& window, const std::string& file) {
  if (file.empty() || sdl::show_program_icon(window)) return;
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (icon) SDL_SetWindowIcon(&window, icon.get());
}

engine::Point point(int x, int y) { return {static_cast<double>(x), static_cast<double>(y)}; }

}  // namespace

SdlWindow::SdlWindow(std::string title, std::string icon, bool full_screen)
    : title_(std::move(title)), icon_(std::move(icon)), full_screen_(full_screen) {
  SDL_DisableScreenSaver();
  SDL_StopTextInput();
}

void SdlWindow::open() {
  if (window_) return;
  sdl::with_x_errors_as_failures([this] {
    window_ = hidden_window(title_, full_screen_);
    show_icon(*window_, icon_);
    // Only a window manager makes a window full-screen, and SDL would wait a tenth of a second for one that is not
    // there. Without one, the window covers the display either way.
    managed_ = sdl::has_window_manager(*window_);
    if (!managed_) SDL_SetWindowFullscreen(window_.get(), 0);
    renderer_.start(*window_);
  });
  SDL_ShowWindow(window_.get());
}

engine::PixelSize SdlWindow::size() const {
  if (window_) return renderer_.window_size();
  // Where the window will open.
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) sdl::fail("there is no display");
  return {mode.w, mode.h};
}

void SdlWindow::set_full_screen(bool on) {
  full_screen_ = on;
  if (!window_ || !managed_) return;
  SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!on) SDL_SetWindowPosition(window_.get(), 0, 0);
}

void SdlWindow::show_cursor(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

engine::Input SdlWindow::read_input(engine::Point room_size) {
  input_ = {.held = input_.held, .focused = input_.focused, .suspended = input_.suspended};
  // What follows a press or a release waits for the next frame, so that each is seen, and where it happened.
  SDL_Event event;
  while (!input_.pressed && !input_.released && SDL_PollEvent(&event) != 0) handle(event);

  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  const engine::PixelSize pixels = size();
  const engine::Point pixel = mouse_ * engine::Scale(1.0 * pixels.width / width, 1.0 * pixels.height / height);
  input_.screen_pointer =
      engine::Transform::fitting(letterbox(room_size, pixels), engine::Box::between({}, room_size))(pixel);
  return input_;
}

void SdlWindow::wait_until_resumed() {
  SDL_Event event;
  while (input_.suspended && !closed_ && SDL_WaitEvent(&event) != 0) handle(event);
}

void SdlWindow::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      closed_ = true;
      break;
    // Some systems tell only that it has gone.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      input_.suspended = true;
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      input_.suspended = false;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      renderer_.note_loss();
      break;
    case SDL_WINDOWEVENT:
      handle(event.window);
      break;
    case SDL_MOUSEMOTION:
      mouse_ = point(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      handle(event.button);
      break;
    case SDL_FINGERDOWN: {
      // The first finger also arrives as the mouse.
      const int fingers = SDL_GetNumTouchFingers(event.tfinger.touchId);
      if (fingers > 1 && fingers <= touch_points) input_.touched = true;
      break;
    }
    case SDL_KEYDOWN:
      handle(event.key);
      break;
    default:
      break;
  }
}

void SdlWindow::handle(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.focused = false;
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) input_.focused = true;
  if (event.event == SDL_WINDOWEVENT_MINIMIZED) input_.suspended = true;
  if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
      event.event == SDL_WINDOWEVENT_FOCUS_GAINED)
    input_.suspended = false;
}

void SdlWindow::handle(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  mouse_ = point(event.x, event.y);
  input_.held = input_.pressed = event.state == SDL_PRESSED;
  input_.released = !input_.held;
}

void SdlWindow::handle(const SDL_KeyboardEvent& event) {
  if (event.repeat != 0) return;
  const SDL_Keycode key = event.keysym.sym;
  if (key == SDLK_BACKSPACE || key == SDLK_AC_BACK) input_.back_key = true;
  if (key == SDLK_ESCAPE) input_.escape_key = true;
  if (key == SDLK_SPACE) input_.space_key = true;
}

engine::System this_system() {
  const std::string_view name = SDL_GetPlatform();
  if (name == "Android") return engine::System::android;
  return name == "iOS" ? engine::System::ios : engine::System::desktop;
}

}  // namespace platform
