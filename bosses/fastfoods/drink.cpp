/*
 * Fires a drink's two kinds of attack, pairs of tossed droplets and weaving ice cubes, with one
 * setting of each for either phase. The state picked in choose_attack() stays, and attack() hands
 * its numbers to throw_droplets() or fire_weaving(). When a generator cycle is over, the direction
 * and the friendly roll are drawn again and then kept in shot_dir and friendly for the coming
 * volleys. The jet is an object of its own that stays idle until active is set and destroys itself
 * once its drink is gone.
 */
#include "bosses/fastfoods/drink.h"

#include "art/bosses/common.h"
#include "art/bosses/fastfoods.h"
#include "bosses/common/choosers.h"
#include "bosses/common/droplet.h"
#include "bosses/common/weave.h"
#include "combat/motion.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/camera.h"
#include "core/easing.h"
#include "core/music.h"
#include "core/palette_list.h"
#include "engine/draw.h"

namespace {

class o_drink_projectile1 : public Droplet {
    void create() override {
        Droplet::create();
        wear(s_drink_projectile1, s_umbrella_projectile_3_friend);
        damage_rate = 2;
        roll_friend();
    }

    void step() override {
        drift();
        // y grows downwards, so a negative fy means the droplet is still climbing, and its sprite
        // is flipped until it begins to fall.
        yscale = fy < 0 ? -1 : 1;
        fall(y, fy, 0.1, 3);
        trail.update(position());
    }
};

// An ice cube.
class o_drink_projectile2 : public WeavingBullet {
    void create() override {
        WeavingBullet::create();
        wear(s_drink_projectile2, s_umbrella_projectile_3_friend);
        move_speed = 1.4;
        roll_friend();
    }

    void step() override { weave(8); }
};

constexpr double bottom_y_max = 206;
constexpr double laser_back_width = 16;
constexpr double laser_light_width = 9;
// One pixel of the jet, which its scale stretches.
constexpr Mask jet_mask{MaskShape::box, -laser_back_width / 2, 0, laser_back_width / 2, 1};

}  // namespace

struct o_drink::Splash {
    // Degrees: from straight up, and then of each volley from the cycle's direction.
    int min_tilt;
    int max_tilt;
    int jitter;
    double reach;  // sideways, for a droplet thrown level
};

// With the values in attack(), a cycle is either ten single cubes at damage rate 2 or six pairs,
// twelve cubes, at rate 1.
struct o_drink::Weave {
    double cycle;
    int volleys;
    bool mirrored_pair;
    double damage_rate;
};

void o_drink::create_pools() {
    create_pool(pool_droplets, kind<o_drink_projectile1>);
    create_pool(pool_weaving_shots, kind<o_drink_projectile2>);
}

void o_drink::create() {
    Member::create();
    sprite = s_drink;
    greeting = Emoji::smilingeyes;
    spawn<o_drink_damagearea1>({-8, 0}, depth + 10).parent = *this;
}

int o_drink::choose_attack() {
    return in_second_phase() ? rng.pick({drink_state_low_droplets, drink_state_twin_weave})
                             : rng.pick({drink_state_droplets, drink_state_weave});
}

void o_drink::attack() {
    // This must come before the generator call, which moves the cycle on. If the group roll fails,
    // each shot still has the roll of its own create().
    if (bullet_hell_array0.cycle_over()) friendly = group_roll(friend_rarity);

    switch (state) {
        case drink_state_droplets: throw_droplets({.min_tilt = 5, .max_tilt = 20, .jitter = 8, .reach = 70}); break;
        case drink_state_low_droplets:
            throw_droplets({.min_tilt = 20, .max_tilt = 50, .jitter = 9, .reach = 30});
            break;
        case drink_state_weave:
            fire_weaving({.cycle = 90, .volleys = 10, .mirrored_pair = false, .damage_rate = 2});
            break;
        case drink_state_twin_weave:
            fire_weaving({.cycle = 80, .volleys = 6, .mirrored_pair = true, .damage_rate = 1});
            break;
    }
}

