/*
 * Defines the six kinds of shot in the fight and files each under its pool id. Three of them sink
 * straight down and end at a floor line; the other three have speeds of their own and are aimed by
 * the gunners that draw them. Each create runs the base's first, then puts on its looks and
 * adjusts the rest. Catching an ankh also reports to the boss, who keeps the count.
 */
#include "bosses/blockman/bullets.h"

#include "art/bosses/blockman.h"
#include "art/bosses/common.h"
#include "bosses/blockman/blockman.h"
#include "combat/damage_area.h"
#include "combat/pools.h"
#include "core/achievements.h"
#include "core/battle_state.h"

namespace {

constexpr int ankhs_for_achievement = 3;

// Falls by itself, like the blocks around it, and leaves play where they do.
class SinkingBullet : public o_projectile {
protected:
    void create() override {
        o_projectile::create();
        unit_vector = straight_down;
    }
    void step() override {
        o_projectile::step();
        if (at_least(y, floor_line)) projectile_destroy();
    }

    double floor_line = 180;
};

class o_blockman_projectile1 : public SinkingBullet {
    void create() override {
        SinkingBullet::create();
        wear(s_blockman_projectile1, s_blockman_projectile_friend);
        roll_friend(0.2);
    }
};

class o_blockman_spike : public SinkingBullet {
    void create() override {
        SinkingBullet::create();
        wear(s_blockman_spike);
        returnable = returnable_block;
        // Ends 5 higher than the other sinking shots, level with the brock blocks.
        floor_line = 175;
    }
};

class o_blockman_projectile2 : public SinkingBullet {
    void create() override {
        SinkingBullet::create();
        wear(s_blockman_projectile2, s_slimeguard_projectile1_friend);
        obj_create_when_retured = kind<o_missile_damagearea>;
        roll_friend(0.2);
    }
};

class o_blockman_projectile3 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_blockman_projectile3, s_blockman_projectile3_friend);
        move_speed = 1.2;
        roll_friend();
    }
};

class o_blockman_projectile5 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_blockman_projectile5, s_blockman_projectile5_friend);
        move_speed = 1.2;
        angle_to_dir = true;
        roll_friend();
    }
};

}  // namespace

void o_blockman_projectile4::create() {
    o_projectile::create();
    wear(s_blockman_projectile4, s_blockman_projectile4_friend);
    move_speed = speedup_rate = 0;
    damage_rate = 2;
    roll_friend();
}

void o_blockman_projectile4::step() {
    o_projectile::step();
    // The gain itself grows, so the ankh starts from rest and climbs ever faster: 60 steps of one
    // time unit add up to a speed of 1.77.
    move_speed += speedup_rate * time_delta();
    speedup_rate += 0.001 * time_delta();
}

void o_blockman_projectile4::on_captured(o_projectile&) {
    // The one achievement that doesn't wait for Steam's stats.
    o_blockman* anubis = fought_boss<o_blockman>();
    // The pointer is tested before it is used, so without this boss nothing is counted. Comparing
    // with == rather than >= posts once in a fight, on the third catch.
    if (anubis && ++anubis->ankhs_caught == ankhs_for_achievement) post_achievement(ACV_ANUBIS, StatsWait::dont_wait);
}

// The ids must match those used to draw: coins by the boss's release, balls, ankhs and darts by
// the gunners.
void create_blockman_pools() {
    create_pool(blockman_pool_coin, kind<o_blockman_projectile1>, 20);
    create_pool(blockman_pool_spike, kind<o_blockman_spike>, 10);
    create_pool(blockman_pool_urn, kind<o_blockman_projectile2>, 10);
    create_pool(blockman_pool_ball, kind<o_blockman_projectile3>, 10);
    create_pool(blockman_pool_ankh, kind<o_blockman_projectile4>, 10);
    create_pool(blockman_pool_dart, kind<o_blockman_projectile5>, 10);
}
