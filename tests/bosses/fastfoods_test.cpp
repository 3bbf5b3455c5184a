/*
 * Tests the fight with o_fastfoods, whose slots serve members that do the attacking while he is
 * away. The Meal helper waits for a slot's member to attack and can finish it off, and most tests
 * repeat that cycle while reading the boss's health, the member's type and its state. Down to the
 * tested health of 11900 the service changes from one slot to two, with other attacks. The
 * remaining tests spawn a burger or a drink directly and step it frame by frame.
 */
#include "bosses/fastfoods/fastfoods.h"

#include <gtest/gtest.h>

#include <set>
#include <typeindex>

#include "bosses/fastfoods/drink.h"
#include "bosses/fastfoods/fries.h"
#include "bosses/fastfoods/hamburger.h"
#include "combat/pools.h"
#include "core/palette_list.h"
#include "core/particle_types.h"
#include "engine/draw_list.h"
#include "tests/support/battle.h"

namespace {

class Meal : public Battle {
public:
    explicit Meal(std::uint64_t seed = 1) : Battle(kind<o_fastfoods>, chara_alex, {.seed = seed}) {}

    // Waits until the slot's member attacks.
    Member& served(int slot) {
        // A reference to the slot's own handle, so the wait sees whichever member is put there
        // later.
        const Ref<Member>& member = boss<o_fastfoods>().slots[slot].summoned_obj;
        survive_until([&] { return member && member->state > member_state_wait; });
        return *member;
    }

