#include "ui/shop/shop_panel.h"

#include <algorithm>

#include "assets/economy/shop.h"
#include "assets/fonts.h"
#include "core/pause.h"
#include "core/save.h"
#include "core/text.h"
#include "core/veil.h"
#include "flow/sound.h"
#include "flow/transition.h"
#include "services/analytics.h"
#include "ui/shop/controls.h"
#include "ui/shop/entry.h"
#include "ui/shop/shop.h"

namespace pemma {
namespace {

constexpr int entries_per_page = 3;
constexpr double experience_per_purchase = 0.001;
constexpr double full_veil = 0.8;

Tab opening_tab(const Record& record) {
  if (!record._tutorial_shop_tab) return Tab::clothes;
  return record._demo2in1 ? Tab::fruits : Tab::coins;
}

template <class Control>
void draw_all(const Game& game, Canvas& canvas) {
  for (const Control& control : game.each<Control>()) control.draw_face(canvas);
}

}  // namespace

void sc_create_gui_dialog_shop(Game& game) {
  if (game.exists<o_gui_shop_external>()) return;
  if (game.room() != Room::shop && !blocked(game, TapGate::dialog)) sc_pause_game(game);
  game.create<o_gui_shop_external>();
}

void sc_draw_gui_shop_gui(Game& game, Canvas& canvas) {
  if (const auto* shop = game.first<o_gui_shop_external>()) shop->sc_draw_gui_shop_dialog(canvas);
}

void reopen_shop(Game& game) {
  if (auto* shop = game.first<o_gui_shop_external>()) shop->take_back();
}

o_gui_shop_external::o_gui_shop_external(Game& owner)
    : Object(owner, owner.at_design(962, 620), s_gui_shop_panel),
      Blocker(TapGate::shop),
      max_scale_(game.narrow() ? 0.85 : 1),
      tab_(opening_tab(record)) {
  updates_while_paused = true;
  visible = false;
  scale = 0;
  sc_play_sound(game, sd_panel_open);

  for (int tab = 0; tab < catalog_tab_count; ++tab) game.create<o_gui_shop_tab_external>(*this, Tab{tab});
  if (!record._demo2in1) game.create<o_gui_shop_tab_external>(*this, Tab::coins);
  game.create<o_gui_shop_button_exit>(*this);
  game.create<o_gui_shop_rope>(*this);
  for (const int pages_on : {-1, 1}) game.create<o_gui_shop_navigation>(*this, pages_on);
  sc_create_new_shop_buttons();
}

void o_gui_shop_external::update() {
  no_coins_steps_.ran_out(game);
  answer_back_key();
  animate();
  scale = motion_.scale();
}

void o_gui_shop_external::animate() {
  if (exit_dialog_) {
    if (!motion_.shrink(game)) return;
    game.destroy_all<ShopControl>();
    destroy();
    sc_unpause(game);
  } else if (!hand_over_) {
    motion_.open(game);
  } else if (motion_.shrink(game) && !blocked(game, TapGate::dialog | TapGate::level_up)) {
    sc_create_gui_dialog_external(game, hand_over_->type, hand_over_->content);
  }
}

// A tap meant for a panel that lies over the shop must not spend coins or leave the room.
bool o_gui_shop_external::takes_input() const {
  return motion_.reached_max_scale() && !exit_dialog_ && !hand_over_ &&
         !blocked(game, TapGate::curtain | TapGate::any_dialog | TapGate::level_up);
}

int o_gui_shop_external::entry_count() const {
  return tab_ == Tab::coins ? 1 : static_cast<int>(items_of(tab_).size());
}

int o_gui_shop_external::page_count() const { return (entry_count() + entries_per_page - 1) / entries_per_page; }

void o_gui_shop_external::select(Tab tab) {
  sc_flurry(game, "Clicked Shop Tab: " + std::string(tab_title(tab)));
  tab_ = tab;
  page_ = 0;
  sc_create_new_shop_buttons();
}

void o_gui_shop_external::turn_page(int pages_on) {
  if (!has_page(pages_on)) return;
  sc_play_sound(game, sd_gui_woosh);
  page_ += pages_on;
  sc_create_new_shop_buttons();
}

void o_gui_shop_external::sc_create_new_shop_buttons() {
  game.destroy_all<o_gui_shop_button>();
  const int first = page_ * entries_per_page;
  for (int slot = 0; slot < std::min(entries_per_page, entry_count() - first); ++slot) {
    const auto item = tab_ == Tab::coins ? std::nullopt : std::optional(item_at(tab_, first + slot));
    game.create<o_gui_shop_button>(*this, Point{-343.0 + 305 * slot, 165}, item);
  }
}

void o_gui_shop_external::refuse() {
  sc_play_sound(game, sd_refusal);
  no_coins_steps_.start(9);
}

void o_gui_shop_external::sc_shop_transition_to_panel(DialogType type, DialogContent content) {
  hand_over_ = {type, std::move(content)};
}

void o_gui_shop_external::take_back() {
  if (hand_over_) motion_.reset();
  hand_over_.reset();
}

void o_gui_shop_external::answer_back_key() {
  if (!game.input.back_key || !takes_input() || !motion_.settled()) return;
  if (game.room() == Room::shop && !game.tutorial_finished()) return;
  sc_play_sound(game, sd_click);
  close();
}

void o_gui_shop_external::close() {
  if (game.room() != Room::shop) {
    exit_dialog_ = true;
    sc_play_sound(game, sd_gui_woosh);
    for (ShowsStock& display : game.each<ShowsStock>()) display.shop_closed();
  } else if (game.tutorial_finished()) {
    leave_shop_room();
  }
}

void o_gui_shop_external::leave_shop_room() {
  if (record._tutorial_initial_shop && !record._tutorial_initial_park) {
    mark_done(game, record._tutorial_shop_tab);
    sc_goto_room(game, Room::park);
  } else if (total_items_bought == 0) {
    sc_goto_room(game, record.room_before_shop.value_or(Room::worldmap));
  } else {
    record.came_from_shop = true;
    record.activity_exp = experience_per_purchase * total_items_bought;
    sc_goto_room(game, record.room_before_shop.value_or(Room::living));
  }
}

void o_gui_shop_external::sc_draw_gui_shop_dialog(Canvas& canvas) const {
  const double size = scale.x;
  if (!hand_over_ && !blocked(game, TapGate::dialog))
    draw_veil(game, canvas, full_veil * (size <= max_scale_ ? size : 1));
  if (size == 0) return;

  canvas.draw(s_gui_shop_panel_bottom, pos, look());
  draw_all<o_gui_shop_tab_external>(game, canvas);
  draw_self(canvas);
  draw_all<o_gui_shop_button>(game, canvas);
  draw_all<o_gui_shop_rope>(game, canvas);
  canvas.draw(s_gui_shop_roof, pos, look());
  draw_balance(canvas);
  sc_draw_text_with_shadow(canvas, tab_title(tab_), at({-19, -499}), {.font = f_panel_title_shop, .scale = sf * size});
  draw_all<o_gui_shop_button_exit>(game, canvas);

  if (!game.tutorial_finished()) return;
  sc_draw_text_with_shadow(canvas, "Page " + std::to_string(page_ + 1) + "/" + std::to_string(page_count()),
                           {game.room_size.x / 2, at({0, 352}).y},
                           {.font = f_panel_title_shop, .scale = 0.8 * sf * size});
  draw_all<o_gui_shop_navigation>(game, canvas);
}

void o_gui_shop_external::draw_balance(Canvas& canvas) const {
  constexpr double room_for_digits = 140 * sf;
  canvas.draw(s_gui_shop_coin_plate, at({-4, -250}), look());
  canvas.draw(s_gui_shop_tab_coin, at({-76, -250}),
              {.scale = scale * 0.8, .tint = no_coins_steps_.running() ? colour::red : colour::white});

  const std::string coins = std::to_string(record._stars);
  const double fitting = room_for_digits / canvas.measure(coins, {.font = f_panel_title_shop}).x;
  sc_draw_text_with_shadow(canvas, coins, at({26, -248}),
                           {.font = f_panel_title_shop, .scale = scale * std::min(0.75 * sf, fitting)});
}

}  // namespace pemma
