#include "data/header.h"

#include <algorithm>

#include "base/error.h"
#include "engine/assets/handles.h"

namespace bake {
namespace {

std::string constant(std::string_view type, const std::string& name, const std::string& id_of) {
  return fmt::format("inline constexpr engine::{} {}{{0x{:08x}}};\n", type, name, engine::asset_id(id_of));
}

std::string constants(std::string_view type, std::vector<std::string> names) {
  std::ranges::sort(names);
  std::string lines = names.empty() ? "" : "\n";
  for (const std::string& name : names) lines += constant(type, name, name);
  return lines;
}

std::vector<std::string> names_of(const auto& sources) {
  std::vector<std::string> names;
  for (const auto& source : sources) names.push_back(source.name);
  return names;
}

}  // namespace

std::string header_for(const FolderSource& folder) {
  return fmt::format("// Written by pemma-bake from assets/{}; do not edit.\n", folder.name) +
         "#pragma once\n\n#include \"engine/assets/handles.h\"\n\n" +
         constant("Folder", folder.constant(), folder.name) + constants("Picture", folder.picture_names()) +
         constants("Sound", names_of(folder.sounds)) + constants("Font", names_of(folder.fonts));
}

}  // namespace bake
