#pragma once

#include "combat/comment.h"
#include "combat/patterns.h"
#include "combat/unit.h"

enum : int {
    boss_state_hidden = 0,
    boss_state_intro = 1,
    boss_state_chooser = 10,
    boss_state_defeated = 100,
};

// The parent of every boss and summon. A shot strikes one while its alpha is above 0.
class o_boss_parent : public Unit {
public:
    // The state clock, the state's look, and defeat once the boss's health is spent.
    void step() override;
    void draw() override;

    // Runs after a shot has struck this unit for `damaged_val`.
    virtual void user_event_damaged() {}
    // Puts the beaten boss in its frame on the results panel.
    virtual void move_to_results(Vec at);
    // Posts what the won fight earned at the results, where a service counts: what the boss kept track of is its own.
    virtual void post_results_achievements() const {}
    // Whether its fall has the longer hit-stop: so it is for summons, but not for variants derived from one.
    virtual bool is_plain_summon() const { return false; }

    void comment(Emoji emoji, Vec offset = {}, CommentDir dir = comment_dir_below) {
        make_comment(*this, emoji, offset, dir);
    }

    double hp = 1;  // a boss's only starts the hit flash: `battle.boss_hp` is what counts
    double damaged_val = 0;
    bool result = false;  // it stands on the results panel

    // The hover: centre, angle, radius, and degrees a frame.
    Vec orig;
    double circular_dir = 0;
    double circular_length = 20;
    double circular_dir_speed = 1.25;

protected:
    // First thing in a boss's `create`: takes over the boss's health and empties the pools.
    void boss_init(double health);
    void unit_init(double health);

    // Starts the hit flash if `hp` has changed; for a boss that draws itself without the parent.
    void notice_hit();

    // Every step of the defeated state: the shake on entry, and bursts of smoke.
    void boss_destroyed(bool with_sound = true);
    // One burst, wider and without shake or sound.
    void create_defeated_smoke() const;

    BulletHellData bullet_hell_array0;
    BulletHellData bullet_hell_array1;
    Countdown part_count;  // to the next burst of smoke
    double hp_prev = 1;
};

// The parent of a boss's minions, which fall by their own `hp`.
class o_summoned_parent : public o_boss_parent {
public:
    void create() override;
    void step() override;

    bool is_plain_summon() const override { return true; }
};

// Makes the level's boss where it stands, and goes.
class o_boss_spawner : public Instance {
public:
    explicit o_boss_spawner(Kind<o_boss_parent> level_boss) : boss(level_boss) {}

    void create() override;

private:
    Kind<o_boss_parent> boss;
};
