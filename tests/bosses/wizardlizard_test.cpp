#include "bosses/wizardlizard/wizardlizard.h"

#include <gtest/gtest.h>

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

TEST(Wizardlizard, FireballsDoNotSteerWhileTimeStandsStill) {
    Battle game(kind<o_wizardlizard>);
    ASSERT_TRUE(game.reach_state(wizardlizard_state_pairs));
    for (o_projectile* bullet : enemy_bullets()) bullet->projectile_destroy();
    game.survive(5);
    const WizardSpell& fireball = *first<WizardSpell>();
    const Vec velocity = fireball.velocity;

    game_clock.time_mod = 0;
    game.run(30);
    EXPECT_EQ(fireball.velocity, velocity);
    game_clock.time_mod = 1;
    game.run(2);
    EXPECT_NE(fireball.velocity, velocity);
}

}  // namespace
