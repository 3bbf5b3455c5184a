/*
 * Runs the alchemist's fight as a state machine: he appears behind shields, then alternates
 * between a short pause and one of three flask attacks until he is defeated. The chooser state
 * picks the attack and prepares its timers, and the attack's own state throws flasks until its
 * time is up and hands back to the chooser. The flasks come from pools that create fills before
 * the first step.
 */
#include "bosses/alchemist/alchemist.h"

#include "art/bosses/alchemist.h"
#include "bosses/alchemist/flasks.h"
#include "bosses/common/choosers.h"
#include "bosses/common/run_down.h"
#include "combat/pools.h"
#include "combat/shield.h"
#include "core/music.h"

namespace {

class o_alchemist_shield1 : public o_shield {
    void create() override {
        o_shield::create();
        sprite = s_alchemist_shield1;
        // Set after the base class's create, so that these values are the ones that stay.
        hp = 10;
        circular_length = 34;
    }
};

constexpr std::array attacks{alchemist_state_bursting_flasks, alchemist_state_small_flasks, alchemist_state_bombs};
// An index into attacks, not a state code: 2 is the bombs, so the fight opens with them.
constexpr int opening_attack = 2;

double to_either_side(int least, int most) {
    const int reach = rng.whole(least, most);
    return reach * rng.side();
}

}  // namespace

void o_alchemist::create() {
    boss_init(11000);
    create_alchemist_pools();
    set_hover({.drop = 16});
}

Sprite o_alchemist::get_state_data(int for_state) const {
    return for_state == boss_state_defeated ? s_alchemist_defeated : s_alchemist;
}

void o_alchemist::step() {
    Boss::step();
    hover();

    switch (state) {
        case boss_state_hidden:
            // The shields are made once, on the step in which appear reports that he has arrived.
            if (appear()) create_shield(kind<o_alchemist_shield1>, position(), 0, 6);
            break;
        case boss_state_intro:
            if (after(60, boss_state_chooser)) comment(Emoji::thinking);
            break;
        case boss_state_chooser: choose_attack(); break;
        case alchemist_state_small_flasks:
            throw_small_flasks();
            after(300, boss_state_chooser);
            break;
        case alchemist_state_bursting_flasks:
            lob_every(60, alchemist_pool_bursting_flasks);
            after(350, boss_state_chooser);
            break;
        case alchemist_state_bombs:
            lob_every(140, alchemist_pool_bombs);
            after(650, boss_state_chooser);
            break;
        case boss_state_defeated: smoulder(DefeatSmoke::silent, Emoji::thinking); break;
    }
}

void o_alchemist::choose_attack() {
    if (!elapsed(80)) return;
    // A negative pre_chosen means that no attack has been made yet. Afterwards the last index is
    // passed on, so that another one is picked.
    pre_chosen = pre_chosen < 0 ? opening_attack : pick_other(attacks.size(), pre_chosen);
    state = attacks[pre_chosen];

    // The small flasks' timer is reset here and not by their own attack, which otherwise resumes its cycle.
    if (state == alchemist_state_bursting_flasks) bullet_hell_array0 = {};
    if (state == alchemist_state_bombs) {
        // Holds back the first bomb; the later ones follow at the period of 140 that lob_every
        // sets.
        shot_count = 90;
        comment(Emoji::thinking);
    }
}

void o_alchemist::throw_small_flasks() {
    // A new direction is drawn only between cycles, so the flasks of one handful fly to the same
    // side, each with its own small scatter.
    if (bullet_hell_array0.cycle_over()) change_x = to_either_side(0, 40);

    const RingPattern handful{.num_per_1un = rng.whole(1, 2),
                              .time_int = 60,
                              .num_1timing = rng.whole(3, 4),
                              .int_1timing = 1,
                              .obj = alchemist_pool_small_flasks};
    bullet_hell_generator_friendunit(position(), handful, bullet_hell_array0, {s_alchemist_projectile1_friend});
}

void o_alchemist::lob_every(double period, Pool pool) {
    if (!run_down(shot_count)) return;
    auto& flask = create_projectile_from_pool_heartrate<Flask>({x, y + 12}, pool, no_hearts);
    // Must follow the creation, because create_flask sets change_x to 0.
    flask.change_x = to_either_side(4, 30);
    shot_count = period;
    sound_play_enemy_shot(1);
}
