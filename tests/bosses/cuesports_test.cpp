#include "bosses/cuesports/cuesports.h"

#include <gtest/gtest.h>

#include <set>

#include "bosses/cuesports/balls.h"
#include "bosses/cuesports/table.h"
#include "combat/arena.h"
#include "combat/drops.h"
#include "combat/pools.h"
#include "core/layers.h"
#include "tests/support/allocations.h"
#include "tests/support/battle.h"
#include "tools/harness/playthrough.h"

namespace {

using KeyBall = o_cuesports_projectile2;

// A player who has only the keys, and leaves the key ball for last.
class Billiards : public Battle {
public:
    explicit Billiards(int character = chara_alex, std::uint64_t seed = 1, double fps = 60)
        : Battle(kind<o_cuesports>, character, {.os = os_kind_windows, .seed = seed}), aim(seed) {
        options.frame_length = 1 / fps;
        options.jitter = fps == 60 ? 0 : 0.2;
    }

    o_cuesports& table() { return boss<o_cuesports>(); }

    void lay_rack(int rack) {
        table().stage_progress = rack;
        reach_state(cuesports_state_play);
    }

    void play_frame() {
        battle.hp = battle.hp_max;
        if (!battle.can_afford_shot()) {
            if (const o_drop* gem = first<o_drop>()) walk_to(gem->x);
        } else if (const Ball* ball = target()) {
            // Those who dash or orbit cannot stop on a spot, and shoot anyway after a while.
            waited += time_delta();
            if ((walk_to(ball->x + cut) || waited > patience) && !first<o_player_arrow>()) {
                hold(Key::z);
                cut = aim.real(-9, 9);
                patience = aim.real(90, 180);
                waited = 0;
            }
        }
        run();
        for (const Key key : {Key::left, Key::right, Key::z}) release(key);
    }

private:
    // True once there.
    bool walk_to(double x) {
        const double gap = std::clamp(x, 8.0, 136.0) - player().x;
        if (std::abs(gap) <= 2 * std::max(1.0, time_delta())) return true;
        hold(gap < 0 ? Key::left : Key::right);
        return false;
    }

    static const Ball* target() {
        const Ball* lowest = nullptr;
        for (const Ball& ball : each<Ball>()) {
            if (ball.move_speed > 0 || (is_exactly<KeyBall>(ball) && count_of<Ball>() > 1)) continue;
            if (!lowest || ball.y > lowest->y) lowest = &ball;
        }
        return lowest;
    }

