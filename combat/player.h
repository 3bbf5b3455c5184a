#pragma once

#include <array>

#include "combat/unit.h"

class o_ghost;
class o_king_sword_col;

enum : int {
    player_state_wait = 0,
    player_state_ready = 10,
    player_state_dash = 12,
    player_state_shot = 20,
    player_state_sword = 21,
    player_state_end = 100,
};

// Where a shot would meet things on its way up, if nothing stopped it.
struct ShotSweep {
    double half_width = 0;  // of its box, about the x it set off from
    double top = 0;         // the highest that the top of its box gets
    double left = 0;        // the x range that the player can fire it from
    double right = 0;
};

// The chosen character. Its health and power are in `battle`, where bullets and pickups change them.
class o_player : public Unit {
public:
    static constexpr int shield_num_max = 11;

    void create() override;
    void step() override;
    void draw() override;

    // Half a heart, with the sparkle.
    void heal();
    void sparkle();
    // A shield in the first free slot; with none free, mends the first worn one.
    void gain_shield();

    // Of a shot fired now, in a Break too. The ghost's shots are left out, and so is the weave of obsidian's.
    ShotSweep shot_sweep() const;

    Vec velocity;  // pixels a step
    double shield_circular_dir = 0;

private:
    Sprite get_state_data(int for_state) const override;

    bool has_control() const;
    bool can_shoot() const;
    void move();
    bool blocked(Vec offset) const;
    void steer();
    void dash(double offset, double blink_phase);
    void run_state();
    void pull_trigger();
    void shoot();
    void draw_blinking();

    double shot_cost_orig = 0;
    double reload_time = 0;
    double shot_effect_count = 0;  // to the muzzle flash, while above 0
    double planet_time = 0;        // degrees
    int sword_count = 1;           // the side of the last swing
    Ref<o_ghost> inst_ghost;
    Ref<o_king_sword_col> inst_sword_col;
    std::array<Ref<o_shield>, shield_num_max> shield_slots;
};

// The battle room has exactly one.
inline o_player& player() {
    return *first<o_player>();
}

// The box around the player that catches gems, friends and hearts.
class o_dropgetter : public Instance {
public:
    void create() override;
    void end_step() override;
};
