/*
 * Plays a shell game between bouts of dice. Each round sets out chests and a barrier, throws gems
 * into one chest, shuffles them all, and then stands in the pick state, which has no timer, until
 * decide_game is called. That ends the round: reveal clears the table, and a windup, a dice attack
 * and a rest lead back to a new one. summoned_list and target_summoned carry the round from step
 * to step, and decided closes it to further picks. Health sets the number of chests as they are
 * set out, and the swaps as the shuffle begins.
 */
#include "bosses/chest/chest.h"

#include "art/bosses/chest.h"
#include "art/combat.h"
#include "audio/sounds.h"
#include "bosses/chest/shell_chest.h"
#include "bosses/common/bounce.h"
#include "bosses/common/health.h"
#include "bosses/common/hover.h"
#include "combat/pools.h"
#include "combat/shield.h"
#include "core/achievements.h"
#include "core/battle_state.h"
#include "core/easing.h"
#include "core/rooms.h"
#include "engine/random.h"

namespace {

// The gem thrown into a chest.
class o_chest_projectile0 : public o_projectile {
public:
    void create() override {
        o_projectile::create();
        wear(s_chest_projectile0);
        spin_every(12);
        time = 0;
    }

    void step() override {
        constexpr double duration = 30;

        o_projectile::step();
        // The place is worked out anew from orig each step, replacing any move of the base.
        // ease_in_back dips below 0 before it rises to 1, so the gem first draws back from the
        // chest.
        move_to(orig + change * ease_in_back(time, 0, 1, duration));
        if (at_least(time, duration)) projectile_destroy();
        time += time_delta();
    }

    Vec change;

private:
    double time = 0;
};

// A die.
class o_chest_projectile1 : public BouncingBullet {
    void create() override {
        BouncingBullet::create();
        wear(s_chest_projectile1, s_chest_projectile1_friend);
        spin_every(9);
        frame = fx_rng.whole(0, last_frame());
        imgspeed = 0;
        roll_friend();
    }
    void step() override {
        BouncingBullet::step();
        fly_to_floor({.ay = 0.09, .ax = -0.07});
    }
};

class o_chest_shield1 : public o_shield {
    void create() override {
        o_shield::create();
        sprite = s_chest_shield1;
        hp = hp_prev = 100;
        damageable = roundable = follow = false;
        circular_length = 0;
    }
};

enum : Pool { pool_gems, pool_dice };

constexpr double middle = level_width / 2.0;

struct Table {
    int chests;
    double half_width;
};

struct ShufflePlan {
    int swaps;
    double frames;  // of each
};

Table table_for_health() {
    // Tested from the top down: at 0.6 of his health there are three chests, at 0.4 four.
    return health_at_least(0.75) ? Table{2, 14} : health_at_least(0.5) ? Table{3, 28} : Table{4, 40};
}

ShufflePlan plan_for_health() {
    return health_at_least(0.75) ? ShufflePlan{3, 36} : health_at_least(0.25) ? ShufflePlan{5, 26} : ShufflePlan{8, 25};
}

}  // namespace

void o_chest::create() {
    boss_init(600);
    create_pool(pool_gems, kind<o_chest_projectile0>, 20);
    create_pool(pool_dice, kind<o_chest_projectile1>);
    set_hover({.length = 15, .speed = 1, .drop = 6});
}

Sprite o_chest::get_state_data(int for_state) const {
    switch (for_state) {
        case chest_boss_state_fill:
        case chest_boss_state_close:
        case chest_boss_state_dice: return s_chest_open;
        case boss_state_defeated: return s_chest_defeated;
        default: return s_chest;
    }
}

void o_chest::step() {
    Boss::step();
    // Goes by the states' numbers, so a new state must be numbered on the proper side of
    // chest_boss_state_windup.
    if (state < chest_boss_state_windup) {
        place_on_hover(*this);
    } else {
        hover();
    }

    switch (state) {
        case boss_state_hidden: appear(); break;
        case boss_state_intro:
            if (after(60, boss_state_chooser)) comment(Emoji::winkingsmile);
            break;
        case boss_state_chooser: state = chest_boss_state_set_out; break;

        case chest_boss_state_set_out:
            if (is_state_switched) {
                set_out_chests();
                raise_barrier();
            }
            after(60, chest_boss_state_wait);
            break;
        case chest_boss_state_wait: after(60, chest_boss_state_fill); break;
        case chest_boss_state_fill: fill_gem_box(); break;
        case chest_boss_state_close:
            if (after(60, chest_boss_state_shuffle)) plan_shuffle();
            break;
        case chest_boss_state_shuffle: shuffle(); break;
        case chest_boss_state_settle:
            if (after(60, chest_boss_state_pick)) {
                // The barrier can't be damaged, so it stands until it is removed here, as the pick
                // opens.
                destroy_all_shield();
                comment(Emoji::tongue);
            }
            break;
        case chest_boss_state_pick: break;
        case chest_boss_state_reveal:
            if (is_state_switched) reveal();
            after(60, chest_boss_state_windup);
            break;

        case chest_boss_state_windup:
            if (after(40, chest_boss_state_dice)) comment(Emoji::squinting);
            break;
        case chest_boss_state_dice: throw_dice(); break;
        case chest_boss_state_rest: after(120, boss_state_chooser); break;
        case boss_state_defeated: smoulder(DefeatSmoke::silent, Emoji::dizzy); break;
    }
}

