#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/handles.h"
#include "engine/geometry.h"

namespace engine {

struct Manifest;
struct PictureData;
struct SoundData;
struct FontData;

/// Whether a file of the data folder can be read now.
enum class Arrival {
  here,    ///< it reads at once, as all do on a desktop (a damaged or missing one as nothing)
  coming,  ///< it is on its way
  lost,    ///< it could not be had, and reads as nothing
};

/// Where the files of the data folder come from. A desktop has them all from the start; a browser receives most of
/// them while the game goes on, and whoever needs one that has not come yet asks again at a later frame.
class DataFiles {
 public:
  virtual ~DataFiles() = default;
  /// The whole of a file, named as in the manifest; nothing when it cannot be read, or has not come yet.
  virtual std::optional<std::string> bytes(std::string_view file) const = 0;
  /// Asking after a file that is coming brings it before those that nobody asked for.
  virtual Arrival arrival(std::string_view /*file*/) const { return Arrival::here; }
};

/// What is known about the baked assets without loading a pixel or a sample. The handle "none" is an empty
/// picture of one frame, or a silence of no length.
class Library {
 public:
  /// Reads the manifest in a data folder; throws std::runtime_error when it is missing or damaged. The other files
  /// are read from the folder too, unless they come from `arriving`.
  explicit Library(const std::string& data_folder, const DataFiles* arriving = nullptr);
  Library(Manifest manifest, std::string data_folder, const DataFiles* arriving = nullptr);
  ~Library();

  /// The picture's logical rectangle around its origin.
  const Box& box(Picture picture) const;
  const Box& hit_box(Picture picture) const;
  double width(Picture picture) const { return box(picture).width(); }
  double height(Picture picture) const { return box(picture).height(); }
  /// The origin, measured from the picture's top left corner.
  Point origin(Picture picture) const { return -box(picture).top_left(); }
  int frames(Picture picture) const;
  double seconds(Sound sound) const;

  const PictureData& operator[](Picture picture) const;
  const SoundData& operator[](Sound sound) const;
  const FontData& operator[](Font font) const;
  const Manifest& manifest() const;
  std::string path_of(std::string_view file) const;
  /// The whole of a data file, once it is there; nothing when it cannot be read.
  std::optional<std::string> bytes(std::string_view file) const;
  /// Whether a data file can be read now; one that is coming is brought first.
  Arrival arrival(std::string_view file) const;
  /// The same for the files of a folder's pictures and sounds together: the furthest from here of theirs.
  Arrival arrival(Folder folder) const;

 private:
  struct Index;
  std::unique_ptr<Index> index_;
};

}  // namespace engine
