// The manifest on disk: its fields in order, each number as a variable-length integer.
// One list of fields for each struct serves both writing and reading.

#include <bit>
#include <concepts>
#include <stdexcept>
#include <type_traits>

#include "engine/assets/manifest.h"

namespace engine {
namespace {

/// The digit goes up whenever a list of fields changes.
constexpr std::string_view signature = "pemma-data-1";

// Ignores const, so that one field list accepts the const structs of the Writer and the mutable
// ones of the Reader.
template <class Value, class Struct>
concept Is = std::same_as<std::remove_const_t<Value>, Struct>;

void fields(auto& io, Is<Point> auto& v) { io(v.x, v.y); }
void fields(auto& io, Is<Box> auto& v) { io(v.left, v.top, v.right, v.bottom); }
void fields(auto& io, Is<Folder> auto& v) { io(v.id); }
void fields(auto& io, Is<PageData> auto& v) { io(v.file, v.folder, v.width, v.height); }
void fields(auto& io, Is<Image> auto& v) { io(v.page, v.x, v.y, v.width, v.height, v.area, v.opaque); }
void fields(auto& io, Is<JointPose> auto& v) { io(v.dx, v.dy, v.turn, v.xscale, v.yscale, v.alpha); }
void fields(auto& io, Is<Joint> auto& v) { io(v.parent, v.pivot); }
void fields(auto& io, Is<FigurePart> auto& v) { io(v.joint, v.image); }
void fields(auto& io, Is<RigData> auto& v) { io(v.joints, v.parts); }
void fields(auto& io, Is<PoseFrame> auto& v) { io(v.joints, v.parts); }
// The order of the names is the file format: swapping two of them makes older data read wrongly,
// even though the code still compiles.
void fields(auto& io, Is<PictureData> auto& v) {
  io(v.name, v.folder, v.box, v.hit, v.images, v.rig, v.rig_scale, v.loops, v.pose);
}
void fields(auto& io, Is<SoundData> auto& v) { io(v.name, v.folder, v.file, v.seconds); }
void fields(auto& io, Is<Glyph> auto& v) { io(v.code, v.advance, v.image); }
void fields(auto& io, Is<FontData> auto& v) { io(v.name, v.line_height, v.glyphs); }
void fields(auto& io, Is<Manifest> auto& v) { io(v.pages, v.rigs, v.pictures, v.sounds, v.fonts); }

/// A real number's low bytes are mostly zero, so with its bytes reversed it makes a short integer.
constexpr std::uint64_t reversed(std::uint64_t word) { return __builtin_bswap64(word); }

// Walks a struct recursively: put hands a struct to fields, which calls back with its members,
// until numbers are left. Strings and vectors become a count followed by their elements.
class Writer {
 public:
  void operator()(const auto&... values) { (put(values), ...); }

  std::string bytes{signature};

 private:
  template <class T>
  void put(const T& value) {
    if constexpr (std::floating_point<T>) {
      // Floats are widened to double, so both sizes share one format. 1.0 has the bits
      // 3FF0000000000000; reversed they are F03F, which takes three bytes instead of ten.
      put(reversed(std::bit_cast<std::uint64_t>(static_cast<double>(value))));
    } else if constexpr (std::integral<T>) {
      auto rest = static_cast<std::uint64_t>(value);
      // Seven bits a byte, lowest first, with the top bit meaning that more follow: 300 becomes AC
      // 02. A negative number is sign-extended to 64 bits, so -1 takes ten bytes and turns back
      // into -1 when the Reader narrows it.
      for (; rest >= 0x80; rest >>= 7) bytes += static_cast<char>(rest | 0x80);
      bytes += static_cast<char>(rest);
    } else if constexpr (requires { value.begin(); }) {
      put(value.size());
      for (const auto& element : value) put(element);
    } else {
      fields(*this, value);
    }
  }
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {
    if (!rest_.starts_with(signature)) throw std::runtime_error("the game data is of another version");
    rest_.remove_prefix(signature.size());
  }

  void operator()(auto&... values) { (get(values), ...); }
  void finish() const { require(rest_.empty()); }

 private:
  static void require(bool sound) {
    if (!sound) throw std::runtime_error("the game data is damaged");
  }

  std::uint64_t word() {
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
      // Ten bytes, with shifts 0 to 63, can hold any 64-bit word. An eleventh is refused, since
      // shifting by 64 or more is undefined.
      require(!rest_.empty() && shift < 64);
      const auto byte = static_cast<unsigned char>(rest_.front());
      rest_.remove_prefix(1);
      value |= std::uint64_t{byte & 0x7fU} << shift;
      if (byte < 0x80) return value;
    }
  }

  template <class T>
  void get(T& value) {
    if constexpr (std::floating_point<T>) {
      value = static_cast<T>(std::bit_cast<double>(reversed(word())));
    } else if constexpr (std::integral<T>) {
      value = static_cast<T>(word());
    } else if constexpr (requires { value.resize(0); }) {
      const std::uint64_t count = word();
      // An element takes at least one byte, so a count above the bytes left must be wrong.
      // Checking it before resize keeps a damaged count from asking for a huge amount of memory.
      require(count <= rest_.size());
      value.resize(count);
      for (auto& element : value) get(element);
    } else {
      fields(*this, value);
    }
  }

  std::string_view rest_;
};

}  // namespace

std::string encode_manifest(const Manifest& manifest) {
  Writer writer;
  writer(manifest);
  // A member of a local variable is not moved on return by itself; without std::move the whole
  // string would be copied.
  return std::move(writer.bytes);
}

Manifest decode_manifest(std::string_view bytes) {
  Reader reader(bytes);
  Manifest manifest;
  reader(manifest);
  // Bytes left over after the last field count as damage too.
  reader.finish();
  return manifest;
}

}  // namespace engine
