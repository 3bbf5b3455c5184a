#include "bosses/medusa/medusa.h"

#include <gtest/gtest.h>

#include "art/bosses/medusa.h"
#include "bosses/medusa/statues.h"
#include "core/layers.h"
#include "tests/support/battle.h"

namespace {

int running_beams() {
    int count = 0;
    for (const Beam& beam : each<Beam>()) count += beam.active;
    return count;
}

void break_a_final_statue(Battle& game) {
    const Ref<o_medusa_summoned2> statue = *first<o_medusa_summoned2>();
    statue->hp = 0;
    ASSERT_TRUE(game.survive_until([&] { return !statue; }, 200));
}

TEST(Medusa, HasABeatenLook) {
    EXPECT_FALSE(keeps_its_look_when_beaten(kind<o_medusa>));
}

TEST(Medusa, MiddlePhaseAlternatesAndTakesItsStatueAwayForFree) {
    Battle game(kind<o_medusa>);
    battle.boss_hp = 560;
    ASSERT_TRUE(game.reach_state(medusa_state_statue_beams));
    game.survive(2);
    EXPECT_EQ(running_beams(), 11);
    EXPECT_EQ(count_of<Statue>(), 1);

    ASSERT_TRUE(game.reach_state(boss_state_chooser));
    EXPECT_EQ(count_of<Statue>(), 0);
    EXPECT_EQ(battle.boss_hp, 560);
    game.survive_until([&] { return game.boss().state != boss_state_chooser; });
    EXPECT_EQ(game.boss().state, medusa_state_fast_signal);
}

// Below 20 the second statue lifts the boss back to 20, but a beaten boss stays beaten.
TEST(Medusa, FinalStatuesTakeHalfAndThenAllButTwenty) {
    const struct { double before_second, after_second; } cases[]{{72, 20}, {30, 20}, {10, 0}};

    for (const auto& [before_second, after_second] : cases) {
        Battle game(kind<o_medusa>);
        battle.boss_hp = 160;
        ASSERT_TRUE(game.reach_state(medusa_state_final));
        game.survive(400);
        EXPECT_EQ(running_beams(), 6);

        break_a_final_statue(game);
        EXPECT_EQ(battle.boss_hp, (160 - 16) / 2);
        battle.boss_hp = before_second;
        break_a_final_statue(game);
        EXPECT_EQ(battle.boss_hp, after_second);
        EXPECT_EQ(running_beams(), after_second > 0 ? 6 : 0);
    }
}

// She counts the statues that she raised for her last attack, and what stands on the field besides does not count: a
// statue that is not hers neither softens the blow of her second one nor holds back her wavy bursts.
TEST(Medusa, HerCountOfHerLastStatuesDecidesWhatTheyCostAndWhenHerWavesBegin) {
    Battle game(kind<o_medusa>);
    battle.boss_hp = 160;
    ASSERT_TRUE(game.reach_state(medusa_state_final));
    const Ref<o_medusa_summoned2> stray = spawn<o_medusa_summoned2>({72, 60}, layer::instances, 90, 3);

    break_a_final_statue(game);
    EXPECT_EQ(battle.boss_hp, (160 - 16) / 2);
    break_a_final_statue(game);
    EXPECT_EQ(battle.boss_hp, 20);
    ASSERT_TRUE(stray);

    const auto waves_fly = [] {
        return std::ranges::any_of(enemy_bullets(), [](const o_projectile* bullet) {
            return bullet->sprite == s_medusa_projectile1 || bullet->sprite == s_medusa_projectile1_friend;
        });
    };
    EXPECT_TRUE(game.survive_until(waves_fly, 60));
}

}  // namespace
