/*
 * Checks a boss that hides behind two turning rings of pieces and is stunned by a hit that gets
 * past them. A stun clears the rings, and after a barrage he builds the next set, so the tests go
 * through these phases in order. One test compares the bot's prediction of the rings with real
 * shots, and the rest cover the intro, a pooled projectile and a summoned turret.
 */
#include "bosses/ufocat/ufocat.h"

#include <gtest/gtest.h>

#include "bosses/ufocat/pieces.h"
#include "combat/damage_area.h"
#include "combat/drops.h"
#include "combat/pools.h"
#include "tests/support/battle.h"
#include "tools/harness/bot/games.h"

namespace {

struct AstroCat : testing::Test {
    Battle game{kind<o_ufocat>};
    o_ufocat& cat = game.boss<o_ufocat>();
};

TEST_F(AstroCat, EachStunBringsDenserRingsAndTheNextAttack) {
    // The sets grow from 6 pieces to 12 and then 19. The last row repeats the third, which shows
    // that the phases stay at the densest set instead of running past the end.
    const struct {
        int inner, outer, attack;
    } phases[]{{3, 3, ufocat_state_tee_volleys},
               {6, 6, ufocat_state_column_shots},
               {8, 11, ufocat_state_zigzag_volleys},
               {8, 11, ufocat_state_zigzag_volleys}};

    for (const auto& [inner, outer, attack] : phases) {
        ASSERT_TRUE(game.reach_state(attack, 120 + 240));
        EXPECT_EQ(count_of<o_ufocat_shield1>(), inner);
        EXPECT_EQ(count_of<o_ufocat_shield2>(), outer);

        game.strike(cat, 1);
        EXPECT_EQ(cat.state, ufocat_state_stunned);
        EXPECT_EQ(cat.shield_num, 0);
        EXPECT_EQ(count_of<o_drop_shield>(), 6);

        ASSERT_TRUE(game.reach_state(ufocat_state_barrage));
        // He must stand still for the whole barrage, so his place is noted before the second hit
        // and compared 100 frames later.
        const double stopped_at = cat.x;
        game.strike(cat, 1);
        game.survive(100);
        EXPECT_EQ(cat.state, ufocat_state_barrage) << "it can't be stunned again yet";
        EXPECT_EQ(cat.x, stopped_at);
        ASSERT_TRUE(game.reach_state(ufocat_state_reshield));
    }
}

// The bot foresees the turning rings. Where it sees a gap, a plain shot must stun the cat; where it sees a piece, the
// shot must break that piece and no more.
TEST_F(AstroCat, TheBotsForesightOfTheRingsHoldsForTheDensestSet) {
    // Two stuns are needed to get to the third set, the first one with 8 and 11 pieces.
    for (const int attack : {ufocat_state_tee_volleys, ufocat_state_column_shots}) {
        ASSERT_TRUE(game.reach_state(attack, 1200));
        game.strike(cat, 1);
    }
    ASSERT_TRUE(game.reach_state(ufocat_state_ready, 1200));
    ASSERT_EQ(cat.shield_num, 8 + 11);

    // Nothing else is in the way: no bullets, and none of the player's own shields, which would swallow the shot.
    const auto shoot_where_the_bot_sees = [&](bool a_gap) {
        // The rings turn, so the bot's field is built afresh in each frame, after the clearing,
        // and then searched in columns 2 units apart. A column counts as a piece only if a shot is
        // open there when breaking is allowed but not otherwise. The lambda fires at the first
        // match and returns true once the arrow has gone; 600 frames without a match give false.
        for (int frame = 0; frame < 600; ++frame) {
            clear_enemy_bullets();
            for (o_drop_shield& drop : each<o_drop_shield>()) drop.destroy();
            for (o_player_shield1& shield : each<o_player_shield1>()) shield.destroy();
            Field field;
            field.look(1);
            for (double x = 20; x <= level_width - 20; x += 2) {
                player().x = x;
                const bool saucer = opening_now(field, {.x = x});
                const bool piece = !saucer && opening_now(field, {.x = x, .breaking = true});
                if (a_gap ? saucer : piece) {
                    game.fire();
                    return game.survive_until([] { return !first<o_player_arrow>(); }, 120);
                }
            }
            game.survive(1);
        }
        return false;
    };

    // The piece has to be broken first, because a stun would take the whole set away and leave
    // nothing to count.
    ASSERT_TRUE(shoot_where_the_bot_sees(false));
    game.survive(2);  // a broken piece goes in its next step
    EXPECT_EQ(cat.shield_num, 8 + 11 - 1);
    EXPECT_LT(cat.state, ufocat_state_stunned);

    ASSERT_TRUE(shoot_where_the_bot_sees(true));
    EXPECT_EQ(cat.state, ufocat_state_stunned);
}

TEST(AstroCatIntro, AHitInTheIntroDropsElevenShieldsAndSkipsNoPhase) {
    Battle game(kind<o_ufocat>);
    game.from_the_hidden_state();
    o_boss_parent& cat = game.boss();
    ASSERT_TRUE(game.reach_state(boss_state_intro));
    game.survive(1);
    game.strike(cat, 1);
    EXPECT_EQ(count_of<o_drop_shield>(), 11);
    ASSERT_TRUE(game.reach_state(ufocat_state_tee_volleys));
    // Six pieces are the 3 and 3 of the first phase, so the early hit has not moved the fight on
    // to the second.
    EXPECT_EQ(cat.shield_num, 6);
}

TEST_F(AstroCat, ATinHurtsOnlyByItsBurst) {
    create_projectile_from_pool(player().position(), ufocat_pool_tin);
    // The tin lies on the player for one frame without harm. In the next it bursts, and the damage
    // area takes one health.
    game.run();
    EXPECT_FALSE(battle.player_hurt());
    game.run();
    EXPECT_TRUE(first<o_damagearea>());
    EXPECT_EQ(battle.hp, battle.hp_max - 1);
}

TEST_F(AstroCat, TheTurretFiresFromItsPostAndItsFallCostsAFiftieth) {
    cat.state = boss_state_intro + 1;
    const Ref<Summon> turret = summon(kind<o_ufocat_summoned1>, cat.position(), {30, 100});
    ASSERT_TRUE(game.survive_until([] { return !enemy_bullets().empty(); }, 70));
    turret->hp = 0;
    ASSERT_TRUE(game.survive_until([&] { return !turret; }, 60));
    // A fiftieth of 1500 is 30.
    EXPECT_EQ(battle.boss_hp, 1500 - 30);
    EXPECT_EQ(count_of<o_drop_shield>(), 6);
}

}  // namespace
