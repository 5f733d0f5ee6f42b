/*
 * Paints the body of an older dialog: the veil, the tiled panel, the message and then what the
 * dialog's mode adds. sc_gui_dialog builds a Body whose panel starts as standard_panel and may
 * shrink around the message before it is painted. The mode then picks the routine for stars,
 * credits, the parents' page, challenges or an offer. The game is read through a const reference,
 * so taps and changes of state belong elsewhere.
 */
#include "ui/legacy/dialog_body.h"

#include <fmt/format.h>

#include "assets/progression.h"
#include "assets/ui/legacy.h"
#include "core/veil.h"
#include "ui/dialogs/challenge_icon.h"
#include "ui/legacy/dialog.h"
#include "ui/legacy/tiled_panel.h"

namespace pemma {
namespace {

constexpr Colour cyan{0, 255, 255};

// With '#' as the line break, a consumable's text is broken where its line would pass 63
// characters. At a three-digit price, a name of up to 10 characters keeps it on one line, one of
// 11 to 17 sends "Stars." down, and a longer one sends the price down too.
std::string offer_text(const UnlockOffer& offer) {
  constexpr std::size_t longest_line = 63;
  const int price = offer.star_cost;
  if (!offer.consumable && offer.level)
    return fmt::format("This item is Locked. You must reach level {} to unlock it, or you#can pay {} Stars.",
                       *offer.level, price);
  if (!offer.consumable) return fmt::format("This item is Locked. You can unlock it by paying {} Stars.", price);

  const std::string opening = fmt::format("You are out of {}! You can buy this item for", info(offer.item).name);
  const std::string up_to_price = fmt::format("{} {}", opening, price);
  if (up_to_price.size() > longest_line) return fmt::format("{}#{} Stars.", opening, price);
  const std::string sentence = up_to_price + " Stars.";
  return sentence.size() > longest_line ? up_to_price + "#Stars." : sentence;
}

/// 0 for no picture. The wardrobe tells its hairstyles and its dresses by their prices.
double offer_picture_size(const Game& game, const UnlockOffer& offer) {
  // Outside the wardrobe the price is not looked at. Inside it, a price other than 110, 2000 and
  // 175 gives 0, at which draw_price_row leaves the picture out.
  if (game.room() != Room::wardrobe || is_one_of(offer.star_cost, {110, 2000})) return 1.1;
  return offer.star_cost == 175 ? 0.6 : 0;
}

/// Paints one frame of the dialog's body.
class Body {
 public:
  Body(const Game& game, Canvas& canvas)
      : game_(game), canvas_(canvas), tile_(tile_size(game)), panel_(standard_panel(game)) {}

  void draw(const OlderDialog& dialog, Point button) {
    const bool toys = game_.exists<o_bedroom_toy_gui>();
    Point text_at = panel_.top_left() + tile_;
    // Fitting changes panel_, so it has to come before draw_tiled_panel. The other modes keep the
    // full panel and begin one tile in from its corner.
    if (is_one_of(dialog.mode, {dmode_simple, dmode_exit_game})) text_at.y = fit_panel_to(dialog.text);

    draw_veil(game_, canvas_, 0.8);
    if (!toys) draw_tiled_panel(game_, canvas_, panel_);
    // For these two modes the words are placed later: draw_challenges uses the text as a title,
    // and offer_text composes the offer's message.
    if (!is_one_of(dialog.mode, {dmode_challenge, dmode_unlock})) paragraph(dialog.text, text_at);

    switch (dialog.mode) {
      case dmode_rate:
        return draw_rating();
      case dmode_credits:
        return draw_credits();
      case dmode_parents:
        return draw_parents_page();
      case dmode_house_unlocked:
        return;
      default:
        break;
    }
    // The toy list fills in only for a dialog that has nothing more of its own to show.
    if (dialog.mode == dmode_challenge) return draw_challenges(dialog.text, button.y + 2 * tile_.y);
    if (dialog.mode == dmode_unlock) return draw_offer(dialog.offer);
    if (toys) sc_draw_toys_inventory();
  }

