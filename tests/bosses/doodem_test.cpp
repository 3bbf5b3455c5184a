/*
 * Follows the shared health of o_doodem, 1000 points, as blows land on a twin or on the joined
 * body. Sprites tell who is still fighting and who fell last, so most checks compare health and
 * sprite after each strike.
 */
#include "bosses/doodem/doodem.h"

#include <gtest/gtest.h>

#include "art/bosses/doodem.h"
#include "tests/support/battle.h"

namespace {

// Enemy bullets are cleared so that none gets in the way of the strike, and two frames let the hit
// and the change it causes happen before the caller looks.
void strike_cleanly(Battle& game, const Instance& target, double damage) {
    clear_enemy_bullets();
    game.strike(target, damage);
    game.survive(2);
}

TEST(TomAndTem, ATwinWhoTakesHisShareIsKnockedOutAndTheOtherFightsOn) {
    Battle game(kind<o_doodem>);
    ASSERT_TRUE(game.reach_state(doodem_state_gathering));
    strike_cleanly(game, *first<o_doo>(), 349);
    EXPECT_EQ(count_of<Twin>(), 2);
    // This brings the blows to 349 + 1 = 350, the twin's share, and leaves 1000 - 350 = 650.
    strike_cleanly(game, *first<o_doo>(), 1);

    EXPECT_EQ(count_of<Twin>(), 0);
    EXPECT_EQ(game.boss().sprite, s_doodem_dem_alone);
    EXPECT_EQ(battle.boss_hp, 650);
    strike_cleanly(game, game.boss(), 650);
    EXPECT_EQ(game.boss().sprite, s_dem_knockout);
}

TEST(TomAndTem, BlowsToTheBodyDecideWhoFallsLast) {
    struct Case {
        double blow;
        Sprite fights_on;
        Sprite defeated;
    };
    // A blow of 499 leaves both fighting; 500 and 700 both leave Doo alone, yet the final sprite
    // differs, so the size of the first blow still matters at the end.
    for (const Case& expected : {Case{499, s_doodem, s_doodem}, Case{500, s_doodem_doo_alone, s_doo_knockout},
                                 Case{700, s_doodem_doo_alone, s_dem_knockout}}) {
        Battle game(kind<o_doodem>);
        strike_cleanly(game, game.boss(), expected.blow);
        EXPECT_EQ(game.boss().sprite, expected.fights_on) << expected.blow;
        strike_cleanly(game, game.boss(), 1000);
        EXPECT_EQ(game.boss().sprite, expected.defeated) << expected.blow;
    }
}

TEST(TomAndTem, TheSlamHurtsOnlyAPlayerUnderIt) {
    for (auto [aside, lost] : {std::pair{0, 1}, {20, 1}, {40, 0}}) {
        Battle game(kind<o_doodem>);
        battle.boss_hp = 500;
        // The unary plus promotes the enumerator to an integer, so that a step of the solo fight
        // can be added to it.
        ASSERT_TRUE(game.reach_state(+doodem_state_doo_alone + doodem_solo_fall));
        clear_enemy_bullets();
        battle.hp = battle.hp_max;
        // With hp refilled and the blinking ended, nothing suffered on the way here can affect the
        // loss measured below.
        battle.damaged_blinking_count = 0;
        player().x = game.boss().x + aside;
        game.run(80);
        EXPECT_EQ(battle.hp_max - battle.hp, lost) << aside;
    }
}

}  // namespace
