/*
 * Runs a wall that comes down on the player a step at a time. Each round goes from the chooser
 * through one bullet pattern, a gloat, a descent and a settling pose, and back. The descent also
 * drops a row of shots and lays three fresh shields. Most patterns fire from both cheeks, with
 * bullet_hell_array0 and bullet_hell_array1 keeping their separate timing; choose_pattern() clears
 * both. Below 60% health the patterns switch to their second set of numbers.
 */
#include "bosses/wallboss/wallboss.h"

#include "art/bosses/common.h"
#include "art/bosses/wallboss.h"
#include "bosses/common/health.h"
#include "combat/damage.h"
#include "combat/pools.h"
#include "combat/shield.h"
#include "core/easing.h"
#include "core/rooms.h"

namespace {

constexpr double friend_rarity = 50;

// Custard.
class o_wallboss_projectile1 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_wallboss_projectile1, s_wallboss_projectile1_friend);
        move_speed = 2;
        facing = 0;
        if (group_roll(friend_rarity)) make_friend();
    }
};

// A piece of the row.
class o_wallboss_projectile2 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_wallboss_projectile2, s_wallboss_projectile2_friend);
        move_speed = 3;
        damage_rate = 3;
        trail = {15};
        if (group_roll(friend_rarity)) make_friend();
    }
};

// A cherry, which sways about the line on which it was fired.
class o_wallboss_projectile3 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_wallboss_projectile3, s_spectralspy_projectile1_friend);
        move_speed = 2;
        angle_to_dir = true;
        dangle = 0;
        roll_friend();
    }

    // x is worked out from the firing line each time, so the sway can't drift. At 6 degrees a
    // frame one sway takes 60 frames, in which a cherry fired straight down falls 120 pixels.
    void step() override {
        x = orig.x + 14 * sin_deg(dangle);
        y += unit_vector.y * move_speed * time_delta();
        dangle += 6 * time_delta();
        if (at_least(dangle, 360)) dangle = 360 - dangle;
    }

    double dangle = 0;
};

// With a radius of zero and no turning, a piece stays where lay_shields() puts it.
class o_wallboss_shield1 : public o_shield {
    void create() override {
        o_shield::create();
        sprite = s_wallboss_shield1;
        hp = hp_prev = 100;
        roundable = false;
        circular_length = 0;
    }
};

enum : Pool { pool_custard = 1, pool_row, pool_cherries };

// 2400 of the 4000 points.
constexpr double turn_point = 0.6;  // of its health
constexpr double lowest_y = 160;
constexpr double pattern_frames = 160;

// Exactly at the turning point it still gives the first value. The second may be the smaller, as
// some callers pass a wait between volleys instead of a number of shots.
int by_health(int light, int dense) {
    return health_at_least(turn_point) ? light : dense;
}

// One of `count` shots that fall side by side across the field.
o_projectile& drop_in_row(int index, int count, double y, Pool pool) {
    // Places are counted from the middle of the row. With 8 shots index 0 is at -3.5 and index 7
    // at 3.5, which keeps the row centred; dividing by 2 in whole numbers would push an even row
    // half a place aside.
    const double x = level_width / 2 + (index - (count - 1) / 2.0) * (level_width - 20.0) / count;
    o_projectile& shot = create_projectile_from_pool({x, y}, pool);
    shot.unit_vector = straight_down;
    return shot;
}

void rain_row(int count, double y, Pool pool) {
    // Facing is set after the shot is made, because custard sets its own to 0 in create().
    for (int i = 0; i < count; ++i) drop_in_row(i, count, y, pool).facing = 270;
    sound_play_volley();
}

}  // namespace

void o_wallboss::create() {
    boss_init(4000);
    create_pool(pool_custard, kind<o_wallboss_projectile1>);
    create_pool(pool_row, kind<o_wallboss_projectile2>);
    create_pool(pool_cherries, kind<o_wallboss_projectile3>);
    // Only the first side is left to chance; lay_shields() alternates from there.
    shield_spawn_dir = rng.side();
}

