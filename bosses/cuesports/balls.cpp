#include "bosses/cuesports/balls.h"

#include "art/bosses/cuesports.h"
#include "bosses/cuesports/cuesports.h"
#include "bosses/cuesports/table.h"
#include "combat/chain.h"
#include "combat/damage.h"
#include "combat/drops.h"
#include "combat/motion.h"
#include "combat/player.h"
#include "combat/shot.h"
#include "core/battle_state.h"
#include "core/camera.h"
#include "engine/random.h"

namespace {

constexpr double struck_speed = 4;
constexpr double deceleration = -0.01;
constexpr double speed_kept_in_a_hit = 0.6;
constexpr double hop_after_a_hit = 2;
constexpr double move_speed_walk = 1;
constexpr double top_edge = 16;
constexpr double player_zone_y = 142;
constexpr Bounds wandering_ground{30, 20, 114, 140};

// Whether a `T` lies at the horizontal or at the vertical part of a step.
template <class T>
bool in_the_way(const Instance& ball, Vec step) {
    return touching<T>(ball, {ball.x + step.x, ball.y}) || touching<T>(ball, {ball.x, ball.y + step.y});
}

// Only what the step brings nearer counts, or a ball that overlaps something would shiver there for good.
template <class T>
bool closes_in_on(const Instance& ball, Vec step) {
    for (const T& other : each<T>()) {
        const Vec gap = other.position() - ball.position();
        if (gap.x * step.x + gap.y * step.y > 0 && ball.touches(other, step)) return true;
    }
    return false;
}

// Visits the places along the floor from which a shot would meet a standing pole before it got up to the height
// `y`, as the left and right ends of each pole's stretch. A pole that its next knock removes is left out: it keeps
// nothing from the shot after, however late that comes.
template <class Visit>
void for_each_pole_shadow(double y, double half_width, Visit visit) {
    for (const o_cuesports_pole& pole : each<o_cuesports_pole>()) {
        const Bounds box = pole.bounds();
        if (pole.is_standing() && pole.hp > 1 && box.bottom > y) visit(box.left - half_width, box.right + half_width);
    }
}

}  // namespace

void Ball::create() {
    o_projectile::create();
    move_speed = 0;
    returnable = returnable_block;
    destroy_when_hit_player = false;
    trail = {15};
    facing = 0;
    parent = {};
    uncollidable_with_player_time = 0;
    gemdrop_time = rng.whole(60, 180);
    enter(walkstate_start);
}

void Ball::take_traits(const Traits& own) {
    traits = own;
    wear(own.still);
}

void Ball::enter(WalkState next) {
    walkstate = next;
    state_time = 0;
}

void Ball::step() {
    depth = -static_cast<int>(y);
    help_with_gems();

    switch (walkstate) {
        case walkstate_start:
            enter(walkstate_roll);
            if (const Ball* other = touching<Ball>(*this, position())) walk_away_from(*other);
            break;
        case walkstate_roll: roll(); break;
        case walkstate_hitstop:
            sprite = traits.rolling;
            move_by(unit_vector * hop_after_a_hit);
            enter(walkstate_roll);
            break;
        case walkstate_walk: walk(); break;
        case walkstate_rest:
        case walkstate_windup:
            state_time += time_delta();
            bide_time();
            break;
    }
}

// The balls are the only source of power here, so they give some to a player who has run out.
void Ball::help_with_gems() {
    if (battle.can_afford_shot()) return;
    gemdrop_time -= time_delta();
    if (above(gemdrop_time, 0)) return;
    create_gem(2, position());
    gemdrop_time = rng.whole(60, 180);
}

// It looks for the cushions only after its move, so a ball struck toward one that it lies beside goes through it.
void Ball::roll() {
    o_projectile::step();
    move_speed += travel(0, deceleration);
    if (at_most(move_speed, 0.01)) move_speed = 0;
    turn_at_cushions(move_speed * time_delta());
    knock_poles();

    spinnable = above(move_speed, 0.1);
    spin_speed = std::clamp(20 - 10 * move_speed, 5.0, 120.0);
    count_down(uncollidable_with_player_time);
    sprite = move_speed > 0 ? traits.rolling : traits.still;
    if (move_speed > 0) return;
    facing = 0;
    lie_still();
}

bool Ball::cushion_at(Vec step) const {
    return (step.y < 0 && y + step.y < top_edge) || in_the_way<o_wall>(*this, step);
}

