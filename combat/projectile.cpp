/*
 * Moves, draws and retires bullets, and settles what happens when one touches a wall, the player,
 * a shield or the pickup box. `friendly_type` steers this: hostile bullets hurt, while friends,
 * hearts and shield pickups are collected. The ways out of play shown here end in
 * `projectile_destroy`, which parks a pooled bullet and destroys one without a pool.
 */
#include "combat/projectile.h"

#include "art/combat.h"
#include "combat/arena.h"
#include "combat/comment.h"
#include "combat/companions.h"
#include "combat/damage.h"
#include "combat/drops.h"
#include "combat/motion.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "combat/shield.h"
#include "core/achievements.h"
#include "core/battle_state.h"
#include "core/palette_list.h"
#include "engine/draw.h"
#include "engine/random.h"

namespace {

// Gems for a caught bullet start at one height, wherever it was caught.
void reward_catch(double x, double gems) {
    create_gem(gems, {x, 156}, {2, 1});
    ++battle.get_projectile_count;
}

}  // namespace

void Fired::projectile_destroy() {
    if (!exists() || leaving) return;
    if (pool_id == no_pool) return destroy();

    // The hook may itself lead back here; the flag stops that second call, which would push the
    // bullet twice and let two firers share it.
    leaving = true;
    user_event_returned_to_pool();
    leaving = false;

    sprite = orig_spr;
    // Scale and alpha are in neither record, so `create` wouldn't reset them for the next use.
    set_scale(1);
    alpha = 1;
    push_to_pool(pool_id, *this);
}

void o_projectile::create() {
    Fired::create();
    // Clears the smoke trail too. `orig_spr` and `friend_spr` lie outside the records and survive.
    static_cast<ProjectileRecord&>(*this) = {};
    animation_speed = 0;
}

void o_projectile::wear(Sprite look, Sprite friend_look) {
    sprite = orig_spr = look;
    friend_spr = friend_look ? friend_look : look;
}

void o_projectile::roll_friend(double rate) {
    if (!is_heart() && random_friend(rate)) make_friend();
}

void o_projectile::make_friend(Sprite look) {
    friendly_type = friendly_type_friend;
    sprite = look ? look : friend_spr;
}

void o_projectile::create_heart() {
    // Overwrites `friendly_type`, so a heart roll made after `create` overrules a friend roll made
    // in it.
    Fired::create_heart();
    sprite = s_projectile_heart;
    angle_to_dir = false;
    spinnable = false;
    imgspeed = 1;
}

void o_projectile::begin_step() {
    if (!active_state) return;
    if (is_heart()) imgspeed = 1;
    // Worked out anew each frame, so the animation slows down with the game's time.
    animation_speed = imgspeed * time_delta();
}

void o_projectile::step() {
    if (!active_state) return;
    move_straight();
    spin();
    trail.update(position());
}

void o_projectile::spin() {
    if (spinnable) spin_in_quarters(facing, spin_count, spin_speed);
}

void o_projectile::end_step() {
    if (active_state && is_heart()) facing = 0;
}

void o_projectile::meetings() {
    if (!active_state) return;
    meet<o_wall>([&](o_wall& wall) { meet_wall(wall); });
    // The player's own shots react to nothing but walls here.
    if (from_player) return;

    if (!is_hostile()) {
        meet<o_dropgetter>([&](o_dropgetter&) { meet_pickup_box(); });
        if (is_friend()) meet<o_ghost>([&](o_ghost&) { cash_in(); });
        return;
    }
    meet<o_player>([&](o_player&) { meet_player(); });
    meet<o_player_shield1>([&](o_shield& shield) {
        shield.hp -= damage;
        splash_on(shield.position());
        if (destroy_when_hit_player) projectile_destroy();
    });
    // Unlike the player's shields, this one loses no health and pays gems for the bullet.
    meet<o_earth_shield>([&](o_shield& shield) {
        splash_on(shield.position());
        reward_catch(x, 2);
        if (destroy_when_hit_player) projectile_destroy();
    });
}

void o_projectile::meet_player() {
    // An invulnerable player still uses up the bullet. One with no damage hurts nobody but can
    // still enlarge.
    if (battle.player_vulnerable()) {
        if (damage > 0) {
            damage_to_player(damage);
            collided_player = true;
        }
        splash_on(player().position());
        if (scaleup) {
            player().enlarge();
            make_comment(player(), Emoji::hushed, {0, -36}, comment_dir_above);
        }
    }
    if (destroy_when_hit_player) projectile_destroy();
}

void o_projectile::meet_pickup_box() {
    if (is_friend()) {
        cash_in();
    } else if (is_heart() && battle.player_alive()) {
        // A heart that touches the box after the player's death stays in play.
        player().heal();
        if (heart_earns) post_achievement(*heart_earns);
        projectile_destroy();
    } else if (friendly_type == friendly_type_shield_pickup) {
        player().create_shield(kind<o_player_shield1>, player().position(), 0, o_player::shield_num_max);
        player().sparkle();
        projectile_destroy();
    }
}

void o_projectile::on_sword(Vec) {
    if (!is_hostile()) return;
    // Pays directly instead of through `reward_catch`, so a cut bullet doesn't raise the catch
    // count.
    create_gem(1, position());
    projectile_destroy();
}

void o_projectile::cash_in() {
    if (!battle.boss_alive()) return;
    // A `num` of 3 at a gem rate of 0.5 pays 3 gems, yet counts as one catch.
    reward_catch(x, 2 * gem_num_rate * num);
    emit(part_sys_effects, part_gun_flash_s, position());
    projectile_destroy();
}

void o_projectile::splash_on(Vec target) {
    for (int i = 0; i < 10; ++i) emit(part_sys_effects, gun_spark, scatter({x, target.y - 6}, {3, 3}));
    emit(part_sys_effects2, part_flash, {x, target.y - 16});
}

void o_projectile::draw() {
    if (!active_state) return;
    // Rounded down to whole pixels for drawing only; the position keeps its fraction. The outline
    // uses the scale's absolute value, so a mirrored sprite has one too.
    draw_sprite(sprite, frame, {std::floor(x), std::floor(y)},
                {.xscale = xscale,
                 .yscale = yscale,
                 .angle = facing,
                 .color = blend,
                 .alpha = alpha,
                 .outline = draw_outline ? std::abs(xscale) : 0,
                 .outline_color = is_hostile() ? key_color_dark : key_color_prim});
}

bool random_friend(double rate) {
    if (!battle.can_afford_shot()) rate *= 0.2;
    // At rate 1 the bound is 42 with a full gauge and 6 with a tenth of it, or 2.8 if that tenth
    // can't pay for a shot.
    return rng.whole(0, 2 + battle.power_fill() * 40 * rate) == 0;
}
