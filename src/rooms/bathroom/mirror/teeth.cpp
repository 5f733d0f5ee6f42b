/*
 * Lays specks on the teeth and keeps them and the paste fixed to the moving head. Scrubbing fades
 * a speck, leaves paste in its place partway and destroys it at the end. Speck positions are kept
 * in the game record, so the same teeth are dirty on a later visit.
 */
#include "rooms/bathroom/mirror/teeth.h"

#include <utility>

#include "assets/rooms/bathroom/mirror.h"

namespace pemma {
namespace {

constexpr int unseen_specks = 7;
constexpr double scrubbed_away = 0.2;
constexpr double starts_frothing = 0.7;

/// The upper teeth and then the lower, in factor units.
constexpr std::array<Record::ToothMark, Record::max_teeth_dirt> teeth{{
    {1306, 834, 0.9},
    {1326, 836, 1},
    {1355, 838, 1},
    {1382, 838, 1},
    {1407, 834, 1},
    {1429, 830, 0.9},
    {1310, 905, 0.4},
    {1331, 913, 0.8},
    {1355, 917, 1},
    {1383, 917, 1},
    {1408, 913, 0.8},
    {1428, 904, 0.5},
}};

Record::ToothMark mark_on(const Game& game, int tooth) {
  const Point at = game.at_factor(teeth[tooth].x, teeth[tooth].y);
  return {at.x, at.y, teeth[tooth].scale * factor};
}

}  // namespace

OnTooth::OnTooth(const o_mirror_pemma& her, Point offset, Picture shown)
    : Object(her.game, her.pos + offset, shown), child(her), from_origin(offset) {
  depth = her.depth - 1;
}

void OnTooth::update() {
  angle = child.head_angle();
  // Repeats the head's motion for a point on it: turned about her origin, then slid 5 factor units
  // per degree, or 20 at 4 degrees.
  pos = child.pos + turned(from_origin, angle) + Point{5 * factor * angle, 0};
}

o_mirror_toothpaste::o_mirror_toothpaste(Game& /*owner*/, const o_mirror_pemma& her, Point offset)
    : OnTooth(her, offset, s_mirror_toothpaste) {
  alpha = 0;
}

void o_mirror_toothpaste::update() {
  OnTooth::update();
  approach(alpha, 1, 0.05);
}

o_mirror_dirt::o_mirror_dirt(Game& /*owner*/, const o_mirror_pemma& her, const Record::ToothMark& mark)
    : OnTooth(her, Point{mark.x, mark.y} - her.pos, s_mirror_dirt) {
  scale = mark.scale;
}

void o_mirror_dirt::draw(Canvas& canvas) {
  draw_self(canvas);
  if (glow > 0) draw_highlight(canvas, glow);
}

void o_mirror_dirt::scrub() {
  const bool gone = approach(alpha, scrubbed_away, 0.045);
  // From alpha 1, at 0.045 a scrub, paste appears on the 7th scrub (0.685) and the speck goes on
  // the 18th. The flag keeps it to one paste per speck.
  if (alpha <= starts_frothing && !std::exchange(frothed_, true)) game.create<o_mirror_toothpaste>(child, from_origin);
  if (gone) destroy();
}

double o_mirror_dirt::dirt_left() const { return alpha - scrubbed_away; }

void lay_out_teeth_dirt(const o_mirror_pemma& child) {
  Game& game = child.game;
  auto& marks = game.record._dirt_position;
  std::vector<int> clean_teeth;
  for (int tooth = 0; tooth < Record::max_teeth_dirt; ++tooth) {
    // An x of -1 stands for a tooth without a saved speck.
    if (marks[tooth].x == -1) {
      clean_teeth.push_back(tooth);
    } else {
      game.create<o_mirror_dirt>(child, marks[tooth]);
    }
  }

  const bool dirty = game.record.dirt_number > 0;
  // With a dirt number of 5 and 3 saved specks, 2 more are laid. With a number of 0, seven
  // invisible ones are laid, so that the brush still has something to scrub.
  int missing = dirty ? game.record.dirt_number - game.count<o_mirror_dirt>() : unseen_specks;
  for (; missing > 0 && !clean_teeth.empty(); --missing) {
    const int tooth = game.random.pick(clean_teeth);
    // Taking the tooth off the list keeps two specks from sharing it, and ends the loop when the
    // teeth run out.
    std::erase(clean_teeth, tooth);
    game.create<o_mirror_dirt>(child, mark_on(game, tooth)).visible = dirty;
    // Invisible specks are not saved, so they are drawn afresh on the next visit.
    if (dirty) marks[tooth] = mark_on(game, tooth);
  }
}

}  // namespace pemma
