#include "bosses/common/tennis_ball.h"

#include "bosses/common/bounce.h"
#include "combat/boss.h"
#include "combat/damage.h"
#include "combat/drops.h"
#include "combat/shot.h"
#include "core/battle_state.h"
#include "core/rooms.h"
#include "engine/random.h"

namespace {

constexpr double top_line = 8;
constexpr double lowest_bounce = 180;  // below this, a side wall ends the rally without a point
constexpr double base_line = 200;
constexpr double lost_y = 210;
// The sine of about 5 degrees. A level ball would go from wall to wall for ever, out of everyone's reach.
constexpr double least_slope = 0.09;

}  // namespace

void TennisBall::create() {
    o_projectile::create();
    move_speed = 1.4;
    returnable = returnable_block;
    spinnable = true;
    gem_num_rate = 4;
    trail = {15};
    whichball = whichball_boss;
}

void TennisBall::serve(double speed) {
    aim(rng.whole(210, 330));
    move_speed = speed;
}

void TennisBall::strike(Vec from, WhichBall striker) {
    aim(direction_to(from, position()));
    if (std::abs(unit_vector.y) < least_slope) {
        unit_vector = {std::copysign(std::sqrt(1 - least_slope * least_slope), unit_vector.x),
                       std::copysign(least_slope, unit_vector.y)};
    }
    move_speed *= gain_per_strike;
    whichball = striker;
}

void TennisBall::step() {
    o_projectile::step();
    if (y < lowest_bounce && wall_beside(*this, unit_vector.x * move_speed * time_delta())) {
        unit_vector.x = std::copysign(unit_vector.x, level_width / 2 - x);
    }
    if (y > lost_y) projectile_destroy();
}

// A strike beside a wall, or a frame longer than the last, carries the ball further than `step` looked ahead.
void TennisBall::meet_wall(o_wall&) {
    if (y >= lowest_bounce) projectile_destroy();
}

// The ball is older than any shot, so it has met the shot before the shot ends on it.
void TennisBall::meetings() {
    o_projectile::meetings();
    meet<o_player_arrow>([&](o_player_arrow& shot) {
        if (!is_hostile()) return;
        strike(shot.position(), whichball_player);
        create_gem(gems_for_a_hit, position());
    });
    meet<o_boss_parent>([&](o_boss_parent& unit) {
        if (whichball != whichball_player) return;
        win_point(&unit);
        pop_smoke(position(), part_anim_smoke_lime);
        projectile_destroy();
    });
}

void TennisBall::user_event_returned_to_pool() {
    if (collided_player) {
        pop_smoke(position());
        on_point(whichball_boss);
    }
    if (y < top_line) {
        win_point(nullptr);
        smoke_across_field(part_anim_smoke_lime);
    } else if (y > base_line && !collided_player) {
        // Blinking is no protection, but a fight that is over stays decided.
        if (battle.boss_alive() && battle.player_alive()) damage_to_player(1);
        smoke_across_field(part_anim_smoke_red);
        on_point(whichball_boss);
    }
}

void TennisBall::win_point(o_boss_parent* struck) {
    damage_to_boss(battle.boss_hp_max / points_to_win, *this, struck);
    on_point(whichball_player);
}

void TennisBall::smoke_across_field(const ParticleType& inner) const {
    for (double offset : {-60, 0, 60}) blast_smoke(scatter({x + offset, y}, {0, 10}), part_anim_smoke, inner);
}