    Random aim;
    double waited = 0;
    double patience = 120;
    double cut = 4;  // how far to the side of a ball the next shot goes
};

TEST(Cuesports, EveryRackIsClearedThroughPocketsAndWallsAtAnyFrameRate) {
    for (const auto& [character, fps] : {std::pair{chara_alex, 60},
                                         {chara_alex, 15},
                                         {chara_blob_raider, 60},
                                         {chara_jasper, 90},
                                         {chara_king, 30},
                                         {chara_tourmaline, 60}}) {
        SCOPED_TRACE(testing::Message() << "character " << character << " at " << fps);
        Billiards game(character, 1, fps);
        for (int frame = 0; frame < 3600 * fps && battle.boss_alive(); ++frame) {
            battle.boss_hp = battle.boss_hp_max;
            std::vector<std::pair<const Ball*, Vec>> balls;
            for (const Ball& ball : each<Ball>()) balls.emplace_back(&ball, ball.position());
            game.play_frame();

            for (const auto& [ball, last_seen] : balls) {
                if (ball->exists()) continue;
                // Or a wall that it was driven into from beside it.
                const Bounds walls = arena::bullet_space;
                double way_out =
                    std::min({last_seen.x - walls.left, walls.right - last_seen.x, walls.bottom - last_seen.y});
                for (const auto& pocket : each<o_cuesports_goal>()) {
                    way_out = std::min(way_out, distance(last_seen, pocket.position()));
                }
                ASSERT_LT(way_out, 25 + 5 * 60.0 / fps) << last_seen.x << ", " << last_seen.y;
            }
        }
        EXPECT_FALSE(battle.boss_alive()) << "rack " << game.table().stage_progress;
        EXPECT_EQ(game.table().stage_progress, 5);
    }
}

TEST(Cuesports, ABallThatNoShotCanGetAtComesDownToWhereOneCan) {
    struct Case {
        Character character;
        Vec lies_at;
        double shots;     // that the player can pay for
        int pole_hp;      // of the poles in its way
        int later_shots;  // that the balls' gems pay for once those are spent
        bool comes_down;
    };
    for (const auto& [character, lies_at, shots, pole_hp, later_shots, comes_down] : {
             Case{chara_blob_raider, {20, 40}, 3, 99, 0, true},  // above where his shot turns back
             Case{chara_alex, {72, 60}, 1, 99, 0, true},         // behind two poles, with a shot for only one of them
             Case{chara_alex, {72, 60}, 2, 99, 0, false},  // with a second to pass the one that the first knocks down
             Case{chara_alex, {72, 60}, 1, 1, 1, false},   // or if a knock removes them for good
         }) {
        SCOPED_TRACE(testing::Message() << "character " << character << " with " << shots << " shots");
        Billiards game(character);
        game.lay_rack(1);
        Ball& key = *first<KeyBall>();
        key.move_to(lies_at);
        for (o_cuesports_pole& pole : each<o_cuesports_pole>()) pole.hp = pole_hp;
        battle.forcus_point = shots * battle.shot_cost;
        game.run(120);
        EXPECT_EQ(key.y > lies_at.y, comes_down);
        EXPECT_EQ(key.move_speed, 0);

        player().x = lies_at.x - 6;
        for (int shot = 0; shot < shots + later_shots && key.move_speed == 0; ++shot) {
            battle.forcus_point = std::max(battle.forcus_point, battle.shot_cost);
            game.press(Key::z);
            game.run_until([&] { return key.move_speed > 0 || !first<o_player_arrow>(); }, 120);
        }
        EXPECT_GT(key.move_speed, 0);
    }
}

// The planet circles between x 10 and 134, so a lane beside a wall is only for those who walk.
TEST(Cuesports, ABallThatOnlyAShotBesideTheWallCanGetAtComesDownForThePlanet) {
    for (const Character character : {chara_alex, chara_earth}) {
        SCOPED_TRACE(testing::Message() << "character " << character);
        const bool comes_down = character == chara_earth;
        Billiards game(character);
        game.lay_rack(1);
        Ball& key = *first<KeyBall>();
        key.move_to({12, 60});
        first<o_cuesports_pole>()->move_to({21, 75});  // which leaves a lane from x 7 to 10
        first<o_cuesports_projectile0>()->move_to({120, 130});
        battle.forcus_point = battle.shot_cost;
        game.run(120);
        EXPECT_EQ(key.y > 60, comes_down);
        EXPECT_EQ(key.move_speed, 0);

        const double lane = comes_down ? 18 : 8.5;
        if (!comes_down) player().x = lane;
        // The planet's moon swallows shots, so it waits for the moon to pass below too.
        const auto ready = [&] {
            const double moon = player().shield_circular_dir;
            return std::abs(player().x - lane) < 1 && moon > 200 && moon < 300;
        };
        ASSERT_TRUE(game.run_until(ready, 2000));
        game.press(Key::z);
        EXPECT_TRUE(game.run_until([&] { return key.move_speed > 0 || !first<o_player_arrow>(); }, 120));
        EXPECT_GT(key.move_speed, 0);
    }
}

// Each resting ball asks in every step whether a shot could get at it.
TEST(Cuesports, BallsLyingStillAmongPolesCostTheHeapNothing) {
    Billiards game;
    game.lay_rack(1);
    first<KeyBall>()->move_to({72, 60});  // behind two of them
    game.run(30);
    const std::size_t before = heap_allocations();
    game.run(60);
    EXPECT_EQ(first<KeyBall>()->y, 60);
    EXPECT_EQ(heap_allocations(), before);
}

TEST(Cuesports, TheAchievementIsForKeepingEveryKeyBallForLast) {
    std::set<bool> outcomes;
    for (int seed = 1; seed <= 200 && outcomes.size() < 2; ++seed) {
        Billiards game(chara_alex, seed);
        bool kept = true;
        // One spoilt game is enough to play out.
        for (int frame = 0; frame < 60'000 && battle.boss_alive() && (kept || !outcomes.contains(false)); ++frame) {
            game.play_frame();
            kept &= first<KeyBall>() || !first<Ball>();
        }
        if (battle.boss_alive()) continue;

        for (Ball& ball : each<Ball>()) ball.destroy();
        EXPECT_FALSE(game.table().sprite);
        ASSERT_TRUE(game.run_until([&] { return game.table().result; }));
        EXPECT_TRUE(game.table().sprite);
        EXPECT_EQ(game.stand_ins().steam.has_achievement("ACV_POOL"), kept);
        outcomes.insert(kept);
    }
    EXPECT_EQ(outcomes.size(), 2);
}

TEST(Cuesports, TheKeyBallPaysMostAsTheLastAndHeartsFollowARack) {
    for (const bool key_first : {true, false}) {
        Billiards game;
        game.lay_rack(1);
        if (key_first) first<KeyBall>()->projectile_destroy();
        for (Ball& ball : each<Ball>()) ball.projectile_destroy();
        EXPECT_EQ(battle.boss_hp, key_first ? 450 : 390);

        battle.hp = battle.hp_max - 4;
        ASSERT_TRUE(game.run_until([] { return first<Ball>() != nullptr; }));
        game.run(60);
        EXPECT_FALSE(battle.player_hurt());
    }
}

TEST(Cuesports, AHitSendsBothBallsApartAndCountsAsACapture) {
    Billiards game;
    game.lay_rack(1);
    Ball& striker = *first<Ball>();
    Ball& key = *first<KeyBall>();
    striker.on_sword(striker.position() - Vec{10, 0});
    ASSERT_TRUE(game.run_until([&] { return key.move_speed > 0; }, 30));

    EXPECT_NEAR(key.move_speed, 0.6 * (4 - 0.19), 0.01);
    EXPECT_EQ(striker.move_speed, key.move_speed);
    EXPECT_NEAR(key.unit_vector.x, 1, 1e-6);
    EXPECT_NEAR(striker.unit_vector.x, -1, 1e-6);
    EXPECT_EQ(battle.combo, 1);
}

// A ball meets the walls after its move, so one that is driven, or knocked by another, toward a wall beside it leaves
// the table there and pays.
TEST(Cuesports, ABallDrivenIntoTheWallBesideItLeavesTheTableAndPays) {
    for (const bool knocked : {false, true}) {
        SCOPED_TRACE(knocked);
        Billiards game;
        game.lay_rack(1);
        game.run(2);
        const Ref<Ball> near = *first<Ball>();
        near->x += 1 - near->bounds().left;
        if (knocked) {
            Ball& key = *first<KeyBall>();
            key.move_to({key.x + near->bounds().right + 2 - key.bounds().left, near->y});
            key.on_sword(key.position() + Vec{10, 0});
        } else {
            near->on_sword(near->position() + Vec{10, 0});
        }
        game.run(3);
        EXPECT_FALSE(near);
        EXPECT_EQ(battle.boss_hp, 490);
    }
}

TEST(Cuesports, TwoStillBallsLyingInEachOtherStayThere) {
    Billiards game;
    game.lay_rack(1);
    game.run(2);
    Ball& one = *first<Ball>();
    Ball& other = *first<KeyBall>();
    one.move_to({26, 130});
    other.move_to({30, 130});
    game.run(30);
    EXPECT_EQ(one.position(), (Vec{26, 130}));
    EXPECT_EQ(other.position(), (Vec{30, 130}));
}
// A walk takes its step before it looks ahead, so a ball that walks away from another into the wall beside it leaves
// the table there and pays, as a rolling one does.
TEST(Cuesports, ABallWalkingIntoTheWallBesideItLeavesTheTableAndPays) {
    Billiards game;
    game.lay_rack(1);
    game.run(2);
    const Ref<Ball> near = *first<Ball>();
    Ball& other = *first<KeyBall>();
    near->x += 0.5 - near->bounds().left;
    other.move_to({near->x + 4, near->y});
    near->walkstate = walkstate_start;
    game.run(3);
    EXPECT_FALSE(near);
    EXPECT_EQ(battle.boss_hp, 490);
}

// Where a ball heading that way must stand, after its walking step of a pixel, for the pole to lie at the whole of its
// next step but at neither part of it (`diagonal`), or at its horizontal part only. Found by walking it up to the pole.
Vec spot_before_pole(Ball& ball, const o_cuesports_pole& pole, Vec heading, bool diagonal) {
    const Vec approach = diagonal ? heading : Vec{heading.x > 0 ? 1.0 : -1.0, 0};
    for (double gap = 40; gap > 0; gap -= 0.01) {
        ball.move_to(pole.position() - approach * gap);
        const bool across = ball.touches(pole, {heading.x, 0});
        const bool along_y = ball.touches(pole, {0, heading.y});
        if (diagonal ? ball.touches(pole, heading) : across) {
            EXPECT_FALSE(along_y);
            EXPECT_EQ(across, !diagonal);
            return ball.position();
        }
    }
    ADD_FAILURE() << "the ball never reached the pole";
    return {};
}

// A walking ball looks at the horizontal and at the vertical part of its next step, each on its own: a pole that only
// the whole diagonal step would reach is in nobody's way, and one at a single part stops a walk or turns only that
// part.
TEST(Cuesports, AWalkingBallLooksAtEachPartOfItsStepOnItsOwn) {
    const Vec up_right = along(45);
    const Vec down_right = along(315);
    for (const bool wanderer : {false, true}) {
        for (const bool diagonal : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << (wanderer ? "wanderer" : "plain ball") << (diagonal ? ", diagonal" : ""));
            Billiards game;
            game.lay_rack(1);
            game.settle();
            Ball* ball = first<o_cuesports_projectile0>();
            Vec heading = up_right;  // out of the player's zone, where the walk goes on with no ball in its way
            auto& pole = spawn<o_cuesports_pole>({60, 150}, layer::instances);
            if (wanderer) {
                ball = &dynamic_cast<Ball&>(create_projectile_from_pool_heartrate({100, 40}, 3, no_hearts));
                ASSERT_TRUE(game.run_until([&] { return ball->walkstate == walkstate_walk; }, 60));
                heading = down_right;
                pole.move_to({60, 100});
            }
            game.run(1);
            const Vec after_step = spot_before_pole(*ball, pole, heading, diagonal);
            ball->move_to(after_step - heading);
            ball->unit_vector = heading;
            ball->walkstate = walkstate_walk;
            game.run(1);
            ASSERT_NEAR(distance(ball->position(), after_step), 0, 1e-9);
            if (wanderer) {
                EXPECT_EQ(ball->unit_vector, (Vec{diagonal ? heading.x : -heading.x, heading.y}));
            } else {
                EXPECT_EQ(ball->walkstate, diagonal ? walkstate_walk : walkstate_roll);
            }
        }
    }
}

