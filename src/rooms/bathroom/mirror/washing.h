#pragma once

namespace pemma {

class o_mirror_pemma;

/// The hand soap, the face soap, the hand shower's button and the rinsing glass.
void create_washing_tools(o_mirror_pemma& child);

}  // namespace pemma