 private:
  /// Shrinks the panel down towards the buttons, and answers where the text begins.
  double fit_panel_to(std::string_view text) {
    const double height = canvas_.measure(text, older_lettering()).y;
    const double lines = height / canvas_.measure("A", older_lettering()).y;
    // The full panel is 11 tiles high. Lowering the top by 9 tiles less the text's height leaves
    // the text plus 2 tiles, and the next line takes off 15 * factor for each line of text, so 45
    // * factor for three.
    panel_.top += 9 * tile_.y - height;
    panel_.bottom -= 15 * lines * factor;
    return panel_.top + tile_.y / 2;
  }

  /// A point so far right of the panel's middle, and so far below its top.
  Point at(double across, double down) const { return {panel_.centre().x + across, panel_.top + down}; }

  void paragraph(std::string_view text, Point corner, double size = 1, Colour colour = cream) {
    if (!text.empty()) draw_older_text(canvas_, text, corner, older_lettering(size, Align::top_left, colour));
  }

  void heading(std::string_view text, double down) {
    draw_older_text(canvas_, text, at(0, down), older_lettering(1, Align::centre, colour::yellow));
  }

  void draw_rating() {
    // The scales run 0.6, 0.8, 1, 0.8, 0.6, while the spacing stays one full star width, so the
    // gaps widen outwards.
    for (int place = -2; place <= 2; ++place)
      canvas_.draw(s_gui_star, at(place * game_.library.width(s_gui_star), 6 * tile_.y),
                   {.scale = 1 - 0.2 * std::abs(place)});
  }

  void draw_credits() {
    constexpr double column = 150;
    const auto name = [&](const char* key, double across, double down) {
      draw_older_text(canvas_, game_.settings.read_text("credits", key), at(across, down), older_lettering(0.9));
    };
    heading("Game Design", 40);
    canvas_.draw(s_logo_quillfen, at(-column, 112), {.scale = 0.8 * sf});
    canvas_.draw(s_logo_corvane, at(column, 112), {.scale = 0.8 * sf});
    name("developer", -column, 186);
    name("owner", column, 186);
    heading("Developed By", 222);
    name("developer", 0, 252);
    heading("Game Producer", 292);
    name("producer", 0, 322);
  }

  void draw_parents_page() {
    heading("Information for Parents", 42);
    for (const auto& [key, down] : {std::pair{"game", 76.0}, std::pair{"privacy", 208.0}}) {
      const std::string text = game_.settings.read_text("older_parents", key);
      // The second search starts just after the first space, so "Play with Pemma" gives "Play
      // with". A text with fewer than two spaces ends the search in npos and is taken whole.
      const std::string first_two_words = text.substr(0, text.find(' ', text.find(' ') + 1));
      const Point corner = panel_.top_left() + Point{tile_.x, down};
      paragraph(text, corner, 0.9);
      // Painted over the same words at the same corner and size, so both calls must keep equal
      // arguments for the letters to coincide.
      paragraph(first_two_words, corner, 0.9, cyan);
    }
  }

  void sc_draw_toys_inventory() {
    const Point middle = game_.room_size / 2;
    draw_tiled_panel(game_, canvas_, {middle.x - 8 * tile_.x, 0, middle.x + 8 * tile_.x, 15 * tile_.y});
    draw_older_text(canvas_, "Toys Inventory", {middle.x, 1.5 * tile_.y}, older_lettering(1.2));
    draw_older_text(canvas_, "Tap on a toy figure to give it to Pemma.", middle + Point{0, 256},
                    older_lettering(0.9, Align::top));
  }

  void draw_challenges(std::string_view title, double foot) {
    const double middle = panel_.centre().x;
    // The title and the grid are measured up from the foot, two tiles below the leading button, so
    // they move with the button and not with the panel.
    draw_older_text(canvas_, title, {middle, foot - 452}, older_lettering(1.2));
    sc_challenge_draw_all({middle, foot - 319});
  }

