#pragma once

#include "combat/state.h"
#include "engine/instance.h"

enum : int {
    tutorial_step_none = 0,
    tutorial_step_move = 1,
    tutorial_step_shoot = 2,
    tutorial_step_deflect = 3,
    tutorial_step_recharge = 4,
    tutorial_step_chain = 5,
    tutorial_step_break = 6,
    tutorial_step_break_damage = 7,
    tutorial_step_gap = 100,
    tutorial_step_skipped = 101,
};

// Points out the power gauge.
class hud_tutorial_power : public Instance {
public:
    void create() override;
    void draw() override;
};

// The first level's lessons. Its boss starts them by setting `state` to `tutorial_step_move`, and paces its attacks by
// reading it. They show and advance only while the fight runs.
class hud_tutorial : public Instance, public StateRecord {
public:
    void draw() override;

    int tutorial_count = 0;        // towards the lesson's target
    bool ok = false;               // the lesson is done, and its panel is about to leave
    Sprite friend_look = nullptr;  // of its boss's bullets, which the lesson on power shows

private:
    void begin_lesson();
    int progress_this_frame();
    bool passed() const;
    void succeed();
    void leave();

    int next_state = tutorial_step_none;
    double yoffset = 0;
    double yoffset_time = 0;
    double flash_time = 0;
    double post_ok_time = 0;
    double fadeout_time = 0;

    // The battle's counts as last seen.
    int pre_chain = 0;
    int pre_forcus = 0;
    int pre_combo = 0;
    bool left_ok = false;
    bool right_ok = false;
    Ref<hud_tutorial_power> inst_hud_power;
};
