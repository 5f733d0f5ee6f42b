#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/handles.h"
#include "engine/geometry.h"

namespace engine {

/// One atlas image. File names are relative to the data folder.
struct PageData {
  std::string file;
  Folder folder;
  int width = 0;
  int height = 0;
};

/// A rectangle of an atlas page, and where it lies around its picture's origin, in logical units.
struct Image {
  int page = -1;  ///< -1: nothing to draw
  int x = 0, y = 0, width = 0, height = 0;
  Box area;
  bool opaque = false;  ///< has no see-through pixel, so it can be drawn without blending
};

/// A joint's pose relative to its parent: scaled, then turned (clockwise) about its pivot, then moved.
struct JointPose {
  float dx = 0, dy = 0, turn = 0, xscale = 1, yscale = 1, alpha = 1;
};

struct Joint {
  int parent = -1;  ///< always an earlier joint
  Point pivot;
};

/// A part of a cut-out figure. Its image's area is where it lies in the rig's rest pose.
struct FigurePart {
  int joint = -1;
  Image image;
};

/// The jointed parts that all poses of a figure share, in design units.
struct RigData {
  std::vector<Joint> joints;
  std::vector<FigurePart> parts;
};

struct PoseFrame {
  std::vector<JointPose> joints;
  std::vector<std::uint16_t> parts;  ///< those shown, back to front
};

/// A picture is either a list of images, one a frame, or a pose of a rig.
struct PictureData {
  std::string name;
  Folder folder;
  Box box;  ///< its logical rectangle around the origin
  Box hit;
  std::vector<Image> images;
  int rig = -1;
  double rig_scale = 1;  ///< logical units per unit of the rig
  bool loops = true;     ///< the last frame of the pose blends into the first
  std::vector<PoseFrame> pose;

  int frames() const { return static_cast<int>(rig < 0 ? images.size() : pose.size()); }
};

struct SoundData {
  std::string name;
  Folder folder;
  std::string file;
  double seconds = 0;
};

/// A glyph's image lies around the pen, which stands at the top of the line.
struct Glyph {
  char32_t code = 0;
  double advance = 0;
  Image image;
};

struct FontData {
  std::string name;
  double line_height = 0;
  std::vector<Glyph> glyphs;
};

/// Everything the baker tells the game about its data.
struct Manifest {
  std::vector<PageData> pages;
  std::vector<RigData> rigs;
  std::vector<PictureData> pictures;
  std::vector<SoundData> sounds;
  std::vector<FontData> fonts;
};

inline constexpr std::string_view manifest_file = "manifest.bin";

std::string encode_manifest(const Manifest& manifest);
/// Throws std::runtime_error when the bytes are not a whole manifest.
Manifest decode_manifest(std::string_view bytes);

}  // namespace engine
