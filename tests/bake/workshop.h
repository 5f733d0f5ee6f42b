/*
 * Gives tests a private scratch folder to write source sheets into, runs the real asset build on
 * it and reads the result back as a decoded manifest and as single pixels. The calls have an
 * order: write or sheet first, then bake, and only then picture, pixel and centre, which read the
 * manifest that bake fills. IsBox compares boxes with a small tolerance.
 */
#pragma once

#include <gmock/gmock.h>
#include <webp/decode.h>

#include <algorithm>

#include "base/error.h"
#include "data/build.h"
#include "engine/assets/manifest.h"

namespace bake {

/// An assets folder with a one-colour palette, and what the baker makes of it.
class Workshop : public testing::Test {
 protected:
  Workshop() {
    sheet("palette.svg", R"svg(<style>.red { fill: url(#red) }</style>
      <defs><linearGradient id="red"><stop stop-color="#f00"/></linearGradient></defs>)svg");
  }

  void write(const std::string& file, const std::string& text) { write_file(assets / file, text); }
  void sheet(const std::string& file, const std::string& content, const std::string& attributes = "") {
    write(file, "<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes + ">" + content + "</svg>");
  }

  void bake() {
    build(assets, data, headers, cache);
    manifest = engine::decode_manifest(read_file(data / engine::manifest_file));
  }

  // An empty string means that the bake went through. Only Error becomes text; an exception of
  // another type still reaches the test.
  std::string fault_of_baking() {
    try {
      bake();
    } catch (const Error& fault) {
      return fault.what();
    }
    return "";
  }

  const engine::PictureData& picture(const std::string& name) const {
    const auto found = std::ranges::find(manifest.pictures, name, &engine::PictureData::name);
    if (found == manifest.pictures.end()) throw Error("{} was not baked", name);
    return *found;
  }

  /// As ARGB, from the page on disk; the place counts from the image's top left pixel.
  uint32_t pixel(const engine::Image& image, int x, int y) const {
    const std::string file = read_file(data / manifest.pages.at(static_cast<size_t>(image.page)).file);
    int width = 0;
    uint8_t* argb = WebPDecodeARGB(reinterpret_cast<const uint8_t*>(file.data()), file.size(), &width, nullptr);
    uint32_t colour = 0;
    // Rows lie one after another, four bytes to a pixel, alpha first. Opaque red is FF FF 00 00 in
    // memory and comes out as 0xFFFF0000.
    for (int byte = 0; byte < 4; ++byte) colour = colour << 8 | argb[((image.y + y) * width + image.x + x) * 4 + byte];
    WebPFree(argb);
    return colour;
  }
  uint32_t centre(const engine::Image& image) const { return pixel(image, image.width / 2, image.height / 2); }

  // Must stay ahead of the paths and the cache, which are initialised from it.
  ScratchFolder scratch;
  const fs::path assets = scratch / "assets";
  const fs::path data = scratch / "data";
  const fs::path headers = scratch / "headers";
  const Cache cache{scratch / "cache"};
  engine::Manifest manifest;
};

MATCHER_P4(IsBox, left, top, right, bottom, "") {
  *result_listener << arg.left << ' ' << arg.top << ' ' << arg.right << ' ' << arg.bottom;
  // The worst of the four edges decides.
  return std::max({std::abs(arg.left - left), std::abs(arg.top - top), std::abs(arg.right - right),
                   std::abs(arg.bottom - bottom)}) < 0.01;
}

}  // namespace bake
