#include "bosses/wizardlizard/wizardlizard.h"

#include <gtest/gtest.h>

#include <vector>

#include "bosses/wizardlizard/bullets.h"
#include "tests/support/battle.h"

namespace {

// The fight at half health, at the moment when the second set's first spell is cast.
class EnlargingSpell : public testing::Test {
protected:
    void SetUp() override {
        game.strike(game.boss(), 100);
        ASSERT_TRUE(game.run_until([] { return first<o_wizardlizard_projectile5>() != nullptr; }, 150));
        spell = *first<o_wizardlizard_projectile5>();
    }
    bool earned() { return game.stand_ins().steam.has_achievement("ACV_WIZARDLIZARD"); }

    Battle game{kind<o_wizardlizard>, chara_alex, {.os = os_kind_windows}};
    Ref<o_wizardlizard_projectile5> spell;
};

TEST_F(EnlargingSpell, ShotBackEnlargesTheWizardAndEarnsTheAchievement) {
    game.run_until([&] { return spell->y > 120; });
    game.press(Key::z);
    ASSERT_TRUE(game.run_until([] { return battle.boss_hp < 100; }, 60));
    game.run(60);

    EXPECT_EQ(game.boss().xscale, 2);
    EXPECT_EQ(player().xscale, 1);
    EXPECT_TRUE(earned());
}

TEST_F(EnlargingSpell, TouchedEnlargesThePlayerWithoutHarm) {
    game.run_until([&] { return spell->y > 170; });
    player().x = spell->x;
    game.run_until([&] { return !spell; });
    game.run(30);
    EXPECT_EQ(player().xscale, 2);
    EXPECT_FALSE(battle.player_hurt());

    game.strike(game.boss(), 1);
    EXPECT_FALSE(earned());
}

// A steering spell takes its share of the way to the player once a frame, however long the frame, but not in a pause.
TEST(Wizardlizard, FireballsSteerByTheSameShareInFramesOfAnyLength) {
    for (const int attack : {wizardlizard_state_pairs, wizardlizard_state_throw}) {
        SCOPED_TRACE(attack);
        Battle game(kind<o_wizardlizard>);
        ASSERT_TRUE(game.reach_state(attack));
        for (o_projectile* bullet : enemy_bullets()) bullet->projectile_destroy();
        ASSERT_TRUE(game.survive_until([] { return first<WizardSpell>() != nullptr; }, 30));
        const WizardSpell& fireball = *first<WizardSpell>();
        game.run(1);

        std::vector<double> turns;
        for (const double time_mod : {1.0, 0.5, 0.0}) {
            game_clock.time_mod = time_mod;
            const double before = fireball.velocity.x;
            game.run(1);
            turns.push_back(fireball.velocity.x - before);
        }
        EXPECT_NE(turns[0], 0);
        // The way to the player changes a little from frame to frame.
        EXPECT_NEAR(turns[1], turns[0], 0.2 * std::abs(turns[0]));
        EXPECT_EQ(turns[2], 0);
    }
}

}  // namespace