Sprite o_wallboss::get_state_data(int for_state) const {
    switch (for_state) {
        case wallboss_state_descend: return s_wallboss_descend;
        case wallboss_state_gloat: return s_wallboss_gloat;
        case wallboss_state_settle: return s_wallboss_settle;
        case boss_state_defeated: return s_wallboss_defeated;
        default: return s_wallboss;
    }
}

void o_wallboss::step() {
    Boss::step();
    // Stands outside the switch, so a wall that is low enough hurts in whichever state it is.
    // player_vulnerable() spaces out the hits.
    if (at_least(y, lowest_y) && battle.player_vulnerable()) damage_to_player(1);

    switch (state) {
        case boss_state_hidden: appear(); break;
        case boss_state_intro:
            if (after_game_start(boss_state_chooser)) comment(Emoji::smile);
            break;
        case boss_state_chooser: choose_pattern(); break;
        case wallboss_state_fans: fans(); break;
        case wallboss_state_rings: rings(); break;
        case wallboss_state_sway: sway(); break;
        case wallboss_state_spin: spin(); break;
        case wallboss_state_rain: rain(); break;
        case wallboss_state_gloat: gloat(); break;
        case wallboss_state_descend: descend(); break;
        case wallboss_state_settle:
            // Settling lasts as long as its animation, with no count of its own.
            if (reached_last_frame()) state = boss_state_chooser;
            break;
        case boss_state_defeated: smoulder(DefeatSmoke::silent, Emoji::dizzy); break;
    }
}

// Both volley states are cleared before the new pattern's first step, or it would inherit the
// timing of the last one.
void o_wallboss::choose_pattern() {
    if (!elapsed(90)) return;
    state = patterns.next();
    bullet_hell_array0 = bullet_hell_array1 = {};
    if (state == wallboss_state_rings) {
        // Sets the right cheek half a wait ahead: 25 of the 50 frames in rings(), or 15 of 30 once
        // health is low. The cheeks then fire in turn. It has to follow the reset above.
        bullet_hell_array1.cycle_timer = bullet_hell_array1.volley_timer = by_health(25, 15);
    }
}

// The two fans mirror each other: 298 and 242 lie 28 degrees to either side of 270, and they turn
// in opposite directions.
void o_wallboss::fans() {
    RingPattern fan{.radius = 5, .unit_num = by_health(5, 7), .time_int = 8, .obj = pool_custard};
    fan.unit_int = by_health(24, 20);
    fan.rotation = 298;
    fan.spin_speed = 0.1;
    bullet_hell_generator(left_cheek(), fan, bullet_hell_array0);
    fan.rotation = 242;
    fan.spin_speed = -0.1;
    bullet_hell_generator(right_cheek(), fan, bullet_hell_array1);
    after(pattern_frames, wallboss_state_gloat);
}

void o_wallboss::rings() {
    RingPattern ring{.radius = 5, .unit_num = 30, .spin_speed = 1, .int_1timing = 10, .obj = pool_custard};
    // choose_pattern() presets a timer to half of these waits, so change both places together.
    ring.time_int = by_health(50, 30);
    bullet_hell_generator(left_cheek(), ring, bullet_hell_array0);
    ring.unit_num = 50;
    bullet_hell_generator(right_cheek(), ring, bullet_hell_array1);
    after(pattern_frames, wallboss_state_gloat);
}

// Both cheeks follow one swinging aim, the left one mirrored. The aim moves by 60 degrees in 30
// frames and then turns back, which gives five full swings in the 160 frames of the pattern.
void o_wallboss::sway() {
    constexpr double swing_frames = 30;
    constexpr FriendRoll every_other{.look = s_wallboss_projectile1_sway_friend, .rate = 1};

    // The aim is seeded on the first step, before advance() uses it.
    if (is_state_switched) {
        const double start = rng.whole(0, 359);
        aim = {.orig = start, .change = 60.0 * rng.side()};
    }
    if (aim.advance(state_count, swing_frames, ease_inout_sine)) aim.change = -aim.change;

    RingPattern ring{
        .radius = 5, .unit_num = by_health(5, 3), .rotation = aim.rotation, .time_int = 5, .obj = pool_custard};
    bullet_hell_generator_friendunit(right_cheek(), ring, bullet_hell_array0, every_other);
    ring.rotation = aim.mirrored();
    bullet_hell_generator_friendunit(left_cheek(), ring, bullet_hell_array1, every_other);
    after(pattern_frames, wallboss_state_gloat);
}

