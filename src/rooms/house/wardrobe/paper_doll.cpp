/*
 * Draws the doll from back to front and keeps nothing between calls. The hairstyle and the dress
 * are looked up separately, so either table's rows go with the other's. An Assembly holds the
 * canvas, her feet and the pose for one drawing, and its methods place a part as a limb, on the
 * body or on the head. The order of the calls is the layering: shadow, legs, hair behind the body,
 * body with sleeves and hands, then the head.
 */
#include "rooms/house/wardrobe/paper_doll.h"

#include <array>

#include "assets/rooms/house/wardrobe.h"
#include "engine/graphics/canvas.h"

namespace pemma {
namespace {

// Parts are pinned in factor units from her feet. A part without a picture is left out.

struct Piece {
  // The empty default is what sc_draw_pos tests for, so a table row names just the parts that it
  // has.
  Picture picture{};
  Point pin{};
};

/// A part on the left, and its mirror image on the right.
struct Pair {
  Picture picture{};
  Point left{};
  Point right{};
  // Horizontal scale, which limbs() applies and both_on_head() ignores.
  double width = 1;
};

// behind_body is drawn before her body. The veil and behind_head come after the body but before
// the face, and the crown and sides come last.
struct Hair {
  Piece behind_body{};
  Piece veil{};
  Pair behind_head{};
  Piece crown;
  Pair sides{};
};

// A dress in under_sleeves lies beneath the sleeves, as the african and princess ones do; one in
// over_sleeves covers them. The legs default to the shared picture, which the sporty outfit
// replaces.
struct Outfit {
  Piece behind_legs{};
  Pair legs{s_wardrobe_leg, {-56, -62}, {45, -62}};
  Pair socks{};
  Pair shoes;
  std::array<Piece, 2> under_sleeves{};
  Picture sleeve;
  std::array<Piece, 3> over_sleeves{};
};

// Shoes that share these pins use this helper. The plain ones sit elsewhere and are written out in
// the table.
constexpr Pair pair_of(Picture shoe, double width = 1) { return {shoe, {-48, 22}, {37, 22}, width}; }

// Both tables are in the order of Fashion.

constexpr std::array<Hair, 9> hairstyles{{
    {.behind_head = {s_hair_formal_back, {-130, -411}, {112, -411}},
     .crown = {s_hair_formal, {0, -655}},
     .sides = {s_hair_formal_side, {-136, -372}, {119, -376}}},
    {.crown = {s_hair_african, {-12, -710}}, .sides = {s_hair_african_side, {-138, -372}, {120, -372}}},
    {.behind_head = {s_hair_american_back, {-146, -428}, {124, -428}},
     .crown = {s_hair_american, {-8, -652}},
     .sides = {s_hair_american_side, {-134, -369}, {117, -373}}},
    {.behind_body = {s_hair_summer_back, {-12, -579}}, .crown = {s_hair_summer, {-12, -652}}},
    {.veil = {s_hair_indian_back, {-107, -396}},
     .crown = {s_hair_indian, {-14, -660}},
     .sides = {s_hair_indian_side, {-138, -372}, {121, -376}}},
    {.behind_head = {s_hair_sporty_back, {-123, -419}, {100, -419}}, .crown = {s_hair_sporty, {-15, -657}}},
    {.crown = {s_hair_princess, {-10, -739}}, .sides = {s_hair_princess_side, {-137, -366}, {121, -370}}},
    {.crown = {s_hair_everyday, {-14, -654}}, .sides = {s_hair_everyday_side, {-154, -585}, {117, -585}}},
    {.crown = {s_hair_plain, {-15, -653}}, .sides = {s_hair_plain_side, {-158, -585}, {135, -588}}},
}};

// Places left over in the sleeve arrays stay empty pieces and are skipped. An array also accepts
// fewer rows than its size, so a row dropped from either table would still compile and shift the
// fashions after it.
constexpr std::array<Outfit, 9> outfits{{
    {.shoes = pair_of(s_shoe_formal),
     .sleeve = s_sleeve_formal,
     .over_sleeves = {{{s_dress_glamorous_main, {-10, -310}}}}},
    {.shoes = pair_of(s_shoe_african, 0.95),
     .under_sleeves = {{{s_dress_african_main, {-5, -301}}, {s_dress_african_top, {-8, -310}}}},
     .sleeve = s_sleeve_african},
    {.shoes = pair_of(s_shoe_shared),
     .sleeve = s_sleeve_american,
     .over_sleeves = {{{s_dress_american_main, {-9, -309}}}}},
    {.shoes = pair_of(s_shoe_shared), .sleeve = s_sleeve_summer, .over_sleeves = {{{s_dress_summer_main, {-8, -304}}}}},
    {.behind_legs = {s_dress_indian_back, {72, -302}},
     .shoes = pair_of(s_shoe_shared),
     .sleeve = s_sleeve_indian,
     .over_sleeves = {{{s_dress_indian_main, {-8, -302}},
                       {s_dress_indian_cape, {-14, -304}},
                       {s_dress_indian_beads, {-11, -307}}}}},
    {.legs = {s_leg_sporty_upper, {-54, -84}, {44, -88}},
     .socks = {s_leg_sporty_lower, {-56, -56}, {45, -56}},
     .shoes = pair_of(s_shoe_sporty),
     .sleeve = s_sleeve_sporty,
     .over_sleeves = {{{s_dress_sport_main, {-8, -301}}}}},
    {.shoes = pair_of(s_shoe_shared),
     .under_sleeves = {{{s_dress_princess_main, {-3, -305}}}},
     .sleeve = s_sleeve_princess},
    {.shoes = pair_of(s_shoe_shared), .sleeve = s_sleeve_plain, .over_sleeves = {{{s_dress_everyday, {-8, -301}}}}},
    {.shoes = {s_shoe_plain, {-52, 8}, {41, 8}},
     .sleeve = s_sleeve_plain,
     .over_sleeves = {{{s_dress_plain, {-14, -290}}, {s_dress_plain_top, {-10, -300}}}}},
}};

/// Draws each part as it moves with the limb, the body or the head that it belongs to.
struct Assembly {
  // The canvas and the pose are references, so an Assembly must not outlive the call that made it.
  Canvas& canvas;
  Point feet;
  const DollPose& pose;

