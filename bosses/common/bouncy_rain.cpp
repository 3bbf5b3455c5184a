/*
 * Drops broth that falls slowly, rebounds from walls and, below a height drawn for each drop, from
 * other drops. Each step flies first, then handles drops, then walls, and ends the drop when its
 * life runs out.
 */
#include "bosses/common/bouncy_rain.h"

#include "art/bosses/common.h"
#include "bosses/common/run_down.h"
#include "combat/pools.h"
#include "engine/random.h"

namespace {

constexpr BounceRule drop_flight{.ay = 0.03, .fall_cap = 1.8, .ax = -0.02, .side_cap = 10, .wall_step = 2.5};

}  // namespace

void o_xiaolongbros_projectile6::create() {
    BouncingBullet::create();
    wear(s_xiaolongbros_projectile6, s_xiaolongbros_projectile1_friend);
    spin_every(12);
    roll_friend(0.75);
    bounsable_border = rng.whole(40, 100);
    life = 1800;
}

void o_xiaolongbros_projectile6::step() {
    BouncingBullet::step();
    fly(drop_flight);
    if (y > bounsable_border && time_delta() > 0) bounce_off_drops();
    bounce_off_wall(drop_flight);
    if (run_down(life)) projectile_destroy();
}

void o_xiaolongbros_projectile6::bounce_off_drops() {
    const Vec next = position() + velocity;
    const auto* other = touching<o_xiaolongbros_projectile6>(*this, next);
    if (!other) return;

    const Vec push = along(direction_to(other->position(), next), 2);
    // The push points away from the other drop, but its vertical part is limited: straight down, 2
    // becomes 0.5, and straight up, -2 becomes -1.
    throw_at({push.x, std::clamp(push.y, -1.0, 0.5)});
}

void drop_bouncy_rain(Pool pool) {
    const Vec start{1.0 * rng.whole(15, 128), 1.0 * rng.whole(-16, 10)};
    auto& drop = create_projectile_from_pool_heartrate<o_xiaolongbros_projectile6>(start, pool, 0.7);
    drop.velocity.y = rng.whole(-1, 0);
    drop.velocity.x = rng.whole(0, 1);
    // `fly` rebuilds the sideways speed from its size and this sign, so even a drop that draws 0
    // drifts off at 0.2.
    drop.vector_sign_x = rng.side();
}
