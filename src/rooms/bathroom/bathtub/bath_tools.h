#pragma once

namespace pemma {

class o_bathtub_pemma;

/// The shampoo, the sponge, the hand shower's button and the towel.
void create_bath_tools(o_bathtub_pemma& child);

}  // namespace pemma