TEST(Cuesports, APoleStopsOneShotAndLetsTheNextPass) {
    Billiards game;
    game.lay_rack(1);
    const o_cuesports_pole& pole = *first<o_cuesports_pole>();
    player().x = pole.x;
    for (const bool passes : {false, true}) {
        const Ref<o_player_arrow> shot = game.fire();
        game.run(35);
        EXPECT_EQ(bool(shot), passes);
        EXPECT_EQ(pole.hp, 98);
    }
    EXPECT_TRUE(game.run_until([&] { return pole.is_standing(); }, 150));
}

// The last ball of a rack, lying where the table's rules leave it, with one shot of power: a player gets at it in a
// few tries, collecting the balls' gems in between.
TEST(Cuesports, TheBotGetsAtTheLastBallWhereverAShotCanMeetIt) {
    struct Case {
        const char* where;
        Character character;
        int rack;
        Vec lies_at;
    };
    for (const auto& [where, character, rack, lies_at] : {
             // Beside the right wall, above a one-hit pole that leaves a lane of 4 px.
             Case{"beside the wall", chara_alex, 3, {135.7, 76.5}},
             // Behind two one-hit poles whose shadows meet, one of which a first shot must knock down.
             Case{"behind poles", chara_alex, 3, {116, 85}},
             // Behind two standing poles, between whose shadows a lane of 1.4 px is left.
             Case{"between poles", chara_missileguy, 1, {63.6, 80}},
         }) {
        SCOPED_TRACE(where);
        Battle game(kind<o_cuesports>, character, {.debug = {.debug_skip_tutorial = true}});
        game.boss<o_cuesports>().stage_progress = rack;
        ASSERT_TRUE(game.reach_state(cuesports_state_play));
        // Only the key ball is left on the table.
        std::vector<Ball*> others;
        for (Ball& ball : each<Ball>()) {
            if (!is_exactly<o_cuesports_projectile2>(ball)) others.push_back(&ball);
        }
        for (Ball* ball : others) ball->projectile_destroy();
        Ball& key = *first<o_cuesports_projectile2>();
        key.move_to(lies_at);
        battle.forcus_point = battle.shot_cost;

        Playthrough play(game, {.pilot = PilotKind::bot, .top_up = true, .max_frames = 3000});
        play.fight([&] { return key.move_speed > 0 || !key.exists(); });
        EXPECT_TRUE(key.move_speed > 0 || !key.exists()) << "still at " << key.x << ", " << key.y;
    }
}

}  // namespace
