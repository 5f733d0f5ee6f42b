#pragma once

#include "engine/graphics/renderer.h"

namespace platform {

/// The real renderer on a window in memory, which is opened only when pixels are first asked for.
class OffscreenRenderer : public engine::Renderer {
 public:
  enum class Pixels { on_demand, off };

  explicit OffscreenRenderer(engine::PixelSize size, Pixels pixels = Pixels::on_demand);
  ~OffscreenRenderer() override;

  bool is_watched() const override { return watched; }
  bool has_pixels() const override { return pixels_ == Pixels::on_demand; }
  int losses() const override { return 0; }
  engine::PixelSize window_size() const override { return size_; }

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

  /// Returns when all that was drawn has become pixels.
  void finish();
  bool started() const { return device_ != nullptr; }

  bool watched = false;  ///< makes pictures load ahead, as they do in a window
  int batches = 0;
  int textures = 0;  ///< made from bitmaps

 private:
  struct Device;
  Device& device();

  engine::PixelSize size_;
  Pixels pixels_;
  std::unique_ptr<Device> device_;
};

}  // namespace platform
