/*
 * Plays a boss fight that is scored like a tennis match, where a point costs the loser health.
 * Match sets up the battle and offers two ways to go on: await_serve hands over the ball so that a
 * test can place and aim it, and play_until lets the bot's tennis tactics play whole rallies. The
 * tests then compare the scores, the health on both sides and the rally achievement.
 */
#include "bosses/tennis/tennis.h"

#include <gtest/gtest.h>

#include "bosses/tennis/bot_tactics.h"
#include "combat/drops.h"
#include "combat/shield.h"
#include "tests/support/battle.h"
#include "tools/harness/playthrough.h"

namespace {

// A player who has only the keys.
class Match : public Battle {
public:
    explicit Match(int character = chara_alex, std::uint64_t seed = 1)
        : Battle(kind<o_tennis>, character, {.os = os_kind_windows, .seed = seed}) {}

    o_tennis& avocado() { return boss<o_tennis>(); }
    bool earned_rally() { return stand_ins().steam.has_achievement("ACV_RALLY"); }

    TennisBall& await_serve() {
        run_until([&] { return bool(avocado().inst_ball); });
        return *avocado().inst_ball;
    }

    // The tactics are asked anew for each frame because the ball changes between serves and may be
    // absent. Since done() is evaluated again at the end, running out of the 10,000 frames gives
    // false unless the condition holds by then.
    template <class Condition>
    bool play_until(Condition done, double side_step) {
        Playthrough play(*this, {.top_up = true, .max_frames = 10'000});
        while (!play.out_of_frames() && !done()) play.frame(play_tennis(avocado().inst_ball.get(), side_step));
        return done();
    }
};

TEST(Tennis, SevenReturnsOfFairBallsEarnTheRally) {
    Match match(chara_jasper);
    const auto long_rally = [&] {
        battle.boss_hp = battle.boss_hp_max;  // so that stray points can't end the match first
        return match.avocado().rally_count == 8;
    };
    ASSERT_TRUE(match.play_until(long_rally, 0));
    // The award comes after the count: it is not yet held when the count reaches 8, but it is
    // after one more run().
    EXPECT_FALSE(match.earned_rally());
    match.run();
    EXPECT_TRUE(match.earned_rally());
}

TEST(Tennis, WideBallsWinTheMatchInSevenPointsWithoutALongRally) {
    Match match;
    for (int point = 1; point <= 7; ++point) {
        // Whatever the serve, it is shot back down one side while he stands on the other.
        TennisBall& ball = match.await_serve();
        // He stands 108 units away from the ball's column, too far to return a shot that goes
        // straight up it.
        match.avocado().x = 128;
        player().x = 20;
        ball.move_to({20, 150});
        ball.aim(270);
        match.fire();
        ASSERT_TRUE(match.run_until([&] { return !ball.exists(); }));
        ASSERT_EQ(match.avocado().player_score, point);
        // A point costs him 50 of his 350 health, so the seventh brings him to exactly 0.
        ASSERT_EQ(battle.boss_alive(), point < 7);
        battle.forcus_point = battle.forcus_point_max;  // or the next serve is a friend
    }
    EXPECT_EQ(match.avocado().boss_score, 0);
    EXPECT_FALSE(match.earned_rally());
}

TEST(Tennis, TheKingIsNeverServedAFriendAndWinsWithHisSword) {
    Match match(chara_king);
    EXPECT_TRUE(match.await_serve().is_hostile());
    EXPECT_TRUE(match.play_until([] { return !battle.boss_alive(); }, 12));
}

TEST(Tennis, TheNetStaysPutAndStopsTheStrongestShot) {
    Match match;
    // The served ball is removed so that the net is all that stands between the shot and the boss.
    // With 1000 damage against 350 health, a single leak would show.
    match.await_serve().projectile_destroy();
    match.fire().damage = 1000;
    match.survive(400);

    EXPECT_EQ(battle.boss_hp, 350);
    ASSERT_EQ(count_of<o_shield>(), 9);
    EXPECT_EQ(first<o_shield>()->position(), (Vec{16, 110}));
}

TEST(Tennis, TheWayABallEndsDecidesThePoint) {
    struct Case {
        const char* name;
        Vec from;
        double direction;
        int boss_score;
        int player_score;
    };
    // Angles are in degrees, with 90 up the screen and 270 down. A ball at 240 therefore drifts
    // down and to the left, and must come off the side wall and still pass the player. The last
    // case starts at x 4.1, almost touching that wall. The level ball at y 185 ends with no point
    // for either side.
    for (const Case& shot :
         {Case{"past the player", {20, 170}, 270, 1, 0}, Case{"at the player", {72, 160}, 270, 1, 0},
          Case{"out at the top", {20, 20}, 90, 0, 1}, Case{"a low side wall", {10, 185}, 180, 0, 0},
          Case{"off a side wall", {10, 150}, 240, 1, 0}, Case{"struck into a side wall", {4.1, 150}, 240, 1, 0}}) {
        SCOPED_TRACE(shot.name);
        Match match;
        TennisBall& ball = match.await_serve();
        ball.move_to(shot.from);
        ball.aim(shot.direction);
        ASSERT_TRUE(match.run_until([&] { return !ball.exists(); }));

        EXPECT_EQ(match.avocado().boss_score, shot.boss_score);
        // A lost point costs the player one health, so the same number serves for both checks.
        EXPECT_EQ(battle.hp_max - battle.hp, shot.boss_score);
        EXPECT_EQ(match.avocado().player_score, shot.player_score);
        EXPECT_EQ(battle.boss_hp, 350 - 50 * shot.player_score);
    }
}

TEST(Tennis, APlayerWithoutPowerIsServedAFriendWorthEightGems) {
    Match match;
    battle.forcus_point = 0;
    TennisBall& ball = match.await_serve();
    ASSERT_TRUE(ball.is_friend());
    // Dropped straight onto the player, the friendly ball turns into gems and must not count as a
    // lost point.
    ball.move_to({player().x, 150});
    ball.aim(270);
    ASSERT_TRUE(match.run_until([&] { return !ball.exists(); }));
    EXPECT_EQ(count_of<o_drop>(), 8);
    EXPECT_EQ(match.avocado().boss_score, 0);
}

TEST(Tennis, ABallStruckLevelStillLeavesTheCourt) {
    Match match;
    TennisBall& ball = match.await_serve();
    ball.move_to({72, 130});
    // The striker is at the ball's own height, 12 units to its left, so a purely level push could
    // keep it bouncing between the side walls for ever.
    ball.strike({60, 130}, whichball_player);
    EXPECT_TRUE(match.survive_until([&] { return !match.avocado().inst_ball; }, 1200));
}

// The planet can't walk to the ball, so it times its shots instead.
TEST(Tennis, TheBotWinsAsThePlanet) {
    EXPECT_EQ(bot_fight(kind<o_tennis>, chara_earth), Outcome::won);
}

}  // namespace