void o_chest::set_out_chests() {
    const Table table = table_for_health();
    decided = false;
    for (int i = 0; i < table.chests; ++i) {
        // Spreads the chests evenly from -half_width to half_width: three with 28 stand at -28, 0
        // and 28. It divides by one less than their number, so a table needs at least two.
        const double offset = table.half_width * (2.0 * i / (table.chests - 1) - 1);
        auto& chest = summon(kind<o_chest_summoned1>, {middle + offset / 4, y}, {middle + offset, y + 50});
        chest.parent = *this;
        summoned_list.emplace_back(chest);
    }
}

void o_chest::raise_barrier() {
    // Nine pieces 13 apart reach 52 to either side, past the widest table's 40.
    for (int piece = -4; piece <= 4; ++piece) create_shield_static(kind<o_chest_shield1>, {middle + 13 * piece, 130});
}

void o_chest::fill_gem_box() {
    if (is_state_switched) {
        target_summoned = rng.pick(summoned_list);
        target_summoned->gem_box = true;
        target_summoned->play(s_chest_summoned_open);
        sound_time = {};
    }
    if (shot_count.due()) {
        shot_count.left = rng.whole(3, 5);
        auto& gem = create_projectile_from_pool<o_chest_projectile0>(position(), pool_gems);
        // The gem starts at his position, so this lands it within 6 of the chest on each axis.
        gem.change = target_summoned->position() - position() + Vec{1.0 * rng.whole(-6, 6), 1.0 * rng.whole(-6, 6)};
    }
    if (sound_time.every(4)) mixer().set_gain(play_sound(sd_gem_3_big, 50, 1, 1.05), 0.5, 0);
    after(120, chest_boss_state_close);
}

void o_chest::plan_shuffle() {
    target_summoned->play(s_chest_summoned);
    const ShufflePlan plan = plan_for_health();
    swaps_left = plan.swaps;
    shuffle_time_duration = plan.frames;
}

void o_chest::shuffle() {
    // One longer than a slide, so both chests have arrived before their x is read for the next
    // swap.
    if (!shuffle_time.every(shuffle_time_duration + 1)) return;

    // Shuffling the list and taking its first two gives two different chests. The gems aren't lost
    // track of, as target_summoned and gem_box don't depend on the order.
    rng.shuffle(summoned_list);
    o_chest_summoned1& one = *summoned_list[0];
    o_chest_summoned1& other = *summoned_list[1];
    one.slide_to(other.x, shuffle_time_duration);
    // Reads one.x after one has been sent off, so slide_to may begin a slide but not move the
    // chest at once.
    other.slide_to(one.x, shuffle_time_duration);
    play_sound(sd_chest_shuffle, 50);
    // The last slide is still under way here; the 60 of the next state outlast the longest, 36.
    if (--swaps_left == 0) state = chest_boss_state_settle;
}

bool o_chest::decide_game(bool gem_box) {
    // The first pick counts, and later calls get false. decided stays set while reveal destroys
    // the chests, until the next table is set out.
    if (decided) return false;
    decided = true;
    destroyed_gembox = gem_box;
    state = chest_boss_state_reveal;
    return true;
}

void o_chest::reveal() {
    for (const Ref<o_chest_summoned1> chest : summoned_list) {
        emit(part_sys_effects, part_explosion_smoke_s, scatter(chest->position(), {4, 4}));
        chest->destroy();
    }
    summoned_list.clear();
    comment(destroyed_gembox ? Emoji::unamused : Emoji::winking);
}

void o_chest::throw_dice() {
    constexpr int fan_size = 8;

    if (is_state_switched) sound_time = {};
    if (shot_count.every(30)) {
        for (int i = 0; i < fan_size; ++i) {
            // Eight directions from 40 to 140, about 14.3 apart; the random speeds below make the
            // fan ragged.
            const double direction = 40 + i * 100.0 / (fan_size - 1);
            auto& die = create_projectile_from_pool<BouncingBullet>(position() + along(direction, 16), pool_dice);
            die.throw_at(along(direction, rng.whole(1, 4)));
            if (!die.is_heart() && rng.one_in(3)) die.make_friend(s_drop);
        }
    }
    if (sound_time.every(20)) play_sound(sd_boss_shot_1, 50, 1, 1.1);
    after(240, chest_boss_state_rest);
}

// Only for a fight in which no empty chest was opened.
void o_chest::post_results_achievements() const {
    if (empty_chests_opened == 0) post_achievement(ACV_CHEST);
}
