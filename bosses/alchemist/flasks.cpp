/*
 * Holds the alchemist's flasks, the fireballs they scatter and the blasts of his bombs. A flask
 * follows a fixed curve from the point where it was thrown, and its subclass decides how it ends:
 * the small one just breaks, the bursting one throws a ring of fireballs, and the bomb explodes as
 * it goes back to its pool. A bomb that a shot carries back skips that explosion and makes a far
 * stronger blast, which also counts towards an achievement on the boss.
 */
#include "bosses/alchemist/flasks.h"

#include "art/bosses/alchemist.h"
#include "art/bosses/common.h"
#include "bosses/alchemist/alchemist.h"
#include "bosses/common/boom.h"
#include "bosses/common/choosers.h"
#include "bosses/common/run_down.h"
#include "combat/damage_area.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/achievements.h"
#include "core/camera.h"
#include "core/easing.h"
#include "core/layers.h"

namespace {

// How far below its starting height a flask ends: thrown from y = 60, it comes down to 267 if
// nothing stops it sooner.
constexpr double change_y = 207;
constexpr int returns_for_achievement = 5;

// A bomb's own blast. That of a friendly bomb heals.
class o_alchemist_damagearea1 : public Blast {
    void create() override {
        Blast::create();
        damage = 2;
    }

    void on_destroy() override {
        // Read at the end of the blast because the bomb marks it friendly only after it has been
        // spawned.
        const bool friendly = friendly_type == friendly_type_friend;
        blast_smoke(position(), part_anim_smoke, friendly ? part_anim_smoke_lime : part_anim_smoke_red);
    }
};

// The blast of a bomb that was carried back.
class o_alchemist_damagearea2 : public Blast {
    void create() override {
        Blast::create();
        sprite = s_alchemist_damagearea2;
        damage = 999.9;
    }

    void on_destroy() override {
        Blast::on_destroy();
        o_alchemist* doctor = fought_boss<o_alchemist>();
        // Counts as the blast ends, and only while the boss can still be found. The fifth return
        // posts the achievement, and so does each one after it.
        if (doctor && ++doctor->bombs_returned >= returns_for_achievement) post_achievement(ACV_ALCHEMIST);
    }
};

// The fireball.
class o_alchemist_projectile3 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_alchemist_projectile3, s_wizardlizard_projectile2_friend);
        part_count = {};
        roll_friend();
    }

    void step() override {
        o_projectile::step();
        if (!part_count.every(5)) return;
        emit(part_sys_effects, is_hostile() ? part_fire_ball : part_fire_ball_lime, position());
    }

    Countdown part_count;
};

// Spreads count fireballs from first_angle in steps of gap, each starting 16 away from the centre
// in its own direction. One flag covers the whole group, but a fireball that came out as a heart
// stays a heart.
void throw_fireballs(Vec centre, int count, double first_angle, double gap, bool friendly) {
    for (int i = 0; i < count; ++i) {
        const double angle = first_angle + i * gap;
        o_projectile& fireball = create_projectile_from_pool(centre + along(angle, 16), alchemist_pool_fireballs);
        fireball.aim(angle);
        if (friendly && !fireball.is_heart()) fireball.make_friend(s_spectralspy_projectile1_friend);
    }
}

// The small flask.
class o_alchemist_projectile1 : public Flask {
    void create() override {
        create_flask(100);
        wear(s_alchemist_projectile1, s_alchemist_projectile1_friend);
        trail = {15};
        // Has to come after create_flask, which zeroes change_x. The doctor's value is shared by
        // the handful and the roll scatters it: 30 gives 22 to 38. Without a boss the flask falls
        // straight down.
        if (const o_alchemist* boss = first<o_alchemist>()) change_x = boss->change_x + rng.whole(-8, 8);
        roll_friend();
    }

    void step() override {
        Flask::step();
        if (below(y, 180)) return;
        create_spawn_effect(position());
        projectile_destroy();
    }
};

// The bursting flask.
class o_alchemist_projectile2 : public Flask {
    void create() override {
        create_flask(80);
        wear(s_alchemist_projectile2);
        damage_rate = 10;
        // Shorter than the 80 that the fall takes, so the flask bursts before it has come all the
        // way down.
        count = rng.whole(60, 66);
    }

    void step() override {
        Flask::step();
        if (!run_down(count)) return;

        create_spawn_effect(position());
        // Steps of 360 / 17 close the circle without doubling the first angle. The friendly roll
        // is made once, so the ring turns friendly as a whole.
        throw_fireballs(position(), 17, 0, 360.0 / 17, group_roll(10));
        projectile_destroy();
        play_sound(sd_boss_shot_1, 50);
        play_sound(sd_destroyed_smoke, 50);
    }

    double count = 0;  // the fuse
};

}  // namespace

void create_alchemist_pools() {
    create_pool(alchemist_pool_small_flasks, kind<o_alchemist_projectile1>, 30);
    create_pool(alchemist_pool_bursting_flasks, kind<o_alchemist_projectile2>, 30);
    create_pool(alchemist_pool_fireballs, kind<o_alchemist_projectile3>);
    create_pool(alchemist_pool_bombs, kind<o_alchemist_projectile4>);
}

void Flask::create_flask(double fall_frames) {
    o_projectile::create();
    // Flask::step sets the position itself, so the projectile's own speed must add nothing.
    move_speed = 0;
    spin_every(9);
    duration_y = fall_frames;
    time = change_x = 0;
}

void Flask::step() {
    // The sideways time grows with the distance: a reach of 20 takes 60, one of 30 takes 90. The
    // fall has its own duration, so a flask may stop drifting before it is down or still be
    // drifting at the end.
    const double duration_x = 3 * std::abs(change_x);
    x = ease_out_sine(std::min(time, duration_x), orig.x, change_x, duration_x);
    // The time is capped at the duration, so the curve holds its last value instead of running
    // past it.
    y = ease_in_back(std::min(time, duration_y), orig.y, change_y, duration_y);
    time += time_delta();
    o_projectile::step();
}

void o_alchemist_projectile4::create() {
    create_flask(80);
    wear(s_alchemist_projectile4, s_alchemist_projectile4_friend);
    // The bomb itself does no damage; its blast does.
    damage = 0;
    damage_rate = 15;
    obj_create_when_retured = kind<o_alchemist_damagearea2>;
    roll_friend();
}

void o_alchemist_projectile4::user_event_returned_to_pool() {
    // A returned bomb has o_alchemist_damagearea2 in its place and must not explode a second time.
    if (returned) return;

    // A friendly blast goes off at the player's height, so that its healing can reach them
    // wherever the bomb came down.
    auto& blast = spawn<o_alchemist_damagearea1>({x, is_friend() ? player().y : y - 8}, layer::effects2);
    if (is_friend()) {
        blast.friendly_type = friendly_type_friend;
        blast.sprite = s_explotion_flash1_lime;
    }
    shake.shakey += 8;
    hit_stop(0.2, 2);
    sound_play_boom();
    // Eight fireballs have seven gaps, so they fan upwards from 40 to 140 degrees, evenly about
    // 90.
    throw_fireballs(position(), 8, 40, 100.0 / 7, is_friend());
}
