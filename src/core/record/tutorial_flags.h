#pragma once

namespace pemma {

/// What the player has been taught or has tried. Raise a flag with mark_done(), which also stores it.
struct TutorialFlags {
  // The steps of the guided first play. `_tutorial_gave_energy` is the last: with it the tutorial is finished.
  bool _tutorial_park{}, _tutorial_living{}, _tutorial_kitchen{}, _tutorial_bathroom{}, _tutorial_bedroom{};
  bool _tutorial_sleep{}, _tutorial_sink{}, _tutorial_oven{}, _tutorial_juice{}, _tutorial_eat{}, _tutorial_shop{};
  bool _tutorial_mood{}, _tutorial_pemma_touch{}, _tutorial_feed{}, _tutorial_bathed{}, _tutorial_toilet{};
  bool _tutorial_toy{}, _tutorial_happiness_potion{}, _tutorial_initial_dress{}, _tutorial_request_dress{};
  bool _tutorial_initial_shop{}, _tutorial_shop_tab{}, _tutorial_initial_park{}, _tutorial_initial_icecream{};
  bool _tutorial_part2_park{}, _tutorial_sleep_bed{}, _tutorial_part2_sleep{}, _tutorial_sink_sleep{};
  bool _tutorial_request_park{}, _tutorial_played_balloon{}, _tutorial_request_bedroom2{};
  bool _tutorial_request_energy{}, _tutorial_gave_energy{}, _tutorial_request_sofa{}, _tutorial_request_toilet{};
  bool _tutorial_request_kitchen{}, _tutorial_bath_completed{}, _tutorial_request_toy{}, _tutorial_boo{};
  bool _tutorial_request_wardrobe{}, _tutorial_request_icecream{}, _tutorial_shop_rope{}, _tutorial_bathtub{};
  bool _tutorial_heart{}, _tutorial_sink_popup{};

  /// In the bedroom's step she has wished for a toy and not had one yet: the toy box and its list point the way.
  bool waits_for_first_toy() const { return _tutorial_request_toy && !_tutorial_toy; }

  // Props that glow until they are first used.
  bool _tutorial_worldmap{}, _tutorial_pool{}, _tutorial_pee{}, _tutorial_poop{}, _tutorial_bed{};
  bool _tutorial_cat_food{}, _tutorial_cat_bed{}, _tutorial_cat_ball{}, _tutorial_door_pool_to_living{};
  bool _tutorial_door_pool_to_map{}, _tutorial_pool_ball{}, _tutorial_pool_bird{}, _tutorial_pool_frog{};
  bool _tutorial_pool_cloud{}, _tutorial_door_bath_to_living{}, _tutorial_bath_bathtub{}, _tutorial_bath_mirror{};
  bool _tutorial_bath_toilet{}, _tutorial_bath_water{}, _tutorial_small_sofa{}, _tutorial_large_sofa{};
  bool _tutorial_table_vase{}, _tutorial_table_fish{}, _tutorial_fireplace_vase{};
  bool _tutorial_door_living_to_kitchen{}, _tutorial_door_living_to_bathroom{}, _tutorial_door_living_to_bedroom{};
  bool _tutorial_door_living_to_pool{}, _tutorial_clock{}, _tutorial_fireplace{}, _tutorial_living_tv{};
  bool _tutorial_candies{}, _tutorial_door_bedroom_to_living{}, _tutorial_toys{}, _tutorial_books{};
  bool _tutorial_wardrobe{}, _tutorial_fridge{}, _tutorial_door_kitchen_to_living{}, _tutorial_toaster{};
  bool _tutorial_kitchen_oven{}, _tutorial_kitchen_sink{}, _tutorial_kitchen_juice{}, _tutorial_kitchen_toast{};
  bool _tutorial_kitchen_glass{}, _tutorial_kitchen_food{}, _tutorial_boat{}, _tutorial_lamp{}, _tutorial_swing{};
  bool _tutorial_basketball{}, _tutorial_cards{}, _tutorial_crane{}, _tutorial_icecream{}, _tutorial_balloon{};
  bool _tutorial_bedroom_seat{}, _tutorial_trashcan{}, _tutorial_kitchen_fridge_item{}, _tutorial_car{};
  bool _tutorial_worldmap_park{}, _tutorial_worldmap_shop{};
};

}  // namespace pemma
