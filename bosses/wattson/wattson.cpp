/*
 * Runs the wattson fight as a state machine: step() lets Boss::step() and hover() go first, then
 * does the work of the state it is in. The chooser clears what the attacks left behind and picks
 * one of three, and each attack hands back to the chooser when it ends. The bolt attack cycles
 * through planning, laying, holding and falling, with thunder_proj_list and its index carrying the
 * bolt from frame to frame. The current keeps its line in a Current value, and the streams keep
 * their timing in two bullet_hell_array members.
 */
#include "bosses/wattson/wattson.h"

#include "art/bosses/wattson.h"
#include "bosses/common/choosers.h"
#include "bosses/wattson/bullets.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "combat/shield.h"
#include "core/easing.h"
#include "core/layers.h"
#include "core/music.h"
#include "core/rooms.h"

namespace {

class o_wattson_shield1 : public o_shield {
    void create() override {
        o_shield::create();
        sprite = s_wattson_shield1;
        hp = 3;
        spin_speed = 2;
        circular_length = 34;
    }
};

// Shows where a bolt will end.
class o_wattson_thunder_pos : public Instance {
public:
    void create() override {
        sprite = s_wattson_thunder_pos;
        start = position();
    }

    void step() override {
        animation_speed = time_delta();
        time += time_delta();
        // Clamping time to duration holds the marker at dest from 40 until it goes at 160.
        // plan_bolt() sets dest after spawn() returns, so create() can record the start but not
        // the target.
        move_to(start + (dest - start) * ease_inout_quint(std::min(time, duration), 0, 1, duration));
        if (at_least(time, 160)) destroy();
    }

    Vec dest;

private:
    static constexpr double duration = 40;

    Vec start;
    double time = 0;
};

constexpr int poles_in_a_current = 12;
constexpr int bolts_in_a_thunder = 4;
constexpr double bolt_spacing = 8;

constexpr RingPattern stream(double direction) {
    return {.radius = 20,
            .rotation = direction,
            .time_int = 70,
            .num_1timing = 5,
            .int_1timing = 8,
            .obj = wattson_pool_streams};
}

double random_column() {
    return rng.whole(32, level_width - 32);
}

}  // namespace

void o_wattson::create() {
    boss_init(800);
    create_wattson_pools();
    set_hover({});
}

Sprite o_wattson::get_state_data(int for_state) const {
    if (for_state == boss_state_defeated) return s_wattson_defeated;
    // This relies on the numbering: the attack states start at 20 and the pause is 2, so a new
    // attack numbered below 20 would show the idle sprite.
    return for_state >= wattson_state_current ? s_wattson_attack : s_wattson;
}

void o_wattson::step() {
    Boss::step();
    hover();

    switch (state) {
        case boss_state_hidden:
            if (appear()) raise_shields();
            break;
        case boss_state_intro: after_game_start(wattson_state_pause); break;
        case wattson_state_pause:
            if (after(40, boss_state_chooser)) comment(Emoji::natural);
            break;
        case boss_state_chooser: choose_attack(); break;
        case wattson_state_current: run_current(); break;
        case wattson_state_thunder:
            // Planning must come before the first lay_bolt(), since it refills the list and puts
            // the index back to 0.
            if (is_state_switched) plan_bolt();
            if (elapsed(60)) lay_bolt();
            break;
        case wattson_state_thunder_hold:
            if (after(60, wattson_state_thunder_fall)) drop_bolt();
            break;
        case wattson_state_thunder_fall:
            // The count rises before the test: after the first three bolts it is 1, 2 and 3 and
            // another is planned; at 4 the chooser takes over.
            if (elapsed(60)) state = ++thunder_count < bolts_in_a_thunder ? +wattson_state_thunder : boss_state_chooser;
            break;
        case wattson_state_streams:
            fire_streams();
            after(360, boss_state_chooser);
            break;
        case boss_state_defeated: smoulder(DefeatSmoke::silent, Emoji::natural); break;
    }
}

void o_wattson::raise_shields() {
    for (double dir : {270, 90}) create_shield(kind<o_wattson_shield1>, position(), dir, 2, 22);
}

void o_wattson::choose_attack() {
    constexpr std::array attacks{wattson_state_current, wattson_state_thunder, wattson_state_streams};
    if (!elapsed(40)) return;

    // pre_state holds an index into attacks, not a state number, so the order of the array matters
    // to its starting value.
    state = attacks[pick_other(attacks.size(), pre_state)];
    if (state == wattson_state_current) start_current();
    thunder_count = 0;
    bullet_hell_array0 = bullet_hell_array1 = {};
}

void o_wattson::start_current() {
    current = {.shot_x = random_column(), .shot_dir2 = rng.side(), .shot_count_speed = rng.whole(1, 6)};
    current_blink = {};
}

