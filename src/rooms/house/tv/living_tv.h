#pragma once

#include "core/object.h"
#include "rooms/house/tv/channels.h"

namespace pemma {

/// The television's screen: pictures slide on one by one, and each one's word is spelled and then spoken.
class o_living_tv : public Object {
 public:
  explicit o_living_tv(Game& owner);

  void update() override;
  void draw(Canvas& canvas) override;

  /// Starts afresh on the next channel (1) or the previous one (-1).
  void sc_tv_set_channel(int step);
  /// A word that has been spoken is spoken once more.
  void forget_reading() { has_read_ = false; }

  int channel() const { return channel_; }
  const TvWord& word() const { return tv_channel(channel_).words[tv_index_]; }

  /// Where the screen lies in the room.
  static Box area(const Game& game) { return Box::between(game.at_factor(460, 255), game.at_factor(2259, 1215)); }

 private:
  enum class Stage { arriving, spelling, speaking, leaving };

  /// Tunes to a channel, at any one of its pictures.
  void sc_tv_set_channels(int number);
  void start_arriving(double beyond_edge);
  void sc_tv_set_product();
  /// One frame of the picture that is on.
  void sc_tv_product_behavior();
  void spell();
  void sc_tv_read_character();
  void speak();
  void sc_tv_read_name();
  void sparkle();
  void leave();

  Point picture_centre() const;
  Point picture_size() const { return game.library.box(word().picture).size(); }
  void draw_title(Canvas& canvas) const;
  void draw_caption(Canvas& canvas) const;
  void draw_band(Canvas& canvas) const;

  int channel_ = tv_channel_animals;
  std::size_t tv_index_ = 0;
  Stage stage_ = Stage::arriving;
  int product_dir_ = 1;   ///< 1 while the pictures travel to the right
  double travelled_ = 0;  ///< from the middle of the screen along that way, so negative while arriving
  double reader_alpha_ = 0;
  std::size_t reader_index_ = 0;  ///< letters spelled so far
  double reader_steps_ = 0;
  Voice letter_voice_ = Voice::none;
  bool has_read_ = false;
  double modstep_ = 0;
  double channel_alpha_ = 1;
  double band_opening_ = 0;  ///< the white band of switching on opens, then fades
  double band_alpha_ = 1;
};

}  // namespace pemma
