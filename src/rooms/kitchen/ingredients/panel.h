#pragma once

#include <string_view>

#include "core/catalog.h"
#include "core/controls/press.h"
#include "core/controls/scroll_handle.h"
#include "core/object.h"

// The scrolling list from which the oven and the blender are filled.

namespace pemma {

/// What sets the oven's list apart from the blender's. Lengths are in design units.
struct IngredientList {
  Tab tab;
  std::string_view title;
  double title_size;
  std::string_view use_label;
  double window_height;
  double top_margin;  ///< how far a button may have left the window at the top, and still be pressed
  Picture board, well, track, handle, card, button, badge;
  Picture items;  ///< a frame for each
  /// Whether the tutorial keeps the player from an item, and whether its row says so; none, unless given.
  bool (*barred)(const Game&, Item) = nullptr;
  bool (*shows_bar)(const Game&, Item) = nullptr;
  /// Whether the list may be scrolled yet; always, unless given.
  bool (*may_scroll)(const Game&) = nullptr;
};

/// One item of the list, at the place of its button: use it, buy it or unlock it.
class IngredientRow : public Object {
 public:
  IngredientRow(Game& owner, const IngredientList& list, Item item);

  void update() override;
  /// The panel draws it, through its window.
  void draw_in_list(Canvas& canvas) const;

  const Item item;

 private:
  bool barred() const { return list_.barred && list_.barred(game, item); }
  bool shows_bar() const { return list_.shows_bar && list_.shows_bar(game, item); }
  bool within_window() const;
  void act();
  void draw_button(Canvas& canvas) const;
  void draw_count(Canvas& canvas) const;

  const IngredientList& list_;
  Press press_;
};

/// The board with the list on it, at the place of its scroll handle.
class IngredientPanel : public Object {
 public:
  IngredientPanel(Game& owner, const IngredientList& list);

  void update() override;
  void game_paused() override { scroll_.let_go(); }
  void draw(Canvas& canvas) override;

 protected:
  /// Gives the list a row of `Row` for each item of its tab.
  template <class Row>
  void add_rows() {
    for (const Item item : items_of(list_.tab)) {
      game.create<Row>(list_, item);
      ++rows_;
    }
    place_rows();
  }

 private:
  bool may_scroll() const { return !list_.may_scroll || list_.may_scroll(game); }
  void place_rows();
  void draw_title(Canvas& canvas) const;

  const IngredientList& list_;
  ScrollHandle scroll_;
  int rows_ = 0;
};

/// A machine's list, whose rows are `Row`s.
template <class Row, const IngredientList& list>
class IngredientPanelOf : public IngredientPanel {
 public:
  explicit IngredientPanelOf(Game& owner) : IngredientPanel(owner, list) { add_rows<Row>(); }
};

}  // namespace pemma