    void eat(Member& member) {
        // A separate handle to this member, because the slot may be given another. Once the wait
        // ends the member is gone, and the caller's reference must not be used again.
        const Ref<Member> eaten = member;
        member.hp = 0;
        survive_until([&] { return !eaten; });
    }
};

// Where the last frame drew red clouds of smoke.
std::vector<float> red_smoke_heights() {
    const std::span<const SpriteFrame> cloud = part_anim_smoke_red.sprite->frames;
    std::vector<float> heights;
    for (const DrawCommand& command : draw_list.commands) {
        const auto* drawn = std::get_if<SpriteDraw>(&command);
        // A command is a cloud when its picture pointer lies within the sprite's frame array,
        // whichever frame of the animation was drawn; the colour then picks out the red ones.
        if (drawn && drawn->color == key_color_scnd && drawn->picture >= cloud.data() &&
            drawn->picture < cloud.data() + cloud.size()) {
            heights.push_back(drawn->y);
        }
    }
    return heights;
}

TEST(Fastfoods, NoCourseFollowsItselfAndEachCostsAFiftieth) {
    Meal game;
    // Starting from o_hamburger means that the first course is expected not to be a hamburger
    // either.
    std::type_index last = typeid(o_hamburger);
    for (int course = 1; course <= 12; ++course) {
        Member& member = game.served(0);
        EXPECT_NE(last, typeid(member));
        EXPECT_EQ(count_of<Member>(), 1);
        last = typeid(member);
        game.eat(member);
        // A fiftieth of 17000 is 340, so the first course leaves 16660 and the twelfth 12920,
        // still above the 11900 at which the next test expects pairs.
        EXPECT_EQ(battle.boss_hp, 17000 - 340 * course);
    }
}

TEST(Fastfoods, EachPhaseHasItsOwnAttacksAndAPairIsNeverAlike) {
    using Attacks = std::set<std::pair<std::type_index, int>>;
    Meal game;
    const auto attacks_at = [&](double health, int slots) {
        Attacks seen;
        for (int course = 0; course < 80; ++course) {
            // Health is set again for each course, since every member eaten costs some and the
            // phase could otherwise change midway.
            battle.boss_hp = health;
            Member& member = game.served(course % slots);
            if (slots == 2) {
                // With two slots the course number alternates between them, and 1 - course % 2 is
                // the other one: course 3 takes slot 1 and compares it with slot 0.
                EXPECT_NE(typeid(member), typeid(game.served(1 - course % 2)));
            }
            // The very first may have chosen before the health was set.
            if (course > 0) seen.emplace(typeid(member), member.state);
            game.eat(member);
        }
        return seen;
    };
    const auto with_common = [](Attacks own) {
        own.insert({{typeid(o_hamburger), hamburger_state_burgers},
                    {typeid(o_hamburger), hamburger_state_clusters},
                    {typeid(o_fries), fries_state_beats}});
        return own;
    };

    // The sets must match exactly, so an attack from the other phase fails the test just as a
    // missing one does; 80 courses give each attack time to turn up.
    EXPECT_EQ(attacks_at(17000, 1), with_common({{typeid(o_fries), fries_state_cross_spin},
                                                 {typeid(o_fries), fries_state_spiral},
                                                 {typeid(o_drink), drink_state_droplets},
                                                 {typeid(o_drink), drink_state_weave}}));
    EXPECT_EQ(attacks_at(11900, 2), with_common({{typeid(o_fries), fries_state_down_spin},
                                                 {typeid(o_fries), fries_state_fan_spin},
                                                 {typeid(o_drink), drink_state_low_droplets},
                                                 {typeid(o_drink), drink_state_twin_weave}}));
}

TEST(Fastfoods, AFriendlyBurgerSplitsIntoFiveFriends) {
    Meal game;
    auto& burger = create_projectile_from_pool<o_hamburger_projectile1>({72, 80}, pool_burgers);
    burger.make_friend();
    burger.unit_vector = straight_down;
    burger.breakpoint = 88;
    // Starting 8 px above its breakpoint, the burger is still whole after four frames and splits
    // in the fifth.
    game.run(4);
    ASSERT_TRUE(burger.exists());
    game.run(1);

    // The count takes in the whole bullet list, so the burger itself must have left it.
    ASSERT_EQ(enemy_bullets().size(), 5);
    for (const o_projectile* piece : enemy_bullets()) EXPECT_TRUE(piece->is_friend());
}

TEST(Fastfoods, TheWaiterCanBeStruckOnlyUntilHeLeavesAndReturnsAloneWhenBeaten) {
    Meal game;
    ASSERT_LE(game.boss().state, fastfoods_state_rise);
    game.strike(game.boss(), 10);
    EXPECT_EQ(battle.boss_hp, 16990);

    game.served(0);
    // Without a mask nothing can touch him, so from here on damage has to go through the members.
    EXPECT_EQ(game.boss().shape().kind, MaskShape::none);

    battle.boss_hp = 10;
    // The blow lands on the member but takes the boss's last 10 points, which ends the fight and
    // clears away the members and the drink's jet.
    game.strike(game.served(1), 10);
    game.survive(3);
    EXPECT_EQ(game.boss().position(), (Vec{72, 64}));
    // His smoke rings were made before he came back, where he waited above the field.
    const std::vector<float> smoke = red_smoke_heights();
    EXPECT_EQ(smoke.size(), 2);
    for (const float y : smoke) EXPECT_LT(y, 10);
    EXPECT_EQ(count_of<Member>(), 0);
    EXPECT_EQ(count_of<o_drink_damagearea1>(), 0);
}

TEST(Fastfoods, TheDrinksJetHurtsOnlyOnceTurnedOn) {
    Meal game;
    // Spawning the drink also brings its jet, which is then laid over the player's column from y
    // 60 to 146, so position cannot be why it does no harm at first.
    spawn<o_drink>({20, 20}, layer::instances);
    o_drink_damagearea1& jet = *first<o_drink_damagearea1>();
    jet.move_to({player().x, 60});
    jet.laser_start_y = 60;
    jet.laser_change_y = 146;
    game.run(20);
    EXPECT_FALSE(battle.player_hurt());

    jet.active = true;
    game.run(32);
    // The loss is 2 after 32 frames in the jet, so it does not hurt anew in every frame.
    EXPECT_EQ(battle.hp, battle.hp_max - 2);
}

}  // namespace
