/*
 * Supplies the ammunition, shield rings and turret for the saucer fight. create_ufocat_pools()
 * ties each pool id to a bullet class, and has to run before a pattern draws on that id. The
 * shield classes fix radius and spin alone; how many pieces stand and where is decided by whoever
 * calls create_shield(). The turret runs its own small state machine and hurts the boss when it
 * falls.
 */
#include "bosses/ufocat/pieces.h"

#include "art/bosses/ufocat.h"
#include "combat/arena.h"
#include "combat/damage.h"
#include "combat/damage_area.h"
#include "combat/drops.h"
#include "combat/pools.h"
#include "core/battle_state.h"
#include "core/camera.h"

namespace {

// Both rings use this rate with opposite signs, so their gaps pass each other at 3 degrees a
// frame.
constexpr double ring_spin = 1.5;

constexpr RingPattern turret_sweep{
    .radius = 20, .rotation = 250, .spin_speed = 0.5, .time_int = 6, .obj = ufocat_pool_paw};
constexpr RingPattern turret_sweep_back{
    .radius = 20, .rotation = 250, .spin_speed = -0.5, .time_int = 9, .obj = ufocat_pool_paw};

class o_ufocat_projectile1 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_ufocat_projectile1, s_ufocat_projectile1_friend);
        move_speed = 2;
        trail = {15};
        roll_friend();
    }
};

class o_ufocat_projectile2 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_ufocat_projectile2);
        move_speed = 3;
    }
};

class o_ufocat_damagearea1 : public o_damagearea {
    void create() override {
        sprite = s_ufocat_damagearea1;
        destroy_when_animationend = true;
    }
    // The smoke hangs on destruction, so it shows when the animation has run out and removed the
    // blast.
    void on_destroy() override {
        create_round_smoke_round(position(), {.count = 2, .radius = 9, .jitter = {8, 8}}, part_anim_smoke,
                                 part_sys_instanceback);
        create_round_smoke_round(position(), {.jitter = {3, 3}}, part_anim_smoke_red, part_sys_instanceback);
    }
};

// A tin that bursts on the floor, the player or a shield of theirs. Only the burst hurts.
class o_ufocat_projectile3 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_ufocat_projectile3);
        move_speed = 3;
        damage_rate = 4;
        returnable = returnable_pass;
        spin_every(9);
        touched = false;
    }
    // Floor and contact end in the same burst, because a touch merely sets a flag that is read
    // here. The blast is spawned before the tin is destroyed, while x and y are still its own.
    void step() override {
        o_projectile::step();
        if (!touched && below(y, arena::floor_y)) return;
        spawn<o_ufocat_damagearea1>({x, y - 8}, layer::effects);
        projectile_destroy();
        shake.shakey = 6;
    }
    // Shields are tested first. Once one is touched the base meetings are skipped, so the same
    // pass can't reach the player behind the shield.
    void meetings() override {
        meet<o_player_shield1>([&](o_shield&) { touched = true; });
        if (!touched) o_projectile::meetings();
    }
    // Replaces the base reaction without calling it, which leaves the harm to the blast.
    void meet_player() override { touched = true; }

    bool touched = false;
};

}  // namespace

void create_ufocat_pools() {
    create_pool(ufocat_pool_paw, kind<o_ufocat_projectile1>);
    create_pool(ufocat_pool_fishbone, kind<o_ufocat_projectile2>);
    create_pool(ufocat_pool_tin, kind<o_ufocat_projectile3>);
}

void o_ufocat_shield1::create() {
    o_shield::create();
    sprite = s_ufocat_shield1;
    circular_length = 34;
    spin_speed = ring_spin;
}

// At radius 44 against 34, this ring runs 10 pixels outside the inner one.
void o_ufocat_shield2::create() {
    o_shield::create();
    sprite = s_ufocat_shield2;
    circular_length = 44;
    spin_speed = -ring_spin;
}

void o_ufocat_shield3::create() {
    o_shield::create();
    sprite = s_ufocat_shield3;
    circular_length = 30;
    spin_speed = ring_spin;
}

void o_ufocat_summoned1::create() {
    Summon::create();
    sprite = s_ufocat_summoned1;
    hp = hp_prev = 20;
}

// A full round takes about 190 frames: 30 at rest, 80 sweeping out and 80 sweeping back.
void o_ufocat_summoned1::step() {
    Summon::step();
    hover();

    switch (state) {
        case summon_state_new:
        case summon_state_arriving: arrive(); break;
        case summon_state_ready:
            // The volley state is cleared here and not between the two sweeps, so the way back
            // carries on from the way out.
            if (after(30, ufocat_turret_state_sweep)) bullet_hell_array0 = {};
            break;
        case ufocat_turret_state_sweep:
            bullet_hell_generator(position(), turret_sweep, bullet_hell_array0);
            after(80, ufocat_turret_state_sweep_back);
            break;
        case ufocat_turret_state_sweep_back:
            bullet_hell_generator(position(), turret_sweep_back, bullet_hell_array0);
            after(80, summon_state_ready);
            break;
        case boss_state_defeated: fall_apart(); break;
    }
}

// Entered on each step of the defeated state. The damage and gems belong to the first step alone;
// the drops wait for 5 frames, and dismiss() then ends it.
void o_ufocat_summoned1::fall_apart() {
    if (is_state_switched) {
        // A fiftieth of the boss's full health: 30 for a maximum of 1500.
        damage_to_boss(battle.boss_hp_max / 50, *this, this);
        create_gem(8, position());
    }
    if (!elapsed(5)) return;
    for (int burst = 0; burst < 3; ++burst) create_drop_shield(2, position());
    shake.set(2, 4);
    dismiss();
}
