/*
 * Puts the two earlier bodies of the shogun and their loose parts into a sandbox battle in place
 * of its own boss. Each body has to show its attacks, lose parts at a fixed price, fall idle after
 * losing enough of them, and still be beatable. The fixture's helpers do the placing, the watching
 * for fire, the wrecking and the finishing.
 */
#include <gtest/gtest.h>

#include "bosses/shogun/prototype/bodies.h"
#include "combat/arena.h"
#include "combat/drops.h"
#include "core/layers.h"
#include "tests/support/battle.h"

namespace {

struct ShogunPrototype : testing::Test {
    Sandbox game;

    template <class Body>
    Body& place() {
        // The sandbox's boss goes first, so that the body spawned next takes its place.
        game.boss().destroy();
        return spawn<Body>(arena::boss_start, layer::instances);
    }
    bool fires_within(int frames) {
        // With the field emptied, a bullet seen later must have been fired within the given
        // frames.
        clear_enemy_bullets();
        return game.survive_until([] { return !enemy_bullets().empty(); }, frames);
    }
    // Returns what its end has cost the boss.
    double wreck(Ref<WeaponPart> part) {
        // The price is the difference in boss health, so whatever else hurts him before the part
        // is gone would count too.
        const double before = battle.boss_hp;
        part->hp = 0;
        game.survive(1);
        EXPECT_EQ(game_clock.time_mod2_count, 4) << "the longer hit-stop of a fallen summon";
        EXPECT_TRUE(game.survive_until([&] { return !part; }, 120));
        return before - battle.boss_hp;
    }
    void finish() {
        game.strike(game.boss(), 10'000);
        EXPECT_TRUE(game.reach_state(boss_state_defeated, 5));
        game.run(60);
    }
};

TEST_F(ShogunPrototype, TheFirstBodyHandsOverToItsWeaponsAndGivesUpAfterLosingOne) {
    auto& body = place<o_shogun1>();
    ASSERT_TRUE(fires_within(200));
    battle.boss_hp = 7000;
    ASSERT_TRUE(game.reach_state(shogun1_state_draw));

    // The order matters: each wait starts where the last one ended, so the gun must swing, then
    // fire bursts, and then the katana slash.
    const std::pair<Ref<WeaponPart>, int> attacks[]{
        {body.inst_gun, gun_state_swing}, {body.inst_gun, gun_state_bursts}, {body.inst_katana, katana_state_slash}};
    for (const auto& attack : attacks) {
        ASSERT_TRUE(game.survive_until([&] { return attack.first->state == attack.second; }, 7200));
        EXPECT_TRUE(fires_within(2));
    }

    EXPECT_EQ(wreck(body.inst_gun), 200);
    EXPECT_EQ(count_of<o_drop_shield>(), 4);
    ASSERT_TRUE(game.reach_state(shogun1_state_turns));
    ASSERT_TRUE(game.reach_state(shogun1_state_idle));
    // Idle means silent: not one bullet in 300 frames.
    EXPECT_FALSE(fires_within(300));
    finish();
}

TEST_F(ShogunPrototype, TheSecondBodyDealsAllSevenAttacksAndStopsWithTwoArmsLeft) {
    auto& body = place<o_shogun2>();
    std::vector<int> attacks;
    for (int i = 0; i < ShogunBody::attack_count; ++i) {
        ASSERT_TRUE(game.reach_state(boss_state_chooser));
        // The first bullet shows that he has left the chooser, so the state noted next is the
        // attack itself.
        ASSERT_TRUE(fires_within(120));
        attacks.push_back(body.state);
    }
    std::ranges::sort(attacks);
    // Seven passes that sort to 20 through 26 prove that no attack came twice, in whatever order
    // they were dealt.
    EXPECT_EQ(attacks, (std::vector{20, 21, 22, 23, 24, 25, 26}));

    EXPECT_EQ(wreck(*first<o_shogun_arm_upleft>()), 1000);
    // One lost arm must not maim him, so 60 frames pass without it. The second does so within 2.
    EXPECT_FALSE(game.reach_state(shogun2_state_maimed, 60));
    EXPECT_EQ(wreck(*first<o_shogun_arm_downright>()), 1000);
    ASSERT_TRUE(game.reach_state(shogun2_state_maimed, 2));
    ASSERT_TRUE(game.reach_state(shogun2_state_idle));
    EXPECT_FALSE(fires_within(300));
    finish();
}

TEST_F(ShogunPrototype, ALooseWeaponCostsNinePercentAndALooseShieldTakesOneHit) {
    // The weapon belongs to no body here, yet its end still costs the boss nine percent of his
    // full health.
    EXPECT_EQ(wreck(spawn<o_shogun_weapon>({30, 100}, layer::instances)), 0.09 * battle.boss_hp_max);

    const Ref<o_shield> shield = spawn<o_shogun_shield1>({110, 100}, layer::shield);
    game.survive(30);
    // It keeps its place for 30 frames with nobody to carry it.
    EXPECT_EQ(shield->position(), (Vec{110, 100}));
    game.strike(*shield, 1);
    game.survive(2);
    EXPECT_FALSE(shield);
}

}  // namespace
