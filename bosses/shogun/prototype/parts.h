#pragma once

#include "bosses/shogun/armoury.h"

// The weapons of the two early shogun bodies, which no level uses.

enum : int {
    part_state_idle = 9,
    part_state_start = 10,
    gun_state_swing = 20,
    gun_state_bursts = 30,
    katana_state_slash = 20,
    katana_state_rest = 21,
};

// An angle that goes to and fro between -40 and 40 degrees.
struct Swing {
    int dir = 1;
    double angle = 0;

    void advance(double speed);
};

// Fires from 16 px below a body or a part.
void fire_from(const Instance& unit, RingPattern ring, BulletHellData& timer);

// The gun and the katana fire from being started until their body sets them idle.
class o_shogun_gun : public WeaponPart {
    void create() override;
    void step() override;

    void start();
    void fire_swing();
    void fire_bursts(double& aim, BulletHellData& timer);

    int pre_rand = -1;
    Swing swing;
    double shot_rotation = 0;
    double shot_rotation2 = 0;
};

class o_shogun_katana : public WeaponPart {
    void create() override;
    void step() override;

    void begin_slash(int dir);
    void slash();

    int shot_rotation_dir = 1;
};

// An arm only waits to be destroyed.
class ShogunArm : public WeaponPart {
protected:
    void arm_init(Sprite look);
};

class o_shogun_arm_downright : public ShogunArm {
    void create() override;
};

class o_shogun_arm_downleft : public ShogunArm {
    void create() override;
};

class o_shogun_arm_upright : public ShogunArm {
    void create() override;
};

class o_shogun_arm_upleft : public ShogunArm {
    void create() override;
};
