#pragma once

#include "characters/cat/cat.h"
#include "characters/surroundings.h"
#include "core/controls/drag.h"
#include "core/controls/glow.h"
#include "core/controls/press.h"
#include "progression/padlock.h"

namespace pemma {

/// How the cat's bed and ball look in a room, and where they are.
struct CatCorner;

/// The cat's bed: a tap sends her to sleep in it until she is rested.
class o_cat_bed : public Object, public Padlocked {
 public:
  o_cat_bed(Game& owner, const CatCorner& corner);

  void update() override;
  void draw(Canvas& canvas) override;
  std::optional<Padlock> padlock_for(Item item) const override;

  bool has_cat = false;
  double cat_alpha = 0;

 private:
  void invite_cat();

  const CatCorner& corner_;
  Press press_;
  Glow glow_{*this, record._tutorial_cat_bed};
  double cat_index_ = 0;
};

/// The cat's ball: dropped on her, it starts a game. The cat draws it, at her own depth.
class o_cat_ball : public Object, public Carriable, public Padlocked {
 public:
  o_cat_ball(Game& owner, const CatCorner& corner);

  void update() override;
  bool carried() const override { return drag_.held(); }
  std::optional<Padlock> padlock_for(Item item) const override;

  /// One frame of the game. True at the end of a round.
  bool roll();

  void draw_resting_shadow(Canvas& canvas) const;
  void draw_resting(Canvas& canvas) const;
  void draw_in_play(Canvas& canvas, const o_cat& cat) const;

  bool can_use = true;  ///< false while the cat plays with it

 private:
  void pick_up();
  void drop();
  bool bounces() const;
  void draw_shadow(Canvas& canvas, Point at, double size, double spread, double opacity) const;

  const CatCorner& corner_;
  Drag drag_;
};

}  // namespace pemma