void o_wattson::run_current() {
    // The bullet takes the column as it stands. advance() may reverse the line at a pole, and
    // step_aside() then uses the new direction to place the next bullet.
    if (current.shot_count.every(current.shot_count_speed)) {
        create_projectile_from_pool({current.shot_x, y + 10}, current.advance()).unit_vector = straight_down;
        sound_play_enemy_shot(1);
        current.step_aside();
    }
    // The result is not needed; the call keeps the countdown running, and current_is_live() reads
    // what is left of it.
    current_blink.every(90);
    if (current.current_num >= poles_in_a_current) state = boss_state_chooser;
}

// Say the first head draws a current_max of 8: counts 2 to 7 give bodies and 8 gives the tail. If
// the tail then sets the count to 6, the next calls give bodies at 5, 4, 3 and 2 and a head at 1.
// The -1 in current_max cannot be met on the way down, because the head at 1 turns the count
// upwards first.
Pool o_wattson::Current::advance() {
    current_count += shot_dir;
    const bool head = current_count == 1;
    if (!head && current_count != current_max) return wattson_pool_bodies;

    // A pole normally reverses the line, which makes the zig-zag. Just after a side has turned it,
    // a second reversal would send it back out of the field.
    if (!current_ret) shot_dir2 = -shot_dir2;
    if (head) {
        shot_dir = 1;
        current_max = rng.whole(6, 12);
    } else {
        shot_dir = -1;
        current_ret = false;
        current_count = rng.whole(5, 8);
        current_max = -1;
    }
    shot_count_speed = rng.whole(1, 6);
    ++current_num;
    return head ? wattson_pool_heads : wattson_pool_tails;
}

// From 20 heading left, shot_x becomes 11, which is inside the band of 16. The next bullet still
// lands at 11, but the direction is now right, so the one after it is back at 20.
void o_wattson::Current::step_aside() {
    shot_x += 9 * shot_dir2;
    if (shot_x >= wattson_side_band && shot_x <= level_width - wattson_side_band) return;
    shot_dir2 = -shot_dir2;
    current_ret = true;
}

// Out to one side, back across, and from there to the marker.
void o_wattson::plan_bolt() {
    const Vec thunder_dest{random_column(), player().y};
    Vec tip{x, y + 16};
    spawn<o_wattson_thunder_pos>(tip, layer::instance_back).dest = thunder_dest;
    thunder_proj_list.clear();
    thunder_proj_pos = 0;

    const double first_length = rng.whole(60, 90);
    const double thunder_dir = rng.whole(240, 300);
    tip = add_bolt_segment(tip, thunder_dir, first_length);

    const double second_length = rng.whole(40, 60);
    const double kink = rng.whole(80, 100);
    // Below 270 the first stretch leans left and the kink is added; from 270 up it is subtracted.
    // So 250 with a kink of 90 gives 340, down to the right, and 290 gives 200, down to the left.
    tip = add_bolt_segment(tip, thunder_dir < 270 ? thunder_dir + kink : thunder_dir - kink, second_length);

    add_bolt_segment(tip, direction_to(tip, thunder_dest), distance(tip, thunder_dest));
}

// Returns the segment's last point.
Vec o_wattson::add_bolt_segment(Vec from, double direction, double length) {
    // A remainder shorter than the spacing is dropped: a length of 60 gives seven points and ends
    // at 56. The next segment therefore starts from the returned point, not from the full length.
    // A length under 8 adds nothing and returns from unchanged.
    for (double reach = bolt_spacing; at_most(reach, length); reach += bolt_spacing) {
        from = thunder_proj_list.emplace_back(from + along(direction, bolt_spacing));
    }
    return from;
}

// A bullet a step, however slowly time runs, but none behind the pause menu.
void o_wattson::lay_bolt() {
    if (time_delta() == 0) return;
    // The index stays in range because the list is not empty (the first two lengths are at least
    // 60 and 40) and the state changes as soon as the last point is used.
    const Vec point = thunder_proj_list[thunder_proj_pos++];
    create_projectile_from_pool(point, wattson_pool_thunder).unit_vector = straight_down;
    sound_play_enemy_shot(0.7);
    if (thunder_proj_pos == thunder_proj_list.size()) state = wattson_state_thunder_hold;
}

void o_wattson::drop_bolt() {
    for (o_wattson_projectile5& bullet : each<o_wattson_projectile5>()) bullet.state = thunder_bullet_state_fly;
}

void o_wattson::fire_streams() {
    // One array can speak for both streams: choose_attack() clears the two together, and they run
    // the same pattern with only the direction different.
    if (bullet_hell_array0.cycle_over()) {
        shor_dir = rng.whole(210, 330);
        shor_dir2 = rng.whole(210, 330);
    }
    const Vec source{level_width / 2.0, y};
    bullet_hell_generator(source, stream(shor_dir), bullet_hell_array0);
    bullet_hell_generator(source, stream(shor_dir2), bullet_hell_array1);
}
