/*
 * Runs the rain fight. Once the boss has appeared and raised its clouds, it waits in the chooser
 * and picks one of two branches: a drizzle that leads into rows of rain with a lane, or a spell of
 * big drops. Both come back to the chooser. The timed attacks share shot_count, and lane carries
 * the gap from one row to the next. A big drop bursts in mid-air into droplets from a pool of
 * their own.
 */
#include "bosses/umbrella/umbrella.h"

#include "art/bosses/common.h"
#include "art/bosses/umbrella.h"
#include "bosses/common/droplet.h"
#include "combat/pools.h"
#include "core/achievements.h"
#include "core/rooms.h"
#include "engine/random.h"

namespace {

enum : Pool { pool_drizzle = 1, pool_rows, pool_big_drops, pool_droplets };

// Seven drops have six spaces between them, hence the division by 6: the first falls at 16 and the
// last at level_width - 16.
constexpr RainRows rows{
    .rain_num = 7, .left = 16, .spacing = (level_width - 32) / 6.0, .period = 30, .friend_chance = 2, .obj = pool_rows};

class o_umbrella_projectile4 : public Droplet {
    void create() override {
        Droplet::create();
        wear(s_umbrella_projectile4, s_umbrella_projectile1_friend);
        roll_friend();
    }

    // Gravity adds 0.05 a frame to fy up to a top speed of 1. A droplet rising at -1 turns after
    // about 20 frames and reaches full speed after 40.
    void step() override {
        drift();
        fy = std::min(fy + 0.05 * time_delta(), 1.0);
        y += fy * time_delta();
        // The picture is flipped while it rises. Hearts stay upright.
        yscale = below(fy, 0) && !is_heart() ? -1 : 1;
        trail.update(position());
    }
};

// The big drop.
class o_umbrella_projectile3 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_umbrella_projectile3, s_umbrella_projectile_3_friend);
        damage_rate = 4;
        trail = {15};
        roll_friend();
        // Drawn for each drop, so the burst comes at a different height each time.
        breakpoint = rng.whole(90, 135);
    }

    void step() override {
        o_projectile::step();
        if (below(y, breakpoint)) return;

        // The three directions are fanned 30 degrees to either side of 90.
        for (double direction : {60, 90, 120}) {
            auto& droplet = create_projectile_from_pool<o_umbrella_projectile4>(position(), pool_droplets);
            droplet.toss(direction, 20, 2);
            // A friendly drop passes its friendliness on to all three. Droplets of a hostile one
            // keep what their own roll gave them.
            if (is_friend()) droplet.befriend();
        }
        // Comes last, since the loop still reads this drop's position and friendliness.
        projectile_destroy();
    }

    double breakpoint = 0;  // the y at which it bursts
};

void drop_big_drop() {
    const double x = rng.whole(16, level_width - 16);
    create_projectile_from_pool_heartrate({x, rain_start_y}, pool_big_drops, no_hearts).unit_vector = straight_down;
}

}  // namespace

void o_umbrella::create() {
    boss_init(150);
    create_pool(pool_drizzle, kind<o_umbrella_projectile1>);
    create_pool(pool_rows, kind<o_umbrella_projectile2>);
    create_pool(pool_big_drops, kind<o_umbrella_projectile3>, 20);
    create_pool(pool_droplets, kind<o_umbrella_projectile4>);
    set_hover({.drop = 16});
}

Sprite o_umbrella::get_state_data(int for_state) const {
    return for_state == boss_state_defeated ? s_umbrella_defeated : s_umbrella;
}

void o_umbrella::step() {
    Boss::step();
    hover();

    switch (state) {
        case boss_state_hidden:
            // The clouds wait until appear() reports that the entrance is done.
            if (appear()) raise_shields();
            break;
        case boss_state_intro:
            if (after(60, boss_state_chooser)) comment(Emoji::smile);
            break;
        case boss_state_chooser:
            if (elapsed(120)) state = rng.pick({umbrella_state_drizzle, umbrella_state_big_drops});
            break;
        case umbrella_state_drizzle:
            drizzle(shot_count, pool_drizzle);
            // The lane is set up on the step that leaves the drizzle, before the first pour()
            // needs it.
            if (after(60, umbrella_state_rows)) lane.start(rows, shot_count);
            break;
        case umbrella_state_rows:
            comment_on_entry(Emoji::squinting);
            lane.pour(rows, shot_count);
            after(300, boss_state_chooser);
            break;
        case umbrella_state_big_drops:
            // A drop every 40 frames for 480 frames makes about a dozen.
            if (shot_count.every(40)) drop_big_drop();
            after(480, boss_state_chooser);
            break;
        case boss_state_defeated: smoulder(DefeatSmoke::silent, Emoji::squinting); break;
    }
}

// Only for a fight in which all four clouds still stand.
void o_umbrella::post_results_achievements() const {
    // Four is the full number from raise_shields(); change the two together.
    if (shield_num >= 4) post_achievement(ACV_UMBRELLA);
}

void o_umbrella::raise_shields() {
    // Two pairs on opposite sides, 12 degrees apart within a pair: 0 and 12, 180 and 192.
    for (double dir : {0, 180}) create_shield(kind<o_umbrella_shield1>, position(), dir, 2, 12);
}
