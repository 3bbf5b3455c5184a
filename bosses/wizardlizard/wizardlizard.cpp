/*
 * Runs the wizardlizard fight as a state machine in which the chooser draws a row from one of two
 * attack tables, depending on the boss's health. The row gives the next state and perhaps a
 * remark, and the chooser also readies the shot countdown and the burst count that the attacks
 * share. Small and big attacks use the same methods, with Size serving both as the switch for
 * timing and as the scale of the spell. Each attack returns to the chooser by itself; the loops do
 * so after going back and forth between a casting and a pause state.
 */
#include "bosses/wizardlizard/wizardlizard.h"

#include "art/bosses/wizardlizard.h"
#include "bosses/common/choosers.h"
#include "bosses/wizardlizard/bullets.h"
#include "combat/pools.h"
#include "core/music.h"
#include "core/rooms.h"

namespace {

constexpr Vec beside_hat{40, -10};

struct Attack {
    int state = 0;
    std::optional<Emoji> comment;
};

constexpr std::array<Attack, 4> first_attacks{{
    {wizardlizard_state_pairs, {}},
    {wizardlizard_state_loops, Emoji::winking},
    {wizardlizard_state_throw, Emoji::smilingeyes},
    {boss_state_chooser, {}},  // draws again in the next frame, so the last attack may be repeated
}};

// The enlarging attack has two rows, which raises its share of the draws. A draw avoids the row
// used last, not the attack, so one of these rows can follow the other.
constexpr std::array<Attack, 5> second_attacks{{
    {wizardlizard_state_big_loops, Emoji::winking},
    {wizardlizard_state_big_pairs, Emoji::smilingeyes},
    {wizardlizard_state_enlarge, Emoji::zany},
    {wizardlizard_state_enlarge, Emoji::zany},
    {wizardlizard_state_big_throw, {}},
}};
// An index into second_attacks, pointing at the first enlarging row; it has to move along if the
// rows are reordered.
constexpr int second_opening = 2;

// Returns the live bullet, so that callers can change its speed, side or damage after its create()
// has set the defaults.
WizardSpell& cast(Vec at, Pool pool, double scale) {
    auto& spell = create_projectile_from_pool<WizardSpell>(at, pool);
    spell.set_scale(scale);
    return spell;
}

}  // namespace

void o_wizardlizard::create() {
    boss_init(200);
    create_wizardlizard_pools();
    set_hover({.drop = 20, .y_factor = 0.2});
}

Sprite o_wizardlizard::get_state_data(int for_state) const {
    switch (for_state) {
        case wizardlizard_state_loops:
        case wizardlizard_state_loops_pause:
        case wizardlizard_state_pairs:
        case wizardlizard_state_throw:
        case wizardlizard_state_big_loops:
        case wizardlizard_state_big_pairs:
        case wizardlizard_state_enlarge: return s_wizardlizard_cast;
        case boss_state_defeated: return s_wizardlizard_defeated;
        default: return s_wizardlizard;
    }
}

void o_wizardlizard::step() {
    Boss::step();
    hover();

    switch (state) {
        case boss_state_hidden: appear(); break;
        case boss_state_intro:
            if (after_game_start(boss_state_chooser)) comment(Emoji::tongue, beside_hat);
            break;
        case boss_state_chooser: choose_attack(); break;
        case wizardlizard_state_loops: cast_loops(small, wizardlizard_state_loops_pause); break;
        case wizardlizard_state_loops_pause: after(40, wizardlizard_state_loops); break;
        case wizardlizard_state_big_loops: cast_loops(big, wizardlizard_state_big_loops_pause); break;
        case wizardlizard_state_big_loops_pause: after(40, wizardlizard_state_big_loops); break;
        case wizardlizard_state_pairs: cast_pairs(small); break;
        case wizardlizard_state_big_pairs: cast_pairs(big); break;
        case wizardlizard_state_throw: throw_fireballs(small); break;
        case wizardlizard_state_big_throw: throw_fireballs(big); break;
        case wizardlizard_state_enlarge: cast_enlarging_spell(); break;
        case boss_state_defeated: smoulder(DefeatSmoke::silent, Emoji::thinking); break;
    }
}

