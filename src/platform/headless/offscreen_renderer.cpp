/*
 * Forwards drawing to an SDL renderer kept in a Device, which device() builds on first use and
 * keeps for the life of the object. Making textures, drawing and reading pixels back all go
 * through device(), and so throw std::runtime_error when pixels are off. Decoding needs no device
 * and works either way.
 */
#include "platform/headless/offscreen_renderer.h"

#include "platform/sdl/images.h"
#include "platform/sdl/sdl_renderer.h"

namespace platform {

struct OffscreenRenderer::Device {
  explicit Device(engine::PixelSize size)
      : window(sdl::own(SDL_CreateWindow("", 0, 0, size.width, size.height,
                                         sdl::hidden_window_offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_OPENGL),
                        "cannot open a window in memory")) {}

  // Built in this order and destroyed in reverse: the renderer is given the window, so the window
  // must stand above it.
  sdl::Video video{sdl::Video::Kind::offscreen};
  sdl::Owned<SDL_Window> window;
  SdlRenderer renderer{*window, SdlRenderer::Sync::none};
};

OffscreenRenderer::OffscreenRenderer(engine::PixelSize size, Pixels pixels) : size_(size), pixels_(pixels) {}
OffscreenRenderer::~OffscreenRenderer() = default;

OffscreenRenderer::Device& OffscreenRenderer::device() {
  if (!has_pixels()) throw std::runtime_error("pixels are switched off");
  // Should building it throw, device_ stays null: started() stays false and the next call tries
  // again.
  if (!device_) device_ = std::make_unique<Device>(size_);
  return *device_;
}

engine::Bitmap OffscreenRenderer::decode(std::string_view file) const { return sdl::decode_image(file); }

std::unique_ptr<engine::Texture> OffscreenRenderer::make_texture(const engine::Bitmap& bitmap) {
  // Counted before device() is asked, so it rises even when that throws; targets are not counted.
  ++textures;
  return device().renderer.make_texture(bitmap);
}

std::unique_ptr<engine::Texture> OffscreenRenderer::make_target(engine::PixelSize size) {
  return device().renderer.make_target(size);
}

void OffscreenRenderer::set_target(const engine::Texture* target) { device().renderer.set_target(target); }
void OffscreenRenderer::set_clip(const std::optional<engine::Box>& pixels) { device().renderer.set_clip(pixels); }
void OffscreenRenderer::clear(engine::Rgba colour) { device().renderer.clear(colour); }

void OffscreenRenderer::draw(const engine::Material& material, std::span<const engine::Vertex> vertices,
                             std::span<const int> indices) {
  ++batches;
  device().renderer.draw(material, vertices, indices);
}

std::string OffscreenRenderer::png() { return device().renderer.png(); }
std::unique_ptr<engine::Texture> OffscreenRenderer::copy_of_target() { return device().renderer.copy_of_target(); }
void OffscreenRenderer::finish() { device().renderer.finish(); }

}  // namespace platform
