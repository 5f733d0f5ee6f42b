#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "engine/assets/manifest.h"
#include "engine/graphics/batcher.h"

namespace engine {

class Library;

/// Holds the atlas pages that are in use, halved copies of the images that are drawn small, and spare targets.
class TextureStore {
 public:
  TextureStore(const Library& library, Renderer& renderer, Batcher& batcher);

  /// Frees the pages of all other folders; loads the missing ones if anybody is looking.
  void hold(std::span<const Folder> folders);
  /// Frees what has piled up or was lost. Call it before drawing.
  void tidy();

  /// The texels to draw an image from when one of its own covers `zoom` pixels. Filtering alone would skip
  /// texels below half size, and so shimmer.
  Patch patch(const Image& image, Filter filter, double zoom);
  /// A target, with anything in it. It is lent again once nobody else holds it.
  std::shared_ptr<Texture> borrow_target(PixelSize size);

 private:
  static constexpr int most_halvings = 4;
  static constexpr std::size_t filters = 3;

  /// A target that is filled with halved images, row by row.
  struct Sheet {
    std::unique_ptr<Texture> texture;
    Point free;
    double row_bottom = 0;
  };

  struct Spare {
    std::shared_ptr<Texture> texture;
    int idle_frames = 0;
  };

  const Texture& page(int number, Filter filter);
  Patch halved(const Image& image, Filter filter, int times);
  Patch make_room(Point size, int times);
  void forget_halved();

  const Library& library_;
  Renderer& renderer_;
  Batcher& batcher_;
  int losses_ = 0;
  std::vector<std::array<std::unique_ptr<Texture>, filters>> pages_;
  std::map<std::tuple<const Image*, Filter, int>, Patch> halved_;
  std::array<std::vector<Sheet>, most_halvings> sheets_;  ///< apart, as none may be read and written at once
  std::vector<Spare> spares_;
};

}  // namespace engine
