/*
 * Plays short scenes in a Sandbox to pin down how the characters move, shoot, cut, dash and shield
 * themselves, and how the gems they earn behave. A scene picks its character through the
 * constructor, places bullets or gems by hand, drives the keys and then counts frames or reads the
 * global battle state. Frame counts are exact in many places, so a change in the order of work
 * within a step can fail a test although the rule itself still holds. Ref handles are used where
 * an object may vanish during the scene, since they turn false once it is gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/arena.h"
#include "combat/chain.h"
#include "combat/drops.h"
#include "combat/shield.h"
#include "core/layers.h"
#include "tests/support/battle.h"

namespace {

// One scene per character: the price is read straight after the shot, the damage once the shots
// are gone, and the speed only after things have settled.
TEST(Player, EachCharacterMovesPaysCapturesAndStrikesByItsOwnRules) {
    const struct {
        Character character;
        double top_speed, cost, damage;
        int shots;
    } cases[] = {
        {chara_alex, 1.6, 40, 3, 1},           {chara_blob_raider, 2.2, 40, 3, 1},    {chara_obsidian, 0.6, 40, 3, 1},
        {chara_jasper, 2.4, 20, 4, 1},         {chara_missileguy, 0.8, 60, 3 + 1, 1},  // and the blast
        {chara_tourmaline, 1.4, 60, 3 + 1, 2},                                         // and the ghost's shot
        {chara_earth, 0, 40, 3 + 1, 1},        {chara_king, 1.0, 360, 120, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.character);
        Sandbox game(c.character);
        o_player_arrow& shot = game.fire();
        EXPECT_EQ(battle.forcus_point_max - battle.forcus_point, c.cost);
        EXPECT_EQ(count_of<o_player_arrow>(), c.shots);

        // The main shot is lined up with the boss, and a second one, if there is one, flies 14 to
        // its left.
        for (o_player_arrow& flying : each<o_player_arrow>()) flying.x = game.boss().x - (&flying == &shot ? 0 : 14);
        game.run(15);
        // Gives the shot a bullet to capture on its way, so that the damage checked below includes
        // a capture.
        Sandbox::put_bullet(shot.position());
        ASSERT_TRUE(game.run_until([] { return count_of<o_player_arrow>() == 0; }, 600));
        game.run(2);
        EXPECT_EQ(battle.boss_hp_max - battle.boss_hp, c.damage);

        game.settle();
        game.hold(Key::right);
        game.run(18);
        EXPECT_NEAR(player().velocity.x, c.top_speed, 0.001);
        game.run(200);
        // After 200 more frames of holding right, even the fastest character must have been
        // stopped by the wall.
        EXPECT_LE(player().bounds().right, arena::player_right);
    }
}

// shot_sweep is a forecast, read before firing. The test then flies the real shot and walks the
// real player to both ends, so that the forecast cannot drift away from the movement code
// unnoticed.
TEST(Player, EachCharactersShotSweepsTheStripItIsSaidTo) {
    for (int character = 0; character < character_count; ++character) {
        for (const bool in_break : {false, true}) {
            SCOPED_TRACE(testing::Message() << "character " << character << (in_break ? " in a Break" : ""));
            Sandbox game(character);
            player().x = 12;
            if (in_break) {
                battle.chain_high = battle.chain_combo = chain_combo_max;
                // Twice as wide, and weaving, its shots would end on the wall there.
                player().x = 72;
                // Moves the boss far above the field, out of the path of a shot from the middle.
                game.boss().move_to({72, -200});
            }
            const ShotSweep sweep = player().shot_sweep();
            const Ref<o_player_arrow> shot = game.fire();
            const double line = shot->x;
            double highest = shot->bounds().top;
            // The flight ends either when the shot is gone or when it stops counting as the
            // player's, so the handle must be tested before it is read.
            while (shot && shot->from_player) {
                // Obsidian's weaves about its line in a Break, which only widens what it meets.
                if (!in_break || character != chara_obsidian) {
                    EXPECT_EQ(shot->x, line);
                }
                EXPECT_NEAR(shot->bounds().right - shot->x, sweep.half_width, 1e-9);
                // y grows downwards, so the highest point is the smallest top edge.
                highest = std::min(highest, shot->bounds().top);
                game.run(1);
            }
            if (std::isfinite(sweep.top)) {
                EXPECT_NEAR(highest, sweep.top, 1e-9);
            } else {
                // On to the top wall, which it meets within a step.
                EXPECT_LT(highest, arena::bullet_space.top + 7);
            }

            // It fires from wherever it can get to, and the planet from wherever its orbit takes it.
            double leftmost = player().x;
            double rightmost = player().x;
            for (const Key key : {Key::left, Key::right}) {
                game.hold(key);
                // The position is read before each step, so the starting point counts too, and 300
                // frames leave time to get to the end of the walk.
                for (int frame = 0; frame < 300; ++frame, game.run(1)) {
                    leftmost = std::min(leftmost, player().x);
                    rightmost = std::max(rightmost, player().x);
                }
                game.release(key);
            }
            EXPECT_GE(leftmost, sweep.left);
            // The bounds must be tight as well as correct: a strip reaching 2.5 or more beyond
            // where the player gets would also be wrong.
            EXPECT_LT(leftmost, sweep.left + 2.5);
            EXPECT_LE(rightmost, sweep.right);
            EXPECT_GT(rightmost, sweep.right - 2.5);
        }
    }
}

TEST(Player, ObsidianDashesButNotIntoAWall) {
    Sandbox game(chara_obsidian);
    game.press(Key::left);
    EXPECT_EQ(player().x, 72 - 18);
    EXPECT_FALSE(battle.player_vulnerable());

    game.run(40);
    // A dash covers 18, which from here would end at 2. He stays where he is, but the press still
    // puts him in the dash state.
    player().x = 20;
    game.press(Key::left);
    EXPECT_EQ(player().x, 20);
    EXPECT_EQ(player().state, player_state_dash);
}

TEST(Player, MissileguyFiresEvery63FramesAtBest) {
    Sandbox game(chara_missileguy);
    const Ref<Instance> last = game.fire();
    // Puts the shot off to the side for its flight.
    last->x = 10;
    int frames = 0;
    for (; battle.chaining_projectile == last && frames < 100; ++frames) {
        // Sets the press anew before every step, so the next shot comes as soon as it is allowed.
        // The loop ends when another projectile takes over as the chaining one, and the limit of
        // 100 keeps a failure from hanging.
        devices[Key::z].pressed = true;
        game.run(1);
    }
    EXPECT_EQ(frames, 63);
}

TEST(Player, TheKingsSwordTurnsHostileBulletsIntoGems) {
    Sandbox game(chara_king);
    Sandbox::put_bullet(player().position() - Vec{15, 24});
    // The friend lies within reach of the swing too, and must be the one bullet left over.
    Sandbox::put_bullet(player().position() - Vec{0, 26}).make_friend();
    game.press(Key::z);
    EXPECT_EQ(count_of<o_drop>(), 1);
    EXPECT_EQ(enemy_bullets().size(), 1);
}

TEST(Player, ASwingHitsForTwoFramesAndAnotherMayFollowItAtOnce) {
    Sandbox game(chara_king);
    game.press(Key::z);
    // The press has already run the first hitting frame. A bullet placed now still meets the sword
    // in the second, and one placed after that survives.
    for (std::size_t left : {0, 1}) {
        Sandbox::put_bullet(player().position() - Vec{15, 24});
        game.run(1);
        EXPECT_EQ(enemy_bullets().size(), left);
    }
    clear_enemy_bullets();

    // The first pose ends in the step of this press, which is then no change of state.
    const Sprite first_swing = player().sprite;
    // Timed so that the press falls on the step in which the pose ends: the second swing cuts, but
    // shows no pose of its own.
    game.run(11);
    game.press(Key::z);
    Sandbox::put_bullet(player().position() - Vec{15, 24});
    game.run(1);
    EXPECT_TRUE(enemy_bullets().empty()) << "the sword cuts";
    EXPECT_EQ(player().state, player_state_ready) << "but the pose is over";
    EXPECT_EQ(player().sprite, first_swing);

    game.run(1);
    game.press(Key::z);
    game.run(5);
    EXPECT_EQ(player().state, player_state_sword);
    // The two pictures alternate: the first swing and this third one share a picture, so the
    // unseen second must have used up the other.
    EXPECT_EQ(player().sprite, first_swing) << "the short swing took its turn of the two pictures";
}

TEST(Player, TheSwordHitsAtALowFrameRateToo) {
    // One step is now worth four frames, longer than the two for which a swing hits, so the hit
    // must not be stepped over.
    Sandbox game(chara_king, {.frame_length = 1.0 / 15});
    Sandbox::put_bullet(player().position() - Vec{15, 24});
    game.press(Key::z);
    EXPECT_TRUE(enemy_bullets().empty());
}

TEST(Player, BlobRaidersShotFallsBackAsGemsForAllItCaught) {
    Sandbox game(chara_blob_raider);
    player().x = 20;
    const Ref shot = game.fire();
    game.run(20);
    Sandbox::put_bullet(shot->position()).num = 3;
    // Waits for the shot to be gone, as the gems are counted only after that.
    ASSERT_TRUE(game.run_until([&] { return !shot; }, 120));
    EXPECT_EQ(count_of<o_drop>(), 8);
}

TEST(Player, EnlargedAgainstAWallHeCanStillWalkAway) {
    Sandbox game;
    game.hold(Key::left);
    game.run(60);
    game.release(Key::left);
    // Doubling his width beside the wall could leave him stuck in it, so the walk to the right has
    // to carry him clear, past 30.
    player().enlarge();
    game.run(30);
    ASSERT_EQ(player().xscale, 2);

    game.hold(Key::right);
    game.run(20);
    EXPECT_GT(player().x, 30);
}

TEST(Drops, AGemWaitsBouncesTwiceAndIsLost) {
    Sandbox game;
    battle.forcus_point = 0;
    const Ref missed = spawn<o_drop>({20, 150}, layer::gems);
    spawn<o_drop>({72, 160}, layer::gems);
    // The second gem cannot be collected for 19 frames; the 20th pays 10 points.
    game.run(19);
    EXPECT_EQ(battle.forcus_point, 0);
    game.run(1);
    EXPECT_EQ(battle.forcus_point, 10);

    int bounces = 0;
    // A bounce shows as an upward speed of exactly 3. The handle is tested before each reading,
    // since the gem vanishes within the loop.
    for (int i = 0; i < 300 && missed; ++i, game.run(1)) bounces += missed->velocity.y == -3;
    EXPECT_EQ(bounces, 2);
    EXPECT_FALSE(missed);
}

// For every caller a speed of -1 stands for the usual one.
TEST(Drops, ABurstsSpeedOfMinusOneIsTheUsualOne) {
    Sandbox game;
    const auto burst = [](Vec speed) {
        // The same seed for each burst makes the random parts equal, so that exact comparison
        // shows the effect of the speed alone.
        seed_random(5);
        create_gem(3, {72, 100}, speed);
        std::vector<Vec> velocities;
        for (o_drop& gem : each<o_drop>()) {
            velocities.push_back(gem.velocity);
            // Clears the field, or the next burst would list these gems too.
            gem.destroy();
        }
        return velocities;
    };
    EXPECT_EQ(burst({-1, -1}), burst(usual_burst_speed));
    // The -1 is replaced for each axis by itself, so a given x stays while y falls back to the
    // usual value.
    EXPECT_EQ(burst({3, -1}), burst({3, usual_burst_speed.y}));
    EXPECT_EQ(burst({-1, 4}), burst({usual_burst_speed.x, 4}));
}

TEST(Drops, ShieldPickupsFillTheRingAndThenMendIt) {
    Sandbox game(chara_earth);
    for (int i = 0; i < 10; ++i) player().gain_shield();
    player().shield_circular_dir = 60;
    game.run(1);
    o_player_shield1& shield = *first<o_player_shield1>();
    EXPECT_NEAR(distance(shield.position(), player().position()), 40, 1e-9);

    Sandbox::put_bullet(shield.position());
    game.run(1);
    EXPECT_EQ(shield.hp, 39);
    player().gain_shield();
    // With the ring full, a further pickup gives back the point of health the bullet took, 39 to
    // 40, and the count stays at 11.
    EXPECT_EQ(shield.hp, 40);
    EXPECT_EQ(count_of<o_shield>(), 11);

    shield.hp = 0;
    game.run(2);
    EXPECT_EQ(player().shield_num, 10);
}

}  // namespace