void o_wizardlizard::choose_attack() {
    if (!elapsed(60)) return;

    Attack attack;
    // Health is looked at only here, so an attack under way when it falls to half is finished
    // first.
    if (!battle.boss_hp_at_most(0.5)) {
        attack = first_attacks[pick_other(first_attacks.size(), pre_chosen)];
    } else if (half) {
        attack = second_attacks[pick_other(second_attacks.size(), pre_chosen)];
    } else {
        // The first draw at half health is fixed. Storing the row in pre_chosen replaces the index
        // left over from the first table and keeps the next draw from repeating that row.
        half = true;
        pre_chosen = second_opening;
        attack = second_attacks[second_opening];
    }

    state = attack.state;
    if (attack.comment) comment(*attack.comment, beside_hat);
    // The enlarging spell is held back for 60, while the other attacks may fire at once.
    shot_count.left = state == wizardlizard_state_enlarge ? 60 : 0;
    bursts_done = 0;
}

void o_wizardlizard::cast_loops(Size size, int pause) {
    constexpr int bursts = 6;
    constexpr double margin = 46;

    if (is_state_switched) {
        // The margin leaves room for the spread below: 46 - 30 keeps the starting point at least
        // 16 from either side. As the pause state comes between bursts, each burst gets a new
        // column.
        burst_x = rng.whole(margin, level_width - margin);
        shot_count = {};
    }
    if (shot_count.due()) {
        WizardSpell& loop = cast({burst_x + rng.whole(-30, 30), y - 6}, wizardlizard_pool_loops, size);
        if (size == big) loop.move_speed = 1.25;
        // The gap is drawn anew for each bullet, so the countdown is set by hand here instead of
        // with every().
        shot_count.left = size == big ? rng.whole(5, 8) : rng.whole(3, 5);
        sound_play_enemy_shot();
    }
    // after() has already moved to the pause when the count is raised. Bursts one to five leave it
    // at that; the sixth overwrites the pause with the chooser.
    if (after(16, pause) && ++bursts_done == bursts) state = boss_state_chooser;
}

void o_wizardlizard::cast_pairs(Size size) {
    if (shot_count.every(size == big ? 60 : 22)) {
        const Pool pool = size == big ? wizardlizard_pool_big_pairs : wizardlizard_pool_pairs;
        // One roll serves the pair, so when it succeeds both fireballs change sides together.
        const bool friendly = group_roll(50);
        for (int side : {-1, 1}) {
            // The offset grows with the scale: 8 to either side for small fireballs, 16 for big
            // ones.
            WizardSpell& fireball = cast({x + 8 * side * size, y + 6}, pool, size);
            if (friendly) fireball.make_friend();
        }
        sound_play_enemy_shot();
    }
    after(size == big ? 190 : 160, boss_state_chooser);
}

void o_wizardlizard::throw_fireballs(Size size) {
    // Drawn once per attack, so that the whole volley goes out to the same side.
    if (is_state_switched) throw_side = rng.side();
    if (shot_count.every(size == big ? 18 : 8)) {
        WizardSpell& fireball = cast({x, y + 12}, wizardlizard_pool_thrown, size);
        fireball.velocity.x = 0.8 * throw_side;
        // Both sizes come from the same pool, so the heavier damage has to be set on the bullet
        // here.
        if (size == big) fireball.damage_rate = 2;
        sound_play_enemy_shot();
    }
    after(size == big ? 100 : 40, boss_state_chooser);
}

void o_wizardlizard::cast_enlarging_spell() {
    // The countdown outlasts the attack, so there is only one.
    if (shot_count.every(500)) {
        cast({x, y + 12}, wizardlizard_pool_enlarging, big);
        sound_play_enemy_shot();
    }
    after(240, boss_state_chooser);
}
