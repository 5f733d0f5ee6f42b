#pragma once

#include "engine/graphics/renderer.h"
#include "platform/sdl/sdl.h"

namespace platform {

/// Draws into a window through whichever of GL, Metal or Direct3D SDL finds.
class SdlRenderer : public engine::Renderer {
 public:
  enum class Sync { none, with_display };

  /// Draws nothing until it is started.
  explicit SdlRenderer(Sync sync) : sync_(sync) {}
  SdlRenderer(SDL_Window& window, Sync sync) : SdlRenderer(sync) { start(window); }

  /// Makes the device that draws in the window.
  void start(SDL_Window& window);

  bool is_watched() const override { return true; }
  int losses() const override { return losses_; }
  engine::PixelSize window_size() const override;

  engine::Bitmap decode(std::string_view file) const override;
  std::unique_ptr<engine::Texture> make_texture(const engine::Bitmap& bitmap) override;
  std::unique_ptr<engine::Texture> make_target(engine::PixelSize size) override;

  void set_target(const engine::Texture* target) override;
  void set_clip(const std::optional<engine::Box>& pixels) override;
  void clear(engine::Rgba colour) override;
  void draw(const engine::Material& material, std::span<const engine::Vertex> vertices,
            std::span<const int> indices) override;
  std::string png() override;
  std::unique_ptr<engine::Texture> copy_of_target() override;

  void present();
  /// Returns when the device has drawn all that it was given.
  void finish();
  void note_loss() { ++losses_; }

 private:
  Sync sync_;
  sdl::Owned<SDL_Renderer> renderer_;
  const engine::Texture* target_ = nullptr;
  int losses_ = 0;
};

}  // namespace platform
