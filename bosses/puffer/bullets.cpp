/*
 * Fills the puffer's four bullet pools and gives each kind its look and flight. The two thorns
 * without a step of their own only set values in create and leave motion to their base. The two
 * spines keep a StateRecord, update it first in each step and let `beyond` move it on. The
 * crossing spine also needs send_through after it is created, since its path is empty until then.
 * The cluster draws its riders from a pool, so create_puffer_pools has to run before a cluster is
 * made.
 */
#include "bosses/puffer/bullets.h"

#include "art/bosses/puffer.h"
#include "bosses/common/choosers.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/easing.h"

namespace {

enum : int { spine_state_launch, spine_state_aim, spine_state_still, spine_state_fly };

// Forward and sideways of the carrier.
constexpr std::array<Vec, 9> arrowhead{
    {{0, -19.5}, {0, -6.5}, {0, 6.5}, {0, 19.5}, {13, -13}, {13, 13}, {26, -6.5}, {26, 6.5}, {39, 0}}};

// Like `after`, but only once more than that many frames have passed.
bool beyond(StateRecord& flight, double frames, int next) {
    // The strict test stands first, so while the count merely equals `frames`, `after` is not
    // called and cannot change the state yet.
    return above(flight.state_count, frames) && flight.after(frames, next);
}

class o_puffer_projectile2 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_puffer_projectile2, s_puffer_projectile1_friend);
        move_speed = 1.8;
        angle_to_dir = true;
        roll_friend();
    }
};

class o_puffer_projectile4 : public o_projectile_cluster_child {
    void create() override {
        o_projectile_cluster_child::create();
        wear(s_puffer_projectile4, s_puffer_projectile1_friend);
        // The cluster has the speed of 2; a rider adds none of its own.
        move_speed = 0;
        angle_to_dir = true;
        roll_friend();
    }
};

}  // namespace

void create_puffer_pools() {
    create_pool(puffer_pool_aiming, kind<o_puffer_projectile1>, 20);
    create_pool(puffer_pool_thorns, kind<o_puffer_projectile2>);
    create_pool(puffer_pool_crossing, kind<o_puffer_projectile3>, 20);
    create_pool(puffer_pool_riders, kind<o_puffer_projectile4>);
}

void o_puffer_projectile1::create() {
    o_projectile::create();
    wear(s_puffer_projectile1, s_puffer_projectile2_friend);
    move_speed = 3;
    angle_to_dir = true;
    damage_rate = 2;
    roll_friend();
    flight.state_init();
}

void o_puffer_projectile1::step() {
    flight.state_update();
    switch (flight.state) {
        case spine_state_launch:
            move_straight();
            beyond(flight, 12, spine_state_aim);
            break;
        case spine_state_aim:
            // Runs again each step, so the last angle taken here is the one flown. The still state
            // no longer follows the player, which leaves a moment to step out of the line.
            facing = angle = direction_to(position(), player().position());
            beyond(flight, 8, spine_state_still);
            break;
        case spine_state_still:
            if (!beyond(flight, 8, spine_state_fly)) break;
            aim(angle);
            move_speed = 0.1;
            break;
        case spine_state_fly:
            // From 0.1, with a time_delta of 1, it takes about 29 steps to get up to 3.
            if (below(move_speed, 3)) move_speed += 0.1 * time_delta();
            move_straight();
            break;
    }
}

void o_puffer_projectile3::create() {
    o_projectile::create();
    wear(s_puffer_projectile3, s_puffer_projectile2_friend);
    damage_rate = 2;
    roll_friend();
    flight.state_init();
    // Skips the launch: this kind uses the aim state purely as its wait.
    flight.state = spine_state_aim;
    change = {};
}

void o_puffer_projectile3::send_through(Vec point) {
    facing = direction_to(position(), point);
    // The length is the drop to y 240, whatever the slant. From y 40 it is 200, which ends at 240
    // when flown straight down and higher up when flown aslant.
    change = along(facing, 240 - y);
}

void o_puffer_projectile3::step() {
    constexpr double duration = 50;
    constexpr double lowest_y = 207;

    flight.state_update();
    if (flight.state == spine_state_aim) {
        beyond(flight, 7, spine_state_fly);
        return;
    }
    // Placed afresh from orig each step, so uneven frames add up no error. After 25 of the 50
    // frames the sine ease has covered only about 0.29 of the path.
    move_to(orig + change * ease_in_sine(flight.state_count, 0, 1, duration));
    if (flight.elapsed(duration) || at_least(y, lowest_y)) projectile_destroy();
}

void o_puffer_projectile_cluster1::create() {
    o_projectile_cluster::create();
    move_speed = 2;
    angle_to_dir = true;
    if (group_roll(20)) friendly_type = friendly_type_friend;
    for (Vec offset : arrowhead) create_projectile_cluster_child(offset, puffer_pool_riders);
}

// A heart is never turned, so this arrowhead points right whichever way it flies.
void o_puffer_projectile_cluster1::create_heart() {
    o_projectile_cluster::create_heart();
    angle_to_dir = false;
}