void o_wallboss::spin() {
    constexpr double frames = 200;
    constexpr Pulse spin_speed{3, frames / 6, ease_in_quint, ease_out_quint};

    // Drawn once on entry and kept in a member. The ring is rebuilt on each step, and a new angle
    // each time would scatter the arms.
    if (is_state_switched) shot_rotation = rng.whole(0, 359);
    RingPattern ring{.radius = 20,
                     .unit_range = 6,
                     .unit_num = by_health(6, 8),
                     .rotation = shot_rotation,
                     .spin_speed = spin_speed.at(state_count),
                     .time_int = 5,
                     .obj = pool_custard};
    bullet_hell_generator(right_cheek(), ring, bullet_hell_array0);
    // The left cheek fires the same ring turning the other way.
    bullet_hell_generator(left_cheek(), counter_spun(ring), bullet_hell_array1);
    after(frames, wallboss_state_gloat);
}

// Two rows fall on timers of their own, so custard and cherries drift in and out of step. Low
// health takes them from 5 and 2 shots to 8 and 4.
void o_wallboss::rain() {
    if (bullet_hell_generator_manual(19, 0, 1, bullet_hell_array0)) rain_row(by_health(5, 8), y + 8, pool_custard);
    if (bullet_hell_generator_manual(8, 0, 1, bullet_hell_array1)) rain_row(by_health(2, 4), y + 8, pool_cherries);
    after(pattern_frames, wallboss_state_gloat);
}

// True once the animation rests on its last frame and the given time has passed in this state.
// Whichever takes longer decides.
bool o_wallboss::posed_for(double frames) {
    hold_last_frame();
    return imgspeed == 0 && elapsed(frames);
}

void o_wallboss::gloat() {
    comment_on_entry(Emoji::grinning);
    if (!posed_for(70)) return;
    // The descent eases from this height, so it is stored before the state changes.
    start_y = y;
    // Last round's shields go before descend() lays new ones, so rounds don't pile up.
    destroy_all_shield();
    state = wallboss_state_descend;
}

void o_wallboss::descend() {
    constexpr double move_duration = 28;
    // The count is capped because the pose may take longer than the 28 frames of the move; past
    // the cap the wall rests at its goal.
    y = ease_inout_circ(std::min(state_count, move_duration), start_y, move_size, move_duration);
    if (!posed_for(move_duration)) return;

    // Set outright, since the row, the shields and the next step size all go by this height.
    y = start_y + move_size;
    state = wallboss_state_settle;
    // Sets the size of the next descent: 8 above y 70, 5 from there on, and 0 from 160. A wall at
    // 158 still moves to 163 and then stays, though rows and shields keep coming.
    move_size = at_least(y, lowest_y) ? 0 : at_least(y, 70) ? 5 : 8;
    drop_row();
    lay_shields();
}

// At least one of the eight shots is made friendly whatever the rolls in create() gave, so no row
// is hostile from end to end.
void o_wallboss::drop_row() {
    constexpr int count = 8;
    const int gap = rng.whole(0, count - 1);
    for (int i = 0; i < count; ++i) {
        o_projectile& shot = drop_in_row(i, count, y + 12, pool_row);
        if (i == gap) shot.befriend();
    }
    sound_play_volley();
}

void o_wallboss::lay_shields() {
    // The group's middle lies 24 to 64 pixels from the centre of the field. A draw of 40 on the
    // positive side puts the pieces at 25, 40 and 55.
    const double centre = level_width / 2 + rng.whole(24, 64) * shield_spawn_dir;
    for (const double offset : {-15, 0, 15}) create_shield_static(kind<o_wallboss_shield1>, {centre + offset, y + 10});
    // The next group goes to the other side, so the player can't keep to one half for cover.
    shield_spawn_dir *= -1;
}
