/*
 * Tests how a player's shot captures bullets, what it gains from them, and how damage and the
 * Break follow. Most capture tests hang a shot in place, put bullets on it and run a frame, after
 * which the captured bullets circle the shot as riders. The damage tests call the damage function
 * or strike directly, and the Break tests set or fill the chain gauge and watch it drain.
 */
#include <gtest/gtest.h>

#include "combat/damage.h"
#include "combat/drops.h"
#include "core/palette_list.h"
#include "engine/draw_list.h"
#include "tests/support/battle.h"

namespace {

// The riders keep a pointer to this mask, so it has to outlive them.
constexpr Mask no_mask;

// Without their masks, the riders leave the bullet to the shot.
void capture_by_shot(Sandbox& game, o_player_arrow& shot) {
    // This is repeated at each call because the previous capture has added a rider that still has
    // its mask.
    for (o_projectile_child& rider : each<o_projectile_child>()) rider.mask = &no_mask;
    Sandbox::put_bullet(shot.position());
    game.run(1);
}

o_player_arrow& hanging_shot(Sandbox& game) {
    o_player_arrow& shot = game.fire();
    // With no speed of its own the shot stays at y 130, so bullets can be put on it frame after
    // frame.
    shot.move_speed = 0;
    shot.y = 130;
    return shot;
}

TEST(Capture, DamageGrowsByAFifthButNeverLessThanTwo) {
    Sandbox game;
    o_player_arrow& shot = hanging_shot(game);
    // A fifth is rounded, and 2 is the least: 11 gains 2.2, so 2, and becomes 13; 13 gains 2.6, so
    // 3, and becomes 16; 85 gains 17 and becomes 102.
    for (double expected : {3, 5, 7, 9, 11, 13, 16, 19, 23, 28, 34, 41, 49, 59, 71, 85, 102}) {
        capture_by_shot(game, shot);
        EXPECT_EQ(shot.damage, expected);
    }
    EXPECT_EQ(battle.combo, 17);
    EXPECT_TRUE(enemy_bullets().empty());
}

TEST(Capture, RidersFillEverWiderRings) {
    Sandbox game;
    o_player_arrow& shot = hanging_shot(game);
    // One bullet with a num of 32 counts as 32 captures, so all the riders appear at once.
    Sandbox::put_bullet(shot.position()).num = 32;
    game.run(1);

    std::vector<double> radii;
    for (o_projectile_child& rider : each<o_projectile_child>())
        radii.push_back(distance(shot.position(), rider.position()));
    ASSERT_EQ(radii.size(), 32);
    // The pairs sit on the edges of the rings: the sixth capture is the last at radius 11, the
    // sixteenth the last at 21 and the thirty-first the last at 31.
    for (auto [nth, radius] : {std::pair{6, 11}, {7, 21}, {16, 21}, {17, 31}, {31, 31}, {32, 41}}) {
        EXPECT_NEAR(radii[nth - 1], radius, 1e-9) << "capture " << nth;
    }
}

TEST(Capture, ARiderCapturesOnceForATenthAndStrikesForTheWholeShot) {
    Sandbox game;
    o_player_arrow& shot = hanging_shot(game);
    capture_by_shot(game, shot);
    o_projectile_child& rider = *first<o_projectile_child>();
    // The spin is stopped and the rider held 30 units out, so that the next bullet touches the
    // rider and not the shot. A damage of 100 makes the tenth easy to read.
    shot.spinnable = false;
    shot.damage = 100;
    rider.len = 30;
    rider.dir = -shot.facing;
    game.run(1);

    // Although the bullet has a num of 3, a rider takes it as one capture: the combo goes from 1
    // to 2 and the damage from 100 to 110.
    Sandbox::put_bullet(rider.position()).num = 3;
    game.run(1);
    EXPECT_EQ(shot.damage, 110);
    EXPECT_EQ(battle.combo, 2);

    rider.move_to(game.boss().position());
    game.run(1);
    // The rider deals the shot's full 110, and then the shot and its riders are gone together.
    EXPECT_EQ(battle.boss_hp_max - battle.boss_hp, 110);
    EXPECT_EQ(count_of<o_player_arrow>() + count_of<o_projectile_child>(), 0);
}

TEST(Capture, ABulletsReturnableDecidesWhatBecomesOfBoth) {
    const struct {
        Returnable returnable;
        bool shot_stays, bullet_stays;
        double boss_loses;
    } cases[] = {
        {returnable_capture, true, false, 0},
        {returnable_pass, true, true, 0},
        {returnable_block, false, true, 0},
        {returnable_detonate, false, false, 40},
    };
    for (const auto& c : cases) {
        Sandbox game;
        // The Refs turn false when their object is gone, which is what the table is checked
        // against after the frame.
        const Ref shot = hanging_shot(game);
        const Ref bullet = Sandbox::put_bullet(shot->position());
        bullet->returnable = c.returnable;
        bullet->death_damage = 40;
        game.run(1);
        EXPECT_EQ(bool(shot), c.shot_stays) << c.returnable;
        EXPECT_EQ(bool(bullet), c.bullet_stays) << c.returnable;
        EXPECT_EQ(battle.boss_hp_max - battle.boss_hp, c.boss_loses) << c.returnable;
    }
}

// A negative amount heals, except that a beaten boss stays beaten. The number shows what was asked, not what was left.
TEST(Damage, RoundsHalvesToEvenAfterTheBreakFactorAndHealsOnlyTheLiving) {
    // Halves go to the even number: 1.5 and 2.5 both deal 2. The Break multiplies by 1.5 before
    // the rounding, so 3 becomes 4.5 and deals 4. The number shown is ten times the rounded
    // amount, so 900 against 500 health deals 500 but shows 9000. Healing from 99,990 stops after
    // 10.
    const struct {
        double before, amount, chain_high, dealt, shown;
    } cases[] = {{500, 0.5, 0, 0, 0},     {500, 1.5, 0, 2, 20},     {500, 2.5, 0, 2, 20},
                 {500, 16, 120, 24, 240}, {500, 3, 120, 4, 40},     {500, -20, 0, -20, -200},
                 {0, -20, 0, 0, 0},       {500, 900, 0, 500, 9000}, {99'990, -20, 0, -10, -200}};

    Sandbox game;
    for (const auto& c : cases) {
        battle.boss_hp = c.before;
        battle.chain_high = c.chain_high;
        // Emptied so that the first slot holds the number of this case.
        battle.scr_damage = {};
        damage_to_boss(c.amount, player(), &game.boss());
        EXPECT_EQ(c.before - battle.boss_hp, c.dealt) << c.amount;
        EXPECT_EQ(battle.scr_damage[0].value, c.shown) << c.amount;
    }
}

TEST(Damage, AHiddenBossIsFlownThroughAndABeatenOneStaysBeaten) {
    Sandbox game;
    // At alpha 0 even a huge shot does nothing. It stays in flight and lands once he is visible
    // again.
    game.boss().alpha = 0;
    game.strike(game.boss(), 1e6);
    EXPECT_TRUE(battle.boss_alive());

    game.boss().alpha = 1;
    game.run(2);
    // A beaten boss doesn't accept another state, so the assignment has no effect.
    game.boss().state = boss_state_chooser;
    EXPECT_EQ(game.boss().state, boss_state_defeated);
}

TEST(Damage, ABlinkingPlayerSwallowsBulletsUnharmed) {
    Sandbox game;
    Sandbox::put_bullet(player().position());
    Sandbox::put_bullet(player().position());
    game.run(1);
    EXPECT_EQ(battle.hp, 5);
    EXPECT_TRUE(enemy_bullets().empty());

    // Hearts and friends still work on a blinking player: the heart adds one health and the friend
    // leaves two drops.
    Sandbox::put_bullet(player().position()).create_heart();
    Sandbox::put_bullet(player().position()).make_friend();
    game.run(1);
    EXPECT_EQ(battle.hp, 6);
    EXPECT_EQ(count_of<o_drop>(), 2);
}

TEST(Break, FiftyCapturesStartItAndItDrainsAway) {
    Sandbox game;
    o_player_arrow& shot = hanging_shot(game);
    // One capture short of the 50 that start a Break.
    Sandbox::put_bullet(shot.position()).num = 49;
    game.run(1);
    EXPECT_FALSE(battle.in_break());

    capture_by_shot(game, shot);
    EXPECT_TRUE(battle.in_break());
    EXPECT_EQ(battle.forcus_point, battle.forcus_point_max);
    EXPECT_EQ(battle.maxchainthislevel, 50);

    game.run(1);
    game.settle();
    // Shots fired during a Break are twice the size.
    EXPECT_EQ(game.fire().xscale, 2);
    for (o_player_arrow& flying : each<o_player_arrow>()) flying.destroy();
    // The Break must outlast these 1000 frames and end within the next 30.
    game.run(1000);
    EXPECT_TRUE(battle.in_break());
    game.run(30);
    EXPECT_FALSE(battle.in_break());
}

// The colours of the chain gauge's fill in the last frame's picture.
std::vector<Color> chain_fill_colours() {
    std::vector<Color> colours;
    for (const DrawCommand& command : draw_list.commands) {
        // The gauge's fill is recognised by its first corner and by one of two colours; get_if
        // gives null for commands of other kinds.
        const auto* quad = std::get_if<QuadDraw>(&command);
        if (quad && quad->corners[0] == Vec{16, 227} &&
            (quad->color == key_color_prim || quad->color == key_color_dark)) {
            colours.push_back(quad->color);
        }
    }
    return colours;
}

// The gauge is drawn before it drains, so the frame in which a Break runs out still shows it as a Break.
TEST(Break, TheGaugeIsDrawnBeforeItDrains) {
    Sandbox game;
    // So little is left that one frame uses it up. That frame's picture still has the fill, and
    // the next one has none.
    battle.chain_combo = battle.chain_high = 0.05;
    battle.chain_combo_dec_count = 0;
    game.run(1);
    EXPECT_FALSE(battle.in_break());
    EXPECT_EQ(chain_fill_colours(), std::vector{key_color_prim});
    game.run(1);
    EXPECT_TRUE(chain_fill_colours().empty());
}

TEST(Break, TheKingsLastsWhileHisPowerIsFull) {
    Sandbox game(chara_king);
    battle.forcus_point = 350;
    game.run(2);
    EXPECT_EQ(battle.chain_combo, 0);

    // At 350 his power isn't full and no Break starts, while at 360 it does. Firing spends power,
    // which ends the Break at once.
    battle.forcus_point = 360;
    game.run(2);
    EXPECT_TRUE(battle.in_break());
    game.settle();
    game.fire();
    EXPECT_FALSE(battle.in_break());
}

}  // namespace
