#pragma once

#include <optional>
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
  Painter(const Library& library, Renderer& renderer, Threads threads);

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

  /// The strokes that a frame begins with and that the last frames began with too, and the pixels that they made.
  /// Behind a dialog the room stands still, and copying it costs less than drawing it again.
  struct StillPart {
    Layer strokes;
    std::unique_ptr<Texture> pixels;
    Box placed;
    Rgba background;
    int losses = 0;
    int frames_shown = 0;
  };
  struct StillStrokes {
    std::size_t copied = 0;   ///< from the still part that is kept
    std::size_t to_keep = 0;  ///< as a new still part, once they are painted
  };

  StillStrokes still_strokes(const Layer& frame, const Box& pixels, Rgba background);

  /// Gives pixels to the surfaces that a layer shows, ahead of it, since changing target in between is slow.
  void prepare_surfaces(const Layer& layer, double density, std::size_t from = 0);
  void give_pixels(const Layer& layer, double density);
  /// Paints the strokes from `from` to `to`. Those before are taken as painted already: only their views and clips
  /// still count.
  void paint(const Layer& layer, const Box& pixels, std::size_t from = 0, std::size_t to = -1);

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
  std::vector<Stroke> last_frame_;
  std::size_t still_last_frame_ = 0;
  int steady_frames_ = 0;  ///< for which the frame has begun with the same strokes
  int wait_ = 0;           ///< before such strokes are kept
  std::optional<StillPart> still_;
};

}  // namespace engine