void Ball::turn_at_cushions(double reach) {
    if (cushion_at({unit_vector.x * reach, 0})) unit_vector.x *= -1;
    if (cushion_at({0, unit_vector.y * reach})) unit_vector.y *= -1;
}

void Ball::knock_poles() {
    const auto knocks_one = [&](Vec step) {
        for (o_cuesports_pole& pole : each<o_cuesports_pole>()) {
            if (!pole.is_standing() || !touches(pole, step)) continue;
            pole.knock();
            return true;
        }
        return false;
    };
    const Vec step = unit_vector * move_speed * time_delta();
    if (knocks_one({step.x, 0})) unit_vector.x *= -1;
    if (knocks_one({0, step.y})) unit_vector.y *= -1;
}

void Ball::lie_still() {
    // Balls of equal speed roll through each other, and may stop that way; two still ones do nothing to each other.
    if (!leave_player_zone()) come_into_reach();
}

bool Ball::leave_player_zone() {
    if (below(y, player_zone_y)) return false;
    unit_vector = {0, -1};
    enter(walkstate_walk);
    return true;
}

bool Ball::come_into_reach() {
    if (within_reach()) return false;
    unit_vector = straight_down;
    enter(walkstate_walk);
    return true;
}

// Whether a shot from somewhere along the floor would get to its middle: one that doesn't turn back first, and that
// has no more standing poles in its way than the player has shots to knock them down with before the last one, since
// those stand up again. A player without power gets some from the balls. A gap narrower than a pixel is none. It runs
// for every resting ball in every step, so it keeps no list: the lanes between the ends of the poles' shadows are found
// again for each end.
bool Ball::within_reach() const {
    const ShotSweep sweep = player().shot_sweep();
    if (!below(sweep.top, y)) return false;

    // The places along the floor from which a shot meets it.
    const double reach = bounds().right - x + sweep.half_width;
    const double from = std::max(x - reach, sweep.left);
    const double to = std::min(x + reach, sweep.right);
    const double shots = std::floor(battle.forcus_point / battle.shot_cost);

    // Whether the lane that starts there, and ends at the next end of a shadow, is open.
    const auto lane_is_open = [&](double start) {
        if (start < from) return false;
        double end = to;
        for_each_pole_shadow(y, sweep.half_width, [&](double left, double right) {
            for (const double edge : {left, right}) {
                if (edge > start) end = std::min(end, edge);
            }
        });
        if (end - start < 1) return false;
        const double place = (start + end) / 2;
        int poles_in_the_way = 0;
        for_each_pole_shadow(y, sweep.half_width, [&](double left, double right) {
            if (left < place && place < right) ++poles_in_the_way;
        });
        return poles_in_the_way == 0 || poles_in_the_way < shots;
    };

    bool open = lane_is_open(from);
    for_each_pole_shadow(y, sweep.half_width,
                         [&](double left, double right) { open = open || lane_is_open(left) || lane_is_open(right); });
    return open;
}

void Ball::walk_away_from(const Ball& other) {
    aim(direction_to(other.position(), position()));
    enter(walkstate_walk);
}

double Ball::walking_step() const {
    return move_speed_walk * time_delta();
}

// It looks ahead only after its step, so a ball that walks toward a wall it lies beside leaves the table there.
void Ball::take_walking_step() {
    facing = 0;
    sprite = traits.walking;
    move_by(unit_vector * walking_step());
}

bool Ball::walk_clear() {
    take_walking_step();
    const Vec step = unit_vector * walking_step();
    return cushion_at(step) || (!in_the_way<Ball>(*this, step) && at_most(y, player_zone_y));
}

void Ball::walk() {
    // On its way down into reach it passes through the poles that kept the shots from it.
    if (below(y, player_zone_y) && !within_reach()) {
        unit_vector = straight_down;
        take_walking_step();
        return;
    }
    if (walk_clear() || in_the_way<o_cuesports_pole>(*this, unit_vector * walking_step())) enter(walkstate_roll);
}

void Ball::launch(Vec direction) {
    unit_vector = direction;
    move_speed = struck_speed;
    enter(walkstate_roll);
}

// A ball is older than any shot, so it has met the shot before the shot ends on it.
void Ball::meetings() {
    meet<Ball>([&](Ball& other) {
        if (walkstate == walkstate_roll && above(move_speed, other.move_speed)) hit(other);
    });
    meet<o_player_arrow>([&](o_player_arrow& shot) {
        launch(along(direction_to(shot.position(), position())));
        create_gem(1, position());
    });
    // The moving pocket travels on during a pause, but must not play the game meanwhile.
    if (game_clock.time_mod > 0) meet<o_cuesports_goal>([&](o_cuesports_goal&) { projectile_destroy(); });
    o_projectile::meetings();
}

