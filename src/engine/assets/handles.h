#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// The id of an asset's name (32-bit FNV-1a). It depends on nothing else, so adding an asset renumbers none.
constexpr std::uint32_t asset_id(std::string_view name) {
  std::uint32_t hash = 2166136261U;
  for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
  return hash;
}

/// Names one baked asset; the baker generates a constant for each. The default handle means "none".
template <class Kind>
struct AssetHandle {
  std::uint32_t id = 0;

  constexpr explicit operator bool() const { return id != 0; }
  constexpr bool operator==(const AssetHandle&) const = default;
};

using Picture = AssetHandle<struct PictureKind>;
using Sound = AssetHandle<struct SoundKind>;
using Font = AssetHandle<struct FontKind>;
/// The pictures and sounds of one folder of assets/, which are loaded and freed together.
using Folder = AssetHandle<struct FolderKind>;

}  // namespace engine
