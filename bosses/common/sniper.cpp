/*
 * Readies the sniper's round, fires it straight down from a pool, and moves and draws the sight
 * that follows the player sideways.
 */
#include "bosses/common/sniper.h"

#include "art/bosses/common.h"
#include "bosses/common/boss.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "engine/draw.h"

void o_spectralspy_projectile2::create() {
    o_projectile::create();
    wear(s_spectralspy_projectile2, s_spectralspy_projectile2_friend);
    move_speed = 3;
    damage_rate = 4;
    angle_to_dir = true;
    trail = {2};
    roll_friend();
}

void fire_sniper_round(Vec muzzle, Pool pool) {
    o_projectile& bullet = create_projectile_from_pool(muzzle, pool);
    bullet.unit_vector = straight_down;
    bullet.facing = 270;
    emit(part_sys_effects, part_gun_flash_s, muzzle);
    sound_play_volley();
}

void Sight::draw(Sprite look, double x) const {
    draw_sprite(look, sight_subimg, {x, player().y});
}

void Sight::turn() {
    sight_subimg = wrap(sight_subimg + 0.3 * time_delta(), s_spectralspy_sight->frame_count());
}

void Sight::track_player(double& x) {
    const double gap = player().x - x;
    // Each frame covers a twelfth of the gap, held between 0.1 and 4 pixels: a gap of 120 gives 4,
    // one of 24 gives 2, and one of 0.6 gives 0.1.
    x += sign(gap) * std::clamp(std::abs(gap) / 12, 0.1, 4.0) * time_delta();
    draw(s_spectralspy_sight, x);
    turn();
}
