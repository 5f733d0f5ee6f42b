#pragma once

#include <span>
#include <string>

#include "engine/graphics/batcher.h"
#include "engine/graphics/figure.h"
#include "engine/graphics/layer.h"
#include "engine/graphics/texture_store.h"

namespace engine {

/// Turns the strokes that a canvas has noted into pixels.
class Painter {
 public:
  Painter(const Library& library, Renderer& renderer);

  TextureStore& textures() { return textures_; }

  /// Paints a frame, letterboxed, into the window.
  void show(const Layer& frame, PixelSize render_size, Colour background);
  std::string png(const Layer& layer, double density);

 private:
  /// Where the strokes of one layer go.
  struct Easel {
    Box pixels;
    Transform to_pixels;
  };

  /// Gives pixels to the surfaces that a layer shows, ahead of it, since changing target in between is slow.
  void prepare_surfaces(const Layer& layer, double density);
  void give_pixels(const Layer& layer, double density);
  void paint(const Layer& layer, const Box& pixels);

  void paint(const stroke::Picture& picture, const Easel& easel);
  void paint(const stroke::Rectangle& rectangle, const Easel& easel);
  void paint(const stroke::Ellipse& ellipse, const Easel& easel);
  void paint(const stroke::Triangle& triangle, const Easel& easel);
  void paint(const stroke::Scanlines& scanlines, const Easel& easel);
  void paint(const stroke::Text& text, const Easel& easel);
  void paint(const stroke::Surface& surface, const Easel& easel);
  void paint(const stroke::Clip& clip, const Easel& easel);
  static void paint(const stroke::View& view, Easel& easel);

  void paint_image(const Image& image, const Transform& to_pixels, Paint paint, Filter filter,
                   const std::optional<Box>& part = {});
  void paint_figure(const stroke::Picture& figure, const Transform& to_pixels, const Easel& easel);
  void paint_parts(std::span<const PosedPart> parts, const Transform& to_pixels, Colour tint, Filter filter);
  void paint_rippled(const stroke::Surface& surface, const Transform& to_pixels);

  const Library& library_;
  Renderer& renderer_;
  Batcher batcher_;
  TextureStore textures_;
};

}  // namespace engine
