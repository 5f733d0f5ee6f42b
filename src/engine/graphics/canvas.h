#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/look.h"
#include "engine/platform.h"

namespace engine {

class Canvas;
class Library;
class Renderer;
struct Layer;

/// An off-screen picture, freed with its owner. Its size is in room units; its pixels follow the render size. It
/// is never lost: the engine remembers what was drawn, and redraws it when it must.
class Surface {
 public:
  /// False before it is first painted.
  explicit operator bool() const { return layer_ != nullptr; }
  Point size() const;

 private:
  friend class Canvas;
  std::shared_ptr<const Layer> layer_;
};

/// Rings that spread over a surface from a point.
struct Ripple {
  Point centre;  ///< within the surface
  double time = 0;
  double amount = 90;      ///< the higher, the closer the rings
  double distortion = 74;  ///< the higher, the weaker the bend
  double speed = 2;

  constexpr bool operator==(const Ripple&) const = default;
};

/// A text that can be seen, and its middle in the screen-space layer.
struct ShownText {
  std::string text;
  Point centre;
};

/// Where a picture was drawn, in the screen-space layer: its origin and its turn.
struct ShownPicture {
  Point at;
  double angle;
};

/// All drawing, in room units. Nothing is sticky: colour, alpha and font come with each call. A call only notes
/// what to draw; the pixels are made when the frame is rendered.
class Canvas {
 public:
  Canvas(const Library& library, Renderer& renderer, Threads threads);
  ~Canvas();

  void draw(Picture picture, Point at, const Look& look = {});
  /// Draws the part of a picture measured from its top left corner; `at` is the part's top left corner.
  void draw_part(Picture picture, const Box& part, Point at, const Look& look = {});
  void draw_stretched(Picture picture, const Box& area, const Look& look = {});

  void fill(const Box& area, const Paint& paint);
  void fill_gradient(const Box& area, const Paint& top, const Paint& bottom);
  void fill_ellipse(const Box& area, const Paint& paint, int segments = 64);
  /// The share of a disc that runs clockwise from 12 o'clock.
  void fill_sector(Point centre, double radius, double share, const Paint& paint);
  void fill_triangle(Point a, Point b, Point c, const Paint& paint);
  /// Darkens every other line of an area, as on a picture tube.
  void scanlines(const Box& area, double strength);

  /// `#` breaks a line. There is no kerning, so a prefix measures as it is laid out.
  void text(std::string_view text, Point at, const TextStyle& style);
  /// The width and height of a text at the style's scale.
  Point measure(std::string_view text, const TextStyle& style) const;

  /// Clears a surface to nothing and draws into it; `area` is the part of the room that it shows. Works in any
  /// phase of the frame, and may nest.
  void paint(Surface& surface, const Box& area, const std::function<void()>& drawing);
  /// `at` is the surface's top left corner. Blend::copy is the fast way to draw an opaque one.
  void draw(const Surface& surface, Point at, const Look& look = {});
  void draw_rippled(const Surface& surface, Point at, const Ripple& ripple, double alpha = 1);
  /// The surface as the bytes of a PNG file; empty when it cannot be read back.
  std::string png(const Surface& surface);
  /// Draws only inside an area: the cheap way to show a list through its window.
  void clipped(const Box& area, const std::function<void()>& drawing);

  /// Loads these folders' pictures and frees all others, fonts aside. Any other picture loads on first use.
  void keep_only(std::span<const Folder> folders);
  void prefetch(Folder folder);
  void flush(Folder folder);
  /// On one thread, decodes a frame's piece of the folders that are held; the engine calls it at each frame.
  void load_some();
  /// Whether the folders that are held have been decoded, which goes on while the game does. With threads it returns
  /// once they have; on one thread it says whether the pieces are all done.
  bool finish_loading();
  /// Called with the name of a picture that is drawn although its folder was not loaded beforehand.
  std::function<void(Folder folder, std::string_view picture)> on_late_load;

  /// The texts of the last frame; an outline's or a shadow's copies count as one.
  std::vector<ShownText> shown_texts() const;
  /// Where the last frame showed a picture; a part of it, or one inside a clip, counts by its origin.
  std::vector<ShownPicture> shown(Picture picture) const;

 private:
  friend class Engine;

  void begin_frame(const Box& screen, PixelSize render_size);
  /// What is drawn from now on is seen through this part of the room.
  void look_through(const Box& view);
  void end_frame();
  void render(Colour background);

  void add_picture(Picture picture, Point at, const Look& look, const Box* part);

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
