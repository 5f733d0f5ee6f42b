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
};

/// One item of the list, at the place of its button: use it, buy it or unlock it.
class IngredientRow : public Object {
 public:
  IngredientRow(Game& owner, const IngredientList& list, Item item);

  void update() override;
  /// The panel draws it, through its window.
  void draw_in_list(Canvas& canvas) const;

  const Item item;

 protected:
  /// Whether the tutorial keeps the player from this row, and whether the row says so.
  virtual bool barred() const { return false; }
  virtual bool shows_bar() const { return false; }

 private:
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
  template <class Row>
  void add_rows() {
    for (const Item item : items_of(list_.tab)) {
      game.create<Row>(list_, item);
      ++rows_;
    }
    place_rows();
  }

  virtual bool may_scroll() const { return true; }

 private:
  void place_rows();
  void draw_title(Canvas& canvas) const;

  const IngredientList& list_;
  ScrollHandle scroll_;
  int rows_ = 0;
};

}  // namespace pemma
