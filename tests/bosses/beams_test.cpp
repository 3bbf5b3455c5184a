/*
 * Checks how far beams reach and when they hurt. The first test holds `beam_reach` against
 * `walked_reach`, a plain search in small steps, and the second follows one beam from its growth
 * to its end.
 */
#include "bosses/common/beams.h"

#include <gtest/gtest.h>

#include "bosses/common/reach.h"
#include "combat/arena.h"
#include "core/layers.h"
#include "tests/support/battle.h"

namespace {

class Obstacle : public o_summoned_parent {
    void create() override {
        static constexpr Mask box{MaskShape::box, -8, -8, 8, 8};
        o_summoned_parent::create();
        // Set after the parent's `create`, so that this box is the one that stays. It is static
        // because `mask` keeps a pointer to it.
        mask = &box;
    }
};

Reach walked_reach(Vec origin, double angle, double length_max) {
    Reach reach{std::min(length_max, 40.0)};
    // The step is added even after a hit, so the length ends 2 past the blocked probe: blocked at
    // 40 gives 42. A maximum of 40 or less is returned as it is, unblocked, and 40.8 with nothing
    // in the way gives 42.
    for (; !reach.blocked && reach.length < length_max; reach.length += 2) {
        const Vec end = origin + along(angle, reach.length);
        reach.blocked = on_segment<o_wall>(origin, end) || on_segment<o_summoned_parent>(origin, end);
    }
    return reach;
}

TEST(Beams, ReachIsWhatWalkingInStepsOfTwoFinds) {
    Sandbox game;
    for (const Vec at : {Vec{72, 95}, Vec{40, 120}, Vec{100, 20}}) spawn<Obstacle>(at, layer::instances);

    for (const Vec origin : {Vec{72, 80}, Vec{57.3, 64}}) {
        for (int angle = 0; angle < 360; ++angle) {
            // These lie on both sides of the first probe at 40, and both on and between the steps
            // of 2.
            for (const double length_max : {0.0, 39.2, 40.0, 40.8, 42.0, 72.0, 74.0, 129.6, 300.0}) {
                const Reach walked = walked_reach(origin, angle, length_max);
                const Reach reach = beam_reach(origin, angle, length_max);
                ASSERT_EQ(reach.length, walked.length) << angle << " " << length_max;
                ASSERT_EQ(reach.blocked, walked.blocked) << angle << " " << length_max;
            }
        }
    }
    EXPECT_EQ(guide_line_length({72, 81}, 270), 128) << "only walls stop a guide line";
}

TEST(Beams, HurtOnlyWhileRestingOnSomethingAndASummonShelters) {
    Sandbox game;
    auto& beam = make_beam(game.boss());
    auto& shelter = spawn<Obstacle>({72, 80}, layer::instances);
    beam.start({.start_angle = 270, .laser_duration = 90});
    game.run(6);
    EXPECT_EQ(beam.hittable_time, 0);
    game.run(20);
    // Resting on the shelter, the beam has stopped growing and can hurt.
    EXPECT_EQ(beam.length, 42);
    EXPECT_EQ(beam.hittable_time, 1);

    shelter.destroy();
    ASSERT_TRUE(game.run_until([&] { return beam.touches(player()); }, 30));
    EXPECT_FALSE(battle.player_hurt()) << "still growing";
    EXPECT_TRUE(game.run_until([] { return battle.player_hurt(); }, 10));

    ASSERT_TRUE(game.survive_until([&] { return !beam.active; }, 200));
    // Health is refilled so that harm done by the live beam can't be taken for harm after its end.
    battle.hp = battle.hp_max;
    game.run(60);
    EXPECT_FALSE(battle.player_hurt());
}

}  // namespace
