#pragma once

#include "bosses/common/boss.h"
#include "bosses/common/choosers.h"
#include "bosses/common/rhythms.h"

// A stance is six states from its code on: three ever denser patterns, each followed by a pause.
enum : int {
    shogun_state_rearm = 11,
    shogun_state_spirals = 20,
    shogun_state_lattice = 30,
    shogun_state_scissors = 40,
    shogun_state_steps = 50,
    shogun_state_fans = 60,
    shogun_state_last_pause = 65,
};

Sprite shogun_look(int state);

// Shogun: stands still and keeps each of his five stances until its weapon breaks.
class o_shogun : public Boss {
public:
    void create() override;
    void step() override;
    void user_event_damaged() override { weapon_hp -= 10 * damaged_val; }
    void move_to_results(Vec at) override;

private:
    Sprite get_state_data(int for_state) const override { return shogun_look(for_state); }

    void choose_stance();
    void break_weapon();
    void hold_stance();
    void begin_pattern(int stance, int tier);

    // The tier is the pattern's place in its stance, 0 to 2.
    void fire_spirals(int tier);
    void fire_lattice(int tier);
    void fire_scissors(int tier);
    void fire_steps(int tier);
    void fire_fans(int tier);
    void fire(RingPattern ring, BulletHellData& timer, bool with_friends = false);

    ShuffledBag<5> list_order{
        {shogun_state_spirals, shogun_state_lattice, shogun_state_scissors, shogun_state_steps, shogun_state_fans}};
    int next_state = 0;    // 0 until the first stance is chosen
    double weapon_hp = 0;  // never shown

    double shot_rotation = 0;
    int shot_rotation_dir = 1;
    SteppingAim aim;
    int breaths = 0;  // the times that the fans have opened and closed
};
