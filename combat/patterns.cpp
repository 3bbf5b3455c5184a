/*
 * Fires volleys of bullets as rings of fans or as pictures drawn line by line. The public
 * generators pass their pattern and the caller's timer record to `run_ring` or `run_picture`,
 * which ask `bullet_hell_generator_manual` whether a volley is due in this call. The record
 * carries the timers, the spin and a picture's fixed start from one call to the next, so each
 * running attack needs its own.
 */
#include "combat/patterns.h"

#include "combat/pools.h"
#include "core/music.h"
#include "engine/random.h"

namespace {

bool roll_group(double rate) {
    return rate == -1 ? random_friend(0.7) : rng.whole(0, rate) == 0;
}

bool roll_unit(double rate) {
    // Here 0 and negative rates are chances: -0.5 becomes `random_friend(0.5)`. Only -1 keeps its
    // special meaning and goes on to `roll_group`.
    return rate <= 0 && rate != -1 ? random_friend(-rate) : roll_group(rate);
}

void befriend(Fired& bullet, Sprite look) {
    if (!bullet.is_hostile()) return;
    bullet.friendly_type = friendly_type_friend;
    bullet.sprite = look ? look : bullet.friend_spr;
}

// Rolls once for the whole fan, so its bullets turn friend together. A range of 60 with three
// bullets around 270 fires at 240, 270 and 300. A lone bullet has a gap of 0, which also avoids
// dividing by zero.
void fire_unit(Vec centre, const RingPattern& pattern, double middle, const FriendRoll* friends) {
    const bool friendly = friends && roll_unit(friends->rate);
    const double gap = pattern.num_per_1un > 1 ? pattern.unit_range / (pattern.num_per_1un - 1) : 0;

    for (int i = 0; i < pattern.num_per_1un; ++i) {
        const double angle = middle - pattern.unit_range / 2 + i * gap;
        const Vec start = centre + along(angle, pattern.radius);
        Fired& bullet = pattern.unpooled ? create_projectile(start, pattern.unpooled)
                                         : create_projectile_from_pool<Fired>(start, pattern.obj);
        bullet.aim(angle);
        if (bullet.angle_to_dir) bullet.turn_to(angle);
        if (friendly) befriend(bullet, friends->look);
    }
}

void run_ring(Vec centre, const RingPattern& pattern, BulletHellData& data, const FriendRoll* friends) {
    if (bullet_hell_generator_manual(pattern.time_int, pattern.int_1timing, pattern.num_1timing, data)) {
        const bool all_around = pattern.unit_int == -1;
        const double gap = all_around ? 360.0 / pattern.unit_num : pattern.unit_int;
        // Spaced units are centred: three at 20 degrees start 20 before the rotation. All around,
        // the first unit lies on the rotation itself, and four units are 90 apart.
        const double first = pattern.rotation + data.spin_offset - (all_around ? 0 : gap * (pattern.unit_num - 1) / 2);

        sound_play_enemy_shot(friends ? 0.8 : 1);
        for (int unit = 0; unit < pattern.unit_num; ++unit) fire_unit(centre, pattern, first + unit * gap, friends);
    }
    // The spin advances in each call, not just when a volley fires.
    data.spin_offset += pattern.spin_speed * time_delta();
    if (at_least(data.spin_offset, 360)) data.spin_offset -= 360;
}

enum class Lines { rows, columns };

void run_picture(Vec origin, const PixelPattern& pattern, BulletHellData& data, const FriendRoll* friends,
                 Lines lines) {
    // The picture needs at least one row, and the first row's length stands for all.
    const int width = static_cast<int>(pattern.picture.front().size());
    const int height = static_cast<int>(pattern.picture.size());
    const bool by_rows = lines == Lines::rows;
    const int cells = by_rows ? width : height;
    const Vec gap = by_rows ? Vec{pattern.spacing, 0} : Vec{0, pattern.spacing};

    // Has to come before the timer call below, which starts the new cycle and so ends this
    // condition. Fixing origin, direction and friendliness here keeps the picture whole even if
    // its source moves or turns between lines.
    if (data.cycle_over()) {
        // Five cells at a spacing of 10 start 20 pixels before the origin.
        data.origin = pattern.centred ? origin - gap * ((cells - 1) / 2.0) : origin;
        data.direc = pattern.direc;
        if (friends) data.friend_flag = roll_group(friends->rate);
    }
    if (!bullet_hell_generator_manual(pattern.time_int, pattern.int_1timing, by_rows ? height : width, data)) return;

    const int line = data.volleys_fired - 1;
    for (int cell = 0; cell < cells; ++cell) {
        if ((by_rows ? pattern.picture[height - 1 - line][cell] : pattern.picture[cell][line]) != '#') continue;
        const Vec at = data.origin + gap * cell;
        o_projectile& bullet = create_projectile_from_pool({std::floor(at.x), std::floor(at.y)}, pattern.obj);
        bullet.aim(data.direc);
        if (friends && data.friend_flag) bullet.befriend(friends->look);
    }
    if (by_rows) sound_play_enemy_shot(1);
}

}  // namespace

// The firing call sets the volley timer without lowering it. With `int_1timing` 4 and a time step
// of 1, the next four calls count down to 0 and the fifth fires. The cycle timer drops in every
// call, so a `time_int` of 60 restarts after exactly 60. Volleys that don't fit into the cycle are
// lost, and when all have fired it waits for the cycle's end.
bool bullet_hell_generator_manual(double time_int, double int_1timing, int num_1timing, BulletHellData& data) {
    bool fire_now = false;
    if (data.cycle_over() || at_most(data.volley_timer, 0)) {
        if (data.cycle_over()) {
            data.cycle_timer = time_int;
            data.volleys_fired = 0;
        }
        fire_now = data.volleys_fired < num_1timing;
        if (fire_now) {
            ++data.volleys_fired;
            data.volley_timer = int_1timing;
        }
    } else {
        data.volley_timer -= time_delta();
    }
    data.cycle_timer -= time_delta();
    return fire_now;
}

void bullet_hell_generator(Vec centre, const RingPattern& pattern, BulletHellData& data) {
    // A null roll skips the friend test altogether, unlike a default `FriendRoll`, which does
    // roll.
    run_ring(centre, pattern, data, nullptr);
}

void bullet_hell_generator_friendunit(Vec centre, const RingPattern& pattern, BulletHellData& data,
                                      FriendRoll friends) {
    run_ring(centre, pattern, data, &friends);
}

void bullet_hell_generator_pixel(Vec origin, const PixelPattern& pattern, BulletHellData& data) {
    run_picture(origin, pattern, data, nullptr, Lines::rows);
}

void bullet_hell_generator_pixel_friendunit(Vec origin, const PixelPattern& pattern, BulletHellData& data,
                                            FriendRoll friends) {
    run_picture(origin, pattern, data, &friends, Lines::rows);
}

void bullet_hell_generator_vert_pixel_friendunit(Vec origin, const PixelPattern& pattern, BulletHellData& data,
                                                 FriendRoll friends) {
    run_picture(origin, pattern, data, &friends, Lines::columns);
}