void o_drink::throw_droplets(const Splash& splash) {
    if (bullet_hell_array0.cycle_over()) {
        const int side = rng.side();
        // 90 degrees is straight up. Tilts of 5 to 20 give 70 to 85 on one side and 95 to 110 on
        // the other.
        shot_dir = 90 + side * rng.whole(splash.min_tilt, splash.max_tilt);
    }
    if (!bullet_hell_generator_manual(60, 0, 4, bullet_hell_array0)) return;

    // The jitter is drawn for each volley. With shot_dir 100 and a jitter of -8, the two droplets
    // leave at 92 and 122 degrees.
    const double first = shot_dir + rng.whole(-splash.jitter, splash.jitter);
    for (const double direction : {first, first + 30}) {
        auto& droplet = create_projectile_from_pool<o_drink_projectile1>(position(), pool_droplets);
        droplet.toss(direction, splash.reach, 3);
        if (friendly) droplet.befriend();
    }
    sound_play_enemy_shot(0.5);
}

void o_drink::fire_weaving(const Weave& weave) {
    if (bullet_hell_array0.cycle_over()) shot_dir = direction_to(position(), player().position());
    if (!bullet_hell_generator_manual(weave.cycle, 4, weave.volleys, bullet_hell_array0)) return;

    // A single cube starts the loop at 1, so it runs once. A mirrored pair runs it with -1 and 1,
    // and both cubes share one aim but sway to opposite sides.
    for (int sway = weave.mirrored_pair ? -1 : 1; sway <= 1; sway += 2) {
        auto& cube = create_projectile_from_pool<o_drink_projectile2>(position(), pool_weaving_shots);
        cube.aim(shot_dir);
        cube.center = position();
        cube.degree_angle_incr_dir = sway;
        cube.damage_rate = weave.damage_rate;
        if (friendly) cube.befriend();
    }
    sound_play_enemy_shot();
}

void o_drink_damagearea1::create() {
    damage = 2;
    time = 0;
    hittable_time = 0;
    mask = &jet_mask;
}

void o_drink_damagearea1::step() {
    if (!parent) return destroy();
    if (!active) return;

    // pour() ends by setting bottom_y to exactly bottom_y_max, so this test fails from then on and
    // the landing's hit stop and shake happen once.
    if (below(bottom_y, bottom_y_max)) pour();
    if (part_count.every(1)) spray();

    // The mask is one pixel high, so the scale is the jet's length in pixels: from y 56 down to
    // 206 it is 150.
    yscale = bottom_y - y;
    hittable_time = 1;
}

void o_drink_damagearea1::pour() {
    constexpr double frames = 30;
    laser_count += time_delta();
    // laser_change_y is a distance and not an end point. It has to be set along with laser_start_y
    // before the jet is turned on.
    bottom_y = ease_in_quint(laser_count, laser_start_y, laser_change_y, frames);
    if (below(laser_count, frames)) return;
    bottom_y = bottom_y_max;
    hit_stop(0.2, 2);
    shake.shakey = 6;
}

void o_drink_damagearea1::spray() {
    for (int i = 0; i < 3; ++i) {
        const Vec at{x + fx_rng.side() * laser_back_width / 2, fx_rng.real(y, bottom_y)};
        emit(part_sys_effects, part_explosion_smoke_s_red, at);
    }
    // The splashes at the foot wait until the jet has reached the floor.
    if (below(bottom_y, bottom_y_max)) return;
    for (int i = 0; i < 2; ++i) emit(part_sys_effects, part_laser_effect, scatter({x, bottom_y}, {16, 0}));
}

void o_drink_damagearea1::draw() {
    if (!active) return;
    // The wide dark line goes first, so the narrow one lies on top and leaves 3.5 pixels of dark
    // at either side.
    draw_line(position(), {x, bottom_y}, laser_back_width, key_color_dark);
    draw_line(position(), {x, bottom_y}, laser_light_width, key_color_scnd);
}