  /// Each kind has its own place in a grid.
  void sc_challenge_draw_all(Point middle) {
    constexpr int columns = 5;
    for (int kind = 0; kind < challenge_count; ++kind) {
      if (!game_.record._challenge.at(kind).active) continue;
      const int row = kind / columns;
      // Kind 7 falls in row 1 and the middle column, which gives (0, 20); kind 0 gives (-260,
      // -66). An inactive kind leaves its place empty.
      const Point offset{(kind % columns - 2) * 130.0, row * 86.0 - 66};
      canvas_.draw(sc_get_challenge_icon(static_cast<ChallengeKind>(kind)), middle + offset, {.scale = sf});
    }
  }

  void draw_offer(const UnlockOffer& offer) {
    const Point middle = game_.room_size / 2;
    paragraph(offer_text(offer), panel_.top_left() + tile_ - Point{28 * factor, 0});
    draw_price_row(offer, middle + Point{0, tile_.y - 150 * factor});
    const std::string_view question =
        offer.consumable ? "Do you want to buy more of this item for" : "Do you want to unlock this item for";
    draw_older_text(canvas_, fmt::format("{} {} Stars?", question, offer.star_cost),
                    middle + Point{0, 3 * tile_.y - 120 * factor + 20});
  }

  /// A coin, an arrow with the price under it, and the item.
  void draw_price_row(const UnlockOffer& offer, Point centre) {
    constexpr double arrow_length = 164;
    const Picture item = info(offer.item).picture;
    const double size = offer_picture_size(game_, offer) * sf;
    const double item_width = game_.library.width(item) * size;
    const double coin_width = game_.library.width(s_gui_star);
    const double row_width = arrow_length + item_width + coin_width + 20;
    // Half of the row's width is taken off, so an item 60 wider moves the arrow 30 to the left. A
    // size of 0 also makes item_width 0, and the row closes up.
    const Point tail = centre + Point{82 - row_width / 2, 0};
    const Point tip = tail + Point{arrow_length, 0};

    canvas_.draw(s_gui_star, tail - Point{coin_width / 2 + 10, 0});
    // The black arrow is a shadow, a little lower, and has to be painted before the cream one.
    draw_arrow(tail + Point{0, 4 * sf}, tip + Point{0, 4 * sf}, colour::black);
    draw_arrow(tail, tip, cream);
    paragraph(fmt::format("x{}", offer.star_cost), tail + Point{0, 8}, 0.9);
    if (size > 0) canvas_.draw(item, tip + Point{item_width / 2 + 10, 0}, {.scale = size});
  }

  void draw_arrow(Point tail, Point tip, Colour colour) {
    constexpr double head = 20;
    // The shaft stops halfway into the head, since its square end would otherwise stick out around
    // the tip. It takes its height from the tail alone, so the arrow must be level.
    canvas_.fill({tail.x, tail.y - 2, tip.x - head / 2, tail.y + 2}, {colour});
    canvas_.fill_triangle(tip, tip - Point{head, head / 2}, tip - Point{head, -head / 2}, {colour});
  }

  const Game& game_;
  Canvas& canvas_;
  Point tile_;
  Box panel_;
};

}  // namespace

Box standard_panel(const Game& game) {
  const Point tile = tile_size(game);
  const Point corner = game.room_size / 2 - Point{12 * tile.x, 500 * factor};
  return Box::between(corner, corner + tile * Scale(24, 11));
}

void sc_gui_dialog(const Game& game, Canvas& canvas, const OlderDialog& dialog, Point button) {
  // A new Body for each call matters: fit_panel_to shrinks the panel it holds, and a kept one
  // would shrink again at the next frame.
  Body(game, canvas).draw(dialog, button);
}

}  // namespace pemma