void Ball::hit(Ball& other) {
    other.aim(direction_to(position(), other.position()));
    unit_vector = other.unit_vector * -1;
    other.move_speed = move_speed *= speed_kept_in_a_hit;
    enter(walkstate_hitstop);
    other.enter(walkstate_hitstop);
    shake.shakey = 5;
    count_capture(other.damage_rate);
}

void Ball::on_sword(Vec sword) {
    create_gem(1, position());
    launch(along(direction_to(sword, position())));
    create_gem(1, position());
}

void Ball::meet_player() {
    if (walkstate != walkstate_roll || above(uncollidable_with_player_time, 0)) return;
    o_projectile::meet_player();
    aim(direction_to(player().position(), position()));
    uncollidable_with_player_time = 20;
}

void Ball::user_event_returned_to_pool() {
    // The bubble stays at the pocket, rather than follow the ball into the next rack.
    make_comment(*this, traits.last_word).parent = {};
    // A blow to a beaten boss would start the kill's long hit-stop over again.
    if (battle.boss_alive()) damage_to_boss(traits.bossdamage, *this);
    if (parent) --parent->ball_num;
}

void o_cuesports_projectile0::create() {
    Ball::create();
    take_traits(
        {s_cuesports_projectile0, s_cuesports_projectile0_roll, s_cuesports_projectile0_walk, 10, Emoji::natural});
}

void o_cuesports_projectile1::create() {
    Ball::create();
    take_traits({s_cuesports_projectile1, s_cuesports_projectile1_roll, s_cuesports_projectile1, 20, Emoji::slightly});
}

void o_cuesports_projectile1::lie_still() {
    if (!leave_player_zone()) enter(walkstate_rest);
}

void o_cuesports_projectile1::walk() {
    if (walk_clear()) enter(walkstate_rest);
}

void o_cuesports_projectile1::bide_time() {
    if (walkstate == walkstate_rest) {
        sprite = traits.still;
        if (at_least(state_time, 120)) enter(walkstate_windup);
    } else {
        sprite = traits.rolling;
        if (at_least(state_time, 30)) launch(straight_down);
    }
}

void o_cuesports_projectile2::create() {
    Ball::create();
    take_traits(
        {s_cuesports_projectile2, s_cuesports_projectile2_roll, s_cuesports_projectile2_walk, 40, Emoji::squinting});
}

void o_cuesports_projectile2::user_event_returned_to_pool() {
    if (parent && parent->ball_num == 1) {
        traits.bossdamage = 100;
    } else {
        if (o_cuesports* referee = fought_boss<o_cuesports>()) ++referee->key_balls_early;
    }
    Ball::user_event_returned_to_pool();
}

void o_cuesports_projectile3::create() {
    Ball::create();
    take_traits({s_cuesports_projectile3, s_cuesports_projectile3_roll, s_cuesports_projectile3_walk, 20, Emoji::halo});
    walk_duration = 0;
}

void o_cuesports_projectile3::lie_still() {
    if (leave_player_zone()) {
        walk_duration = rng.whole(30, 120);
    } else {
        enter(walkstate_rest);
    }
}

void o_cuesports_projectile3::bide_time() {
    sprite = traits.still;
    if (below(state_time, 30)) return;
    aim(rng.whole(0, 359));
    walk_duration = rng.whole(30, 120);
    enter(walkstate_walk);
}

void o_cuesports_projectile3::walk() {
    take_walking_step();
    state_time += time_delta();
    if (at_least(state_time, walk_duration)) enter(walkstate_rest);

    if (at_most(x, wandering_ground.left)) unit_vector.x = std::abs(unit_vector.x);
    if (at_least(x, wandering_ground.right)) unit_vector.x = -std::abs(unit_vector.x);
    if (at_most(y, wandering_ground.top)) unit_vector.y = std::abs(unit_vector.y);
    if (at_least(y, wandering_ground.bottom)) unit_vector.y = -std::abs(unit_vector.y);

    const Vec step = unit_vector * walking_step();
    if (bumps_into_something({step.x, 0})) unit_vector.x *= -1;
    if (bumps_into_something({0, step.y})) unit_vector.y *= -1;
}

bool o_cuesports_projectile3::bumps_into_something(Vec step) const {
    return closes_in_on<o_cuesports_pole>(*this, step) || closes_in_on<Ball>(*this, step);
}
