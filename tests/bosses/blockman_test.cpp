#include "bosses/blockman/blockman.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/bosses/blockman.h"
#include "bosses/blockman/blocks.h"
#include "bosses/blockman/bullets.h"
#include "bosses/blockman/gunners.h"
#include "combat/drops.h"
#include "services/stand_ins.h"
#include "tests/support/battle.h"

namespace {

TEST(AnubisWaves, GrowToSixRowsWhoseLanesRunToTheEndAndWhoseUnitsNeverMixTheirBlocks) {
    // A fixed seed gives the same 200 plans on each run, 50 for each of the waves 1 to 4.
    seed_random(1);
    for (int trial = 0; trial < 200; ++trial) {
        const int wave = 1 + trial % 4;
        const std::vector<WaveRow> plan = plan_wave(wave);
        ASSERT_EQ(plan.size(), wave == 1 ? 2u : wave == 2 ? 4u : 6u);

        for (std::size_t row = 0; row < plan.size(); row += 2) {
            for (int cell = 0; cell < row_num; cell += 2) {
                // Two rows and two columns make one unit. The loops move by 2, so units don't
                // overlap.
                const std::array unit{plan[row][cell], plan[row][cell + 1], plan[row + 1][cell],
                                      plan[row + 1][cell + 1]};
                const auto cells_of = [&](BlockId id) { return std::ranges::count(unit, id); };
                // A large block is written in the first cell of its unit and leaves the other
                // three empty.
                EXPECT_EQ(cells_of(block_id_none), is_large(unit[0]) ? 3 : 0);
                EXPECT_FALSE(cells_of(block_id_breakable) && cells_of(block_id_brock));
                const bool behind_lane = row > 0 && plan[row - 2][cell] == block_id_shot;
                // If the unit two rows earlier began with a shot cell, all four cells here must be
                // shot. Applied from row to row, this carries a lane to the last row.
                EXPECT_TRUE(!behind_lane || cells_of(block_id_shot) == 4);
            }
        }
    }
}

// He lowers no waves of his own here, so that the field holds only what a test releases.
struct Anubis : testing::Test {
    Battle game{kind<o_blockman>, chara_alex, {.os = os_kind_windows}};
    o_blockman& anubis = game.boss<o_blockman>();

    void SetUp() override {
        // Checked first, so that no wave can have begun before the state is changed.
        ASSERT_LT(anubis.state, blockman_state_wave);
        anubis.state = boss_state_intro + 1;
    }

    // Lets a pyramid drop ankhs until one is hostile, and shoots that one.
    void catch_ankh() {
        anubis.release(block_id_summoned2, {player().x - 8, 65});
        const auto falling = [] { return first<o_blockman_projectile4>(); };
        ASSERT_TRUE(game.survive_until([&] { return falling() && falling()->is_hostile(); }, 500));
        // The pyramid goes once a hostile ankh is falling, so that it drops no more in front of
        // the shot.
        first<Gunner>()->destroy();
        const Ref<o_player_arrow> shot = game.fire();
        // A combo above 0 shows the hit. It has to have run out before the next call, or this wait
        // would end at once, hence the frames run at the end.
        ASSERT_TRUE(game.survive_until([] { return battle.combo > 0; }, 60));
        game.survive_until([&] { return !shot; });
        game.survive(60);
    }
    bool earned() { return game.stand_ins().steam.has_achievement("ACV_ANUBIS"); }
};

TEST_F(Anubis, TheThirdAnkhCaughtInOneFightEarnsTheAchievement) {
    for (int caught = 0; caught < 3; ++caught) {
        // Checked before each catch, so an achievement that came after the first or second would
        // fail here.
        EXPECT_FALSE(earned());
        catch_ankh();
    }
    EXPECT_TRUE(earned());
}

// Steam as it is before the user's stats have come in, noting what it is asked to unlock.
class SteamWithoutStats : public SteamStandIn {
public:
    // `previous` is initialised before this body runs, so it holds the client that is being
    // replaced.
    explicit SteamWithoutStats(StandIns& stand_ins) : SteamStandIn(stand_ins.backstage) { services.steam = this; }
    ~SteamWithoutStats() override { services.steam = previous; }

    bool stats_ready() const override { return false; }
    void unlock_achievement(std::string_view name) override { asked.emplace_back(name); }

    std::vector<std::string> asked;

private:
    SteamClient* previous = services.steam;
};

TEST_F(Anubis, TheAchievementDoesNotWaitForSteamsStats) {
    SteamWithoutStats steam(game.stand_ins());
    for (int caught = 0; caught < 4; ++caught) catch_ankh();
    // The third catch asks for the achievement although `stats_ready` is false, and the fourth
    // doesn't ask again.
    EXPECT_EQ(steam.asked, std::vector<std::string>{"ACV_ANUBIS"});
}

TEST_F(Anubis, TwoAnkhsMissItAndHeShowsHimselfOffOnTheResults) {
    catch_ankh();
    catch_ankh();
    game.strike(anubis, 500);
    ASSERT_TRUE(game.run_until([&] { return anubis.result; }));
    game.run(300);
    EXPECT_FALSE(earned());
    EXPECT_EQ(anubis.sprite, s_blockman_showcase);
}

TEST_F(Anubis, AScarabHoldsItsFireBehindABlockAndItsDeathCostsHimTen) {
    anubis.release(block_id_summoned1, {17, 65});
    // The block hangs 32 below the scarab in the same column, in its line of fire.
    anubis.release(block_id_brock, {17, 97});
    const auto fired = [] { return !enemy_bullets().empty(); };
    EXPECT_FALSE(game.survive_until(fired, 200));

    game.strike(*first<o_blockman_brock>(), 1);
    EXPECT_TRUE(game.survive_until(fired, 80));

    clear_enemy_bullets();
    game.strike(*first<Gunner>(), 1);
    ASSERT_TRUE(game.survive_until([] { return !first<Gunner>(); }, 60));
    // Of the 11 lost, 10 are for the scarab and 1 comes from the strikes.
    EXPECT_EQ(battle.boss_hp, 500 - 1 - 10);
}

TEST_F(Anubis, OneBombSetsOffTheNext) {
    // The blocks stand 32 apart and only the first is struck, so the breakable one at 113 goes
    // only if each bomb sets off its neighbour.
    for (const double x : {17, 49, 81}) anubis.release(block_id_bomb, {x, 129});
    anubis.release(block_id_breakable, {113, 129});
    game.strike(*first<o_blockman_bomb>(), 1);
    EXPECT_TRUE(game.survive_until([] { return count_of<o_shield>() == 0; }, 120));
}

TEST_F(Anubis, WhatReachesTheFloorGivesNothingButAHarmfulBlockHurtsOnItsWay) {
    anubis.release(block_id_bomb, {17, 170});
    anubis.release(block_id_summoned1, {129, 170});
    anubis.release(block_id_breakable, {player().x, 140});
    for (int frame = 0; frame < 400; ++frame) {
        game.run();
        // Looked for in every frame, as a drop or a missile's blast could come and go before the
        // end.
        ASSERT_FALSE(first<o_drop>() || first<o_missile_damagearea>());
    }
    EXPECT_FALSE(first<o_shield>() || first<Gunner>() || first<o_damagearea>());
    EXPECT_EQ(battle.boss_hp, 500);
    EXPECT_TRUE(battle.player_hurt());
}

// Beaten, he looks as he did before.
TEST(AnubisDefeat, KeepsHisLookWhenBeaten) {
    EXPECT_TRUE(keeps_its_look_when_beaten(kind<o_blockman>));
}

}  // namespace
