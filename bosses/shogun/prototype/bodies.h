#pragma once

#include "bosses/common/boss.h"
#include "bosses/common/choosers.h"
#include "bosses/common/rhythms.h"
#include "bosses/shogun/prototype/parts.h"

// Two early bodies of the shogun, put together from weapons that have health of their own. No level uses them.

enum : int {
    body_state_crossing = 20,
    body_state_spirals = 21,
    body_state_lattice = 22,
    body_state_scissors = 23,
    body_state_steps = 24,
    body_state_fans = 25,
    body_state_sweep = 26,

    shogun1_state_draw = 50,
    shogun1_state_wait = 51,
    shogun1_state_turns = 60,
    shogun1_state_idle = 70,

    shogun2_state_maimed = 50,
    shogun2_state_idle = 60,
};

// What both share: the opening, seven attacks and the defeat.
class ShogunBody : public Boss {
public:
    static constexpr int attack_count = 7;

    void create() override;
    void step() override;

protected:
    virtual void create_parts() = 0;
    virtual int pick_attack() = 0;

    // Side is 1 for the right and -1 for the left.
    WeaponPart& attach(Kind<WeaponPart> part, int side);

private:
    Sprite get_state_data(int for_state) const override;

    void begin_attack();
    void fire(const RingPattern& ring, double length);
    void fire(const RingPattern& ring, const RingPattern& second, double length);
    void fire_crossing();
    void fire_scissors();
    void fire_steps();
    void fire_fans();
    void fire_sweep();

    double shot_rotation = 0;
    int shot_rotation_dir = 1;
    Swing swing;
    SteppingAim aim;
};

// With a gun and a katana, which take over the fight at 70% of his health.
class o_shogun1 : public ShogunBody {
public:
    void create() override;
    void step() override;

    Ref<WeaponPart> inst_gun;
    Ref<WeaponPart> inst_katana;

private:
    void create_parts() override;
    int pick_attack() override { return pick_other(attack_count, pre_chosen); }

    void bob();
    void draw_part();
    void take_turns();
    void rest_parts();
    void give_up();

    double shot_time = 0;
    int shot_turn = 1;  // 1: the gun's; -1: the katana's
};

// With four arms. He stops fighting once two are lost.
class o_shogun2 : public ShogunBody {
public:
    void step() override;

    static int arm_num() { return count_of<ShogunArm>(); }

private:
    void create_parts() override;
    int pick_attack() override { return list_order.next(); }

    ShuffledBag<attack_count> list_order{{0, 1, 2, 3, 4, 5, 6}};
};
