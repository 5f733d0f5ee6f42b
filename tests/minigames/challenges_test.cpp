/*
 * Checks that a challenge is completed by leaving the right mini game with enough done, and that
 * the reward's cauldron then shows in the next room. Each case writes the progress straight into
 * the game and ends it at once, so no real play is needed. The challenge has to be active before
 * the game ends.
 */
#include "progression/challenges.h"

#include "minigames/contestant.h"

namespace pemma {
namespace {

TEST(MiniGameChallenges, AreMetByTheGameThatIsLeftAndPaidInTheNextRoom) {
  struct Case {
    Room room;
    ChallengeKind kind;
    int reached;  ///< the stage, or the balloons burst
    bool met;
  };
  constexpr int target = 4;
  // The last two cases stand out: a crane challenge is not met by cards, and the book meets its
  // challenge at stage 1 although the target says 4.
  for (const auto& [room, kind, reached, met] : {Case{Room::basketball, challenge_basketball, target, true},
                                                 {Room::balloons, challenge_balloons, target, true},
                                                 {Room::icecream, challenge_icecream, target, true},
                                                 {Room::cards, challenge_cards, target, true},
                                                 {Room::crane, challenge_crane, target, true},
                                                 {Room::crane, challenge_crane, target - 1, false},
                                                 {Room::cards, challenge_crane, target, false},
                                                 {Room::book, challenge_math_minigame, 1, true}}) {
    SCOPED_TRACE(sc_get_challenge_name(kind));
    Contestant player(room);
    player.record()._challenge[kind].active = true;
    player.record()._challenge[kind].target = target;
    (room == Room::balloons ? player.record().balloons_burst : player.play().level) = reached;
    player.play().sc_gameover();
    player.run("wait 60\ntap o_gameover_exit\nuntil no o_games_init");
    player.until([&] { return player.game().curtain_idle(); });
    player.run(met ? "wait 1\nexpect o_gui_cauldron" : "wait 1\nexpect no o_gui_cauldron");
    EXPECT_EQ(player.record()._challenge[kind].state == Record::completed, met);
  }
}

}  // namespace
}  // namespace pemma
