/*
 * Defines the bullets of the xiaolongbros fight and the pools they come from. Some of them make
 * others: a dumpling spills soup, a bomb bursts into fragments, and a cluster carries a ring of
 * riders. A parent takes these from the pools by number, so create_xiaolongbros_pools() has to run
 * before a parent spills, bursts or is created. Where a parent is friendly or its roll succeeds,
 * it passes that on to what it makes.
 */
#include "bosses/xiaolongbros/bullets.h"

#include "art/bosses/common.h"
#include "art/bosses/xiaolongbros.h"
#include "bosses/common/bouncy_rain.h"
#include "bosses/common/choosers.h"
#include "combat/pools.h"
#include "core/camera.h"
#include "core/easing.h"

namespace {

// Shared by the dumpling and the bomb. For the bomb it is also the length of the sideways glide,
// so the glide and the fuse end together.
constexpr double fuse_frames = 45;

class o_xiaolongbros_projectile1 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_xiaolongbros_projectile1, s_xiaolongbros_projectile1_friend);
        move_speed = 1.25;
        spin_every(12);
        roll_friend();
    }
};

// A dumpling that falls and spills its soup. No attack throws one.
class o_xiaolongbros_projectile2 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_xiaolongbros_projectile2, s_xiaolongbros_projectile2_friend);
        roll_friend();
        velocity = {0, 0.1};
        age = 0;
    }
    void step() override {
        drift_and_fall(*this, velocity, 0.02, 0.03);
        age += time_delta();
        if (at_least(age, fuse_frames)) spill();
    }
    void spill() {
        create_spawn_effect(position());
        // Rolled once for the whole spill, so a success befriends all four drops. They fan out
        // about 270, straight down, 10 degrees apart.
        const bool friendly = rng.one_in(11);
        for (double direction : {255, 265, 275, 285}) {
            o_projectile& soup = create_projectile_from_pool(position(), xiaolongbros_pool_soup);
            soup.aim(direction);
            if (friendly) soup.befriend();
        }
        // Comes last, because the drops are placed from this bullet's position.
        projectile_destroy();
    }

    Vec velocity;
    double age = 0;
};

// A fragment of the bomb.
class o_xiaolongbros_projectile4 : public BouncingBullet {
    void create() override {
        BouncingBullet::create();
        wear(s_xiaolongbros_projectile4, s_xiaolongbros_projectile1_friend);
        spin_every(12);
        roll_friend(0.5);
    }
    void step() override {
        BouncingBullet::step();
        fly_to_floor({.ay = 0.1, .fall_cap = 1.25, .ax = -0.05});
    }
};

class o_xiaolongbros_projectile5 : public o_projectile_cluster_child {
    void create() override {
        o_projectile_cluster_child::create();
        wear(s_xiaolongbros_projectile5, s_xiaolongbros_projectile5_friend);
        spin_every(12);
        roll_friend();
    }
    void step() override {
        o_projectile_cluster_child::step();
        // Riders go one at a time as they pass this height, not together with their cluster.
        if (at_least(y, vanishing_y)) projectile_destroy();
    }
};

}  // namespace

void create_xiaolongbros_pools() {
    create_pool(xiaolongbros_pool_soup, kind<o_xiaolongbros_projectile1>);
    create_pool(xiaolongbros_pool_dumplings, kind<o_xiaolongbros_projectile2>);
    create_pool(xiaolongbros_pool_fragments, kind<o_xiaolongbros_projectile4>);
    create_pool(xiaolongbros_pool_bombs, kind<o_xiaolongbros_projectile3>, 10);
    create_pool(xiaolongbros_pool_riders, kind<o_xiaolongbros_projectile5>);
    create_pool(xiaolongbros_pool_rain, kind<o_xiaolongbros_projectile6>);
}

void o_xiaolongbros_projectile3::create() {
    o_projectile::create();
    wear(s_xiaolongbros_projectile3, s_xiaolongbros_projectile2_friend);
    move_speed = 1.25;
    returnable = returnable_pass;
    roll_friend();
    // At zero the bomb falls straight down; whoever throws it sets change_x afterwards to make it
    // glide. age is reset as well, since a leftover value would shorten the fuse.
    change_x = 0;
    age = 0;
}

void o_xiaolongbros_projectile3::step() {
    o_projectile::step();
    // Replaces whatever x the base step left, so that step counts for the fall alone. The glide
    // starts at orig.x with age 0 and nears orig.x + change_x as age approaches 45; the bomb
    // bursts in the frame that reaches it, so the easing is not asked for a later age.
    x = ease_out_circ(age, orig.x, change_x, fuse_frames);
    age += time_delta();
    if (at_least(age, fuse_frames)) burst();
}

void o_xiaolongbros_projectile3::burst() {
    pop_smoke(position());
    shake.add(0, 3);
    // The fragments go up in a fan about 90, 25 degrees apart, and start 16 out from the centre so
    // that they do not lie on top of each other.
    for (double direction : {40, 65, 90, 115, 140}) {
        const Vec start = position() + along(direction, 16);
        auto& fragment = create_projectile_from_pool<BouncingBullet>(start, xiaolongbros_pool_fragments);
        fragment.throw_at(along(direction, 3));
        // The fragment has already made a roll of its own in create(); this makes sure that a
        // friendly bomb leaves no hostile pieces.
        if (is_friend()) fragment.befriend();
    }
    projectile_destroy();
}

void o_xiaolongbros_projectile_cluster1::create() {
    o_projectile_cluster::create();
    move_speed = 1.2;
    spin_speed = 3;
    // The side must be settled before the loop, which reads is_friend() for each rider.
    if (group_roll(20)) friendly_type = friendly_type_friend;

    // Five riders 72 degrees apart make an even ring of radius 18.
    for (double direction : {0, 72, 144, 216, 288}) {
        o_projectile& rider = create_projectile_cluster_child(along(direction, 18), xiaolongbros_pool_riders);
        if (is_friend()) rider.befriend();
    }
}

void o_xiaolongbros_projectile_cluster1::step() {
    o_projectile_cluster::step();
    // The band is measured from the cluster's centre. With riders 18 out, turning at 26 leaves
    // their centres about 8 from the side.
    turn_at_side_bands(*this, 26);
}
