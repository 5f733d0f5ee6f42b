/*
 * Gathers the functions that the core calls without knowing the modules behind them, together with
 * the rooms themselves, into one table. Both main programs hand that table to the Game they
 * create, which makes this the spot where core, interface, characters and rooms are joined. A new
 * hook or group of rooms takes effect by being entered here.
 */
#include "app/places.h"

#include "app/mixing.h"
#include "app/room_init.h"
#include "app/settlement.h"
#include "app/shared_folders.h"
#include "characters/characters.h"
#include "core/game.h"
#include "minigames/places.h"
#include "outdoors/places.h"
#include "progression/rewards.h"
#include "render/places.h"
#include "rooms/bathroom/places.h"
#include "rooms/house/places.h"
#include "rooms/kitchen/places.h"
#include "rooms/shop/places.h"
#include "services/answers.h"
#include "services/notifications.h"
#include "tutorial/narrator.h"
#include "tutorial/places.h"
#include "ui/bag/energy_potion.h"
#include "ui/dialogs/dialogs.h"
#include "ui/hud/cauldron.h"
#include "ui/hud/hud.h"
#include "ui/levelup_panel.h"

namespace pemma {

const Places& all_places() {
  // Built at the first call and kept until the program ends, so the reference handed out stays
  // valid for as long as a Game uses it.
  static const Places all = [] {
    Places places;
    places.enter_room = enter_room;
    places.settle_room = settle_room;
    places.deliver_answers = deliver_service_answers;
    places.shared_folders = shared_folders;
    places.mix_sounds = mix_sounds;
    places.start_tutorial = bring_on_narrator;
    places.narrator_shows = narrator_shows;
    places.mom_stands = mom_box;
    places.open_level_up = show_level_up_panel;
    places.start_cauldron = slide_in_cauldron;
    places.mark_challenge_news = show_challenge_news;
    places.dismiss_notepad = fade_notepad;
    places.child = child_hooks();
    places.tap_takers = {{TapGate::hud, sc_is_touching_gui_buttons},
                         {TapGate::edge_buttons, sc_is_touching_welcome_pack},
                         {TapGate::child, sc_is_touching_pemma},
                         {TapGate::reward_prop, sc_is_touching_prop}};
    // Designated initialisers must follow the order in which the struct declares its members.
    places.energy = {.show_potion_shortcut = show_energy_potion_shortcut,
                     .remove_potion_shortcut = remove_energy_potion_shortcut,
                     .schedule_wake_up = schedule_wake_up};
    places.top_bar = {.puff_padlock = puff_hud_padlock, .cheer_level_heart = cheer_level_heart};
    places.offers = {.ask_to_finish_tutorial = refuse_during_tutorial, .offer_to_own = offer_unless_owned};
    // Each of these receives the same table and adds to it, so a value that one of them sets
    // replaces what was entered above.
    add_logo_places(places);
    add_front_end_places(places);
    add_shop_places(places);
    add_house_places(places);
    add_kitchen_places(places);
    add_bathroom_places(places);
    add_outdoor_places(places);
    add_minigame_places(places);
    return places;
  }();
  return all;
}

}  // namespace pemma
