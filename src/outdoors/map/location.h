#pragma once

#include <string_view>

#include "core/controls/press.h"
#include "core/object.h"

namespace pemma {

/// A place on the world map, whose tap opens its preview.
class Location : public Object {
 public:
  struct Names {
    std::string_view title;  ///< of its preview
    std::string_view event;  ///< sent when the preview opens
  };

  Location(Game& owner, Point at, Picture shown, Names names, TapGate gives_way_to = TapGate::none);

  void update() override;
  void draw(Canvas& canvas) override;

 protected:
  /// During the tutorial a place may light up under a tap and still not open.
  virtual bool opens() const { return game.tutorial_finished(); }
  virtual void animate() {}
  /// Draws the moving parts, in the look of the place itself or in that of its highlight.
  virtual void draw_parts(Canvas& /*canvas*/, const Look& /*look*/) const {}

 private:
  Names names_;
  Press press_;
};

/// The farm on the horizon. It lies behind the backdrop, so the map's scenery draws it.
class o_worldmap_farm : public Location {
 public:
  explicit o_worldmap_farm(Game& owner);
};

void create_locations(Game& game);
bool sc_is_touching_location(const Game& game);

}  // namespace pemma
