/*
 * Defines the grid invaders' four bullets and the pools they are drawn from. Each create sets the
 * pictures and the starting motion and rolls for a friendly bullet. Two then fly by o_projectile's
 * own step, the homing one steers before calling it, and the falling one replaces it altogether.
 */
#include "bosses/invaders/bullets.h"

#include "art/bosses/invaders.h"
#include "bosses/common/bounce.h"
#include "combat/motion.h"
#include "combat/player.h"
#include "combat/pools.h"

namespace {

constexpr double homing_ends_y = 145;
constexpr double homing_turn = 10;  // degrees a frame

class o_invaders_projectile1 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_invaders_projectile1, s_invaders_projectile1_friend);
        move_speed = 1.2;
        roll_friend();
    }
};

class o_invaders_projectile2 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_invaders_projectile2, s_invaders_projectile2_friend);
        move_speed = 1.6;
        roll_friend();
    }
};

class o_invaders_projectile4 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_invaders_projectile4, s_invaders_projectile4_friend);
        // A bullet used again would otherwise set off at the speed its last fall ended with.
        vy = 0;
        roll_friend();
    }

    void step() override {
        fall(y, vy, 0.08, 4);
        if (below(y, vanishing_y)) return;
        emit(part_sys_effects2, part_flash, position());
        projectile_destroy();
    }

    double vy = 0;
};

}  // namespace

// Has to run before the first invader fires, since fire() takes its bullets from these pools.
void create_invaders_pools() {
    create_pool(invaders_pool_stardust, kind<o_invaders_projectile1>, 20);
    create_pool(invaders_pool_comets, kind<o_invaders_projectile2>, 20);
    create_pool(invaders_pool_homing, kind<o_invaders_projectile3>, 10);
    create_pool(invaders_pool_meteors, kind<o_invaders_projectile4>, 10);
}

void o_invaders_projectile3::create() {
    o_projectile::create();
    wear(s_invaders_projectile3, s_invaders_projectile3_friend);
    move_speed = 1.2;
    angle = 0;
    roll_friend();
}

// It always turns by the full amount, so it wobbles about the line to the player.
void o_invaders_projectile3::step() {
    if (below(y, homing_ends_y)) {
        // Gives the shorter way round, from -180 to 180. Heading 350 with the player at 10 gives
        // -160, wrapped to 200, less 180: a turn of +20, not -340.
        const double off_course = wrap(direction_to(position(), player().position()) - angle + 180, 360) - 180;
        head_along(angle + sign(off_course) * homing_turn * time_delta());
    }
    o_projectile::step();
}
