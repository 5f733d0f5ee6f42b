#pragma once

#include <string>

#include "engine/input.h"
#include "engine/platform.h"
#include "platform/sdl/sdl_renderer.h"

namespace platform {

/// The game's full-screen window and what the player does in it.
class SdlWindow : public engine::Display {
 public:
  /// Starts the display; the window opens later, full-screen unless told otherwise, with the picture in the PNG file
  /// `icon` as its icon (none where it is empty, as in a browser's page, which has its own).
  SdlWindow(std::string title, std::string icon, bool full_screen = true);

  /// Opens the window and the device that draws in it, which can take a while: what need not wait for them can be
  /// started first.
  void open();

  /// Before the window opens, that of the display that it will cover.
  engine::PixelSize size() const override;
  void set_full_screen(bool on) override;
  void show_cursor(bool shown) override;

  SdlRenderer& renderer() { return renderer_; }

  /// The next frame's input, with the pointer mapped back through the letterbox into a room of this size.
  engine::Input read_input(engine::Point room_size);
  /// Blocks for as long as the game is in the background or minimised.
  void wait_until_resumed();
  /// True once the window is closed or the program is told to end by a signal.
  bool closed() const { return closed_; }

 private:
  void handle(const SDL_Event& event);
  void handle(const SDL_WindowEvent& event);
  void handle(const SDL_MouseButtonEvent& event);
  void handle(const SDL_KeyboardEvent& event);

  sdl::Video video_{sdl::Video::Kind::display};
  std::string title_;
  std::string icon_;
  bool full_screen_ = true;
  bool managed_ = true;  ///< by a window manager, which alone can make a window full-screen
  sdl::Owned<SDL_Window> window_;
  SdlRenderer renderer_{SdlRenderer::Sync::with_display};
  engine::Input input_;
  engine::Point mouse_;  ///< in the window's own units, which on a high-DPI display are not pixels
  bool closed_ = false;
};

engine::System this_system();

}  // namespace platform