  void sc_draw_pos(Picture picture, Point offset, const Look& look = {}) const {
    if (picture) canvas.draw(picture, feet + offset, look);
  }

  // The right limb mirrors the left: negative width, opposite angle and opposite sideways shift. A
  // shift of {4, 0} moves the left part by 4 and the right one by -4, while a vertical shift moves
  // both the same way.
  void limbs(const Pair& pair, double angle, Point shift = {}) const {
    sc_draw_pos(pair.picture, pair.left * factor + shift, {.scale = {pair.width, 1}, .angle = angle});
    sc_draw_pos(pair.picture, pair.right * factor + Point{-shift.x, shift.y},
                {.scale = {-pair.width, 1}, .angle = -angle});
  }

  void on_body(const Piece& piece) const {
    sc_draw_pos(piece.picture, piece.pin * factor + Point{0, pose.extra_body_y});
  }

  /// The head turns about her feet and then slides back over her neck, by `slide` for each degree.
  void on_head(const Piece& piece, double slide, Look look = {}) const {
    // Added before the turn, so the shift is turned as well. With a slide of 3.4 and a head at 2
    // degrees it is 6.8 sideways.
    const Point shift{slide * pose.head_angle, pose.extra_body_y * 1.5 * sf};
    // Replaces any angle in the caller's look; its scale and frame are kept.
    look.angle = pose.head_angle;
    sc_draw_pos(piece.picture, turned(piece.pin * factor + shift, pose.head_angle), look);
  }

  void both_on_head(const Pair& pair, double slide) const {
    on_head({pair.picture, pair.left}, slide);
    on_head({pair.picture, pair.right}, slide, {.scale = {-1, 1}});
  }
};

constexpr double back_slide = 3.3;
constexpr double front_slide = 3.4;

// No part drawn by limbs() here gets extra_body_y, so her feet stay put while she breathes. The
// piece behind the legs belongs to the dress and does move with the body.
void draw_legs(const Assembly& doll, const Outfit& outfit) {
  const double angle = doll.pose.leg_angle;
  doll.on_body(outfit.behind_legs);
  doll.limbs(outfit.legs, angle);
  doll.limbs(outfit.socks, angle);
  doll.limbs(outfit.shoes, angle, {angle, 0});
}

void draw_body(const Assembly& doll, const Outfit& outfit) {
  const double angle = doll.pose.arm_angle;
  const Point bob{0, doll.pose.extra_body_y};
  doll.on_body({s_wardrobe_body, {-11, -324}});
  for (const Piece& piece : outfit.under_sleeves) doll.on_body(piece);
  doll.limbs({outfit.sleeve, {-92, -273}, {70, -273}}, angle, bob);
  for (const Piece& piece : outfit.over_sleeves) doll.on_body(piece);
  // The hand is a separate picture, so besides the bob it gets an offset that depends on the arm's
  // angle. At angle 0 that offset is nothing.
  doll.limbs({s_wardrobe_hand, {-131, -203}, {109, -203}}, angle, bob + polar(angle, angle));
}

void draw_head(const Assembly& doll, const Hair& hair) {
  constexpr Point mouth{-11, -363};
  doll.on_head(hair.veil, back_slide);
  doll.both_on_head(hair.behind_head, back_slide);
  doll.on_head({s_wardrobe_head, {-11, -330}}, front_slide);
  doll.on_head({s_wardrobe_eyes, {-11, -459}}, front_slide, {.frame = doll.pose.eyes_frame});
  if (doll.pose.laughing) {
    doll.on_head({s_wardrobe_mouth_laugh, mouth}, front_slide, {.scale = {0.9, 1}});
  } else {
    doll.on_head({s_wardrobe_mouth_smile, mouth}, front_slide);
  }
  doll.on_head(hair.crown, front_slide);
  doll.both_on_head(hair.sides, front_slide);
}

}  // namespace

void draw_paper_doll(Canvas& canvas, Point feet, const DollPose& pose, Fashion hairstyle, Fashion dress) {
  // at() throws for a value outside the enum's nine, where plain indexing would read past the
  // table.
  const Hair& hair = hairstyles.at(static_cast<std::size_t>(hairstyle));
  const Outfit& outfit = outfits.at(static_cast<std::size_t>(dress));
  const Assembly doll{canvas, feet, pose};
  doll.sc_draw_pos(s_wardrobe_shadow, {0, 46 * factor}, {.scale = pose.shadow_scale});
  draw_legs(doll, outfit);
  // Moves with the head but has to be drawn before the body, which is why draw_head leaves it out.
  doll.on_head(hair.behind_body, back_slide);
  draw_body(doll, outfit);
  draw_head(doll, hair);
}

}  // namespace pemma
