#pragma once

namespace pemma {

class o_mirror_pemma;

/// The toothpaste and the toothbrush. The dirt must be on her teeth already.
void create_brushing_tools(o_mirror_pemma& child);

}  // namespace pemma
