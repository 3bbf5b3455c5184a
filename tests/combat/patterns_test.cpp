/*
 * Steps the bullet generators frame by frame and checks when, where and in which direction they
 * fire, then turns to the pools that bullets come from and the clusters that carry them. The
 * pattern tests pass a generator to record, which clears the field after each frame, so that a
 * volley holds just what that one frame fired. Each test sets up its Sandbox first, because
 * battle, the pools and the bullets are reached through globals and free functions rather than
 * through an object of the test's own.
 */
#include "combat/patterns.h"

#include <gtest/gtest.h>

#include <map>

#include "combat/cluster.h"
#include "combat/pools.h"
#include "core/layers.h"
#include "tests/support/battle.h"

namespace {

constexpr Vec middle{72, 100};

struct Fire {
    Vec at;
    double direction;
};

// Calls a generator once a frame, and notes what it fired in which.
template <class Generator>
std::map<int, std::vector<Fire>> record(int frames, Generator generate) {
    std::map<int, std::vector<Fire>> volleys;
    // The generator gets the same data on each call, so that a cycle can carry over from one frame
    // to the next.
    BulletHellData data;
    for (int frame = 0; frame < frames; ++frame) {
        generate(frame, data);
        for (o_projectile* bullet : enemy_bullets()) {
            // The map gains a key only when a bullet turns up, so a silent frame leaves no entry
            // and frames_of yields just the frames that fired.
            volleys[frame].push_back({bullet->position(), direction_to({}, bullet->unit_vector)});
            // Left in play, the bullet would be noted again in the next frame.
            bullet->projectile_destroy();
        }
    }
    // x only breaks ties: at 72 it adds 0.0072, too little to reorder directions a degree apart.
    // Bullets of one direction thus run from left to right.
    for (auto& [frame, volley] : volleys)
        std::ranges::sort(volley, {}, [](Fire f) { return f.direction + f.at.x / 1e4; });
    return volleys;
}

std::vector<int> frames_of(const std::map<int, std::vector<Fire>>& volleys) {
    std::vector<int> frames;
    frames.reserve(volleys.size());
    for (const auto& [frame, volley] : volleys) frames.push_back(frame);
    return frames;
}

// The first ring fires again at frame 11, when its spin of 1 a frame has turned 90 into 101: three
// bullets 18 apart across 36 degrees give 83, 101 and 119, and the second unit adds 180. The
// second ring would fire at 78 next, but its cycle of 60 starts over first. The third, with a
// single bullet, fires at the lower edge of its range, 270 - 3.
TEST(Patterns, RingsKeepTheirTimeAndTheirAngles) {
    const struct {
        RingPattern pattern;
        std::vector<int> frames;
        std::vector<double> second_volley;
    } cases[] = {
        {{.unit_range = 36,
          .num_per_1un = 3,
          .unit_num = 2,
          .rotation = 90,
          .spin_speed = 1,
          .time_int = 90,
          .num_1timing = 2,
          .int_1timing = 10},
         {0, 11, 90},
         {83, 101, 119, 263, 281, 299}},
        {{.unit_num = 3, .unit_int = 30, .rotation = 270, .time_int = 60, .num_1timing = 10, .int_1timing = 25},
         {0, 26, 52, 60, 86},
         {240, 270, 300}},
        {{.unit_range = 6, .rotation = 270, .time_int = 50}, {0, 50}, {267}},
    };

    Sandbox game;
    for (const auto& c : cases) {
        auto volleys = record(100, [&](int, BulletHellData& data) { bullet_hell_generator(middle, c.pattern, data); });
        ASSERT_EQ(frames_of(volleys), c.frames);
        const std::vector<Fire>& second = volleys[c.frames[1]];
        ASSERT_EQ(second.size(), c.second_volley.size());
        for (std::size_t i = 0; i < second.size(); ++i) EXPECT_NEAR(second[i].direction, c.second_volley[i], 1e-6);
    }
}

TEST(Patterns, APictureFallsBottomRowFirstFromWhereItsCycleBegan) {
    // Drawn as a boss draws one, indented in a raw string.
    constexpr DrawnPicture flag{R"(
        #..
        ...
        #.#
    )"};
    const PixelPattern pattern{.picture = flag, .time_int = 60, .int_1timing = 5, .spacing = 7};

    Sandbox game;
    auto rows = record(61, [&](int frame, BulletHellData& data) {
        bullet_hell_generator_pixel(middle + Vec{frame * 0.5, 0}, pattern, data);
    });
    // The blank middle row would be due at frame 6, so nothing is noted there. By frame 12 the
    // origin passed in has moved 6 to the right, yet the top row's bullet is still at 72 - 7. The
    // cycle of frame 60 takes the new origin: 72 + 30 - 7 = 95.
    ASSERT_EQ(frames_of(rows), (std::vector{0, 12, 60}));
    EXPECT_EQ(rows[0].back().at, (Vec{79, 100}));
    EXPECT_EQ(rows[12].back().at, (Vec{65, 100}));
    EXPECT_EQ(rows[60].front().at, (Vec{95, 100}));

    auto columns = record(
        60, [&](int, BulletHellData& data) { bullet_hell_generator_vert_pixel_friendunit(middle, pattern, data, {}); });
    // Sideways, the left column goes first with its two marks; the right one follows at frame 12
    // with its single mark, 7 below the middle.
    EXPECT_EQ(columns[0].size(), 2);
    EXPECT_EQ(columns[12].back().at, (Vec{72, 107}));
}

TEST(Patterns, FriendsGrowLikelierAsPowerRunsOut) {
    Sandbox game;
    for (auto [power, one_in] : {std::pair{120.0, 43}, {60, 23}, {30, 5}, {0, 3}}) {
        battle.forcus_point = power;
        int friends = 0;
        // With 10,000 friends expected at any of the odds, the standard deviation stays below 100,
        // so the tolerance of 300 is about three of them.
        for (int i = 0; i < 10'000 * one_in; ++i) friends += random_friend(1);
        EXPECT_NEAR(friends, 10'000, 300) << power;
    }
}

// Takes itself out of play again from its own handler.
class Echo : public o_projectile {
public:
    int returns = 0;

private:
    void user_event_returned_to_pool() override {
        ++returns;
        projectile_destroy();
    }
};

TEST(Pools, ABulletTakenOutTwiceIsParkedOnceAndComesBackAfresh) {
    Sandbox game;
    create_pool(1, kind<Echo>, 1);
    Echo& bullet = create_projectile_from_pool<Echo>(middle, 1);
    bullet.damage = 9;
    bullet.facing = 90;
    bullet.projectile_destroy();
    // The handler has already made a nested call by now, so this is the third attempt to park the
    // same bullet.
    bullet.projectile_destroy();
    EXPECT_EQ(bullet.returns, 1);

    EXPECT_EQ(&pop_from_pool(1), &bullet);
    EXPECT_EQ(bullet.damage, 1);
    EXPECT_EQ(bullet.facing, 90);
    // Had the bullet been parked twice, this second pop would hand out the same object again.
    EXPECT_NE(&pop_from_pool(1), &bullet) << "a dry pool grows";
}

TEST(Pools, ANegativeSizeFillsAHundred) {
    Sandbox game;
    create_pool(2, kind<Echo>, -1);
    for (int i = 0; i < 100; ++i) pop_from_pool(2);
    EXPECT_FALSE(game.logged("new_proj"));
    pop_from_pool(2);
    EXPECT_TRUE(game.logged("new_proj"));
}

class Rider : public o_projectile_cluster_child {
    void create() override {
        o_projectile_cluster_child::create();
        wear(sandbox_bullet, sandbox_friend);
    }
};

class Pair : public o_projectile_cluster {
    void create() override {
        o_projectile_cluster::create();
        friendly_type = friendly_type_friend;
        create_projectile_cluster_child({-10, 0}, 1);
        create_projectile_cluster_child({10, 0}, 1).create_heart();
    }
};

TEST(Clusters, RidersTurnWithTheirCarrierAndLeaveWithIt) {
    Sandbox game;
    create_pool(1, kind<Rider>, 2);
    auto& carrier = spawn<Pair>(middle, layer::projectiles);
    carrier.turn_to(90);
    game.run(1);

    const auto riders = enemy_bullets();
    ASSERT_EQ(riders.size(), 2);
    for (const o_projectile* rider : riders) {
        EXPECT_FALSE(rider->is_hostile());
        // A quarter turn takes the heart from 10 right of the carrier to 10 above it, as y grows
        // downwards, and the other rider to 10 below.
        EXPECT_EQ(rider->position(), middle + (Vec{0, rider->is_heart() ? -10.0 : 10.0}));
    }

    carrier.y = -40;
    game.run(2);
    EXPECT_TRUE(enemy_bullets().empty());
}

}  // namespace
