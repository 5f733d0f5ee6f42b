#pragma once

#include "platform/sdl/sdl_window.h"
#include "platform/web/browser.h"

namespace platform {

/// The canvas that fills the browser's window. Its shape when the game starts picks the layout, as a tablet's
/// display does; later the picture is letterboxed in whatever shape the window takes.
class WebDisplay : public engine::Display {
 public:
  explicit WebDisplay(SdlWindow& window) : window_(window) {}

  engine::PixelSize size() const override { return browser::window_pixels(); }
  void set_full_screen(bool on) override { browser::set_full_screen(on); }
  void show_cursor(bool shown) override { window_.show_cursor(shown); }

 private:
  SdlWindow& window_;
};

}  // namespace platform
