#pragma once

#include "combat/projectile.h"

// A spinning star.
class o_devil_projectile1 : public o_projectile {
public:
    void create() override;
};

// A fork that hangs still while it turns to the player, and then flies.
class o_devil_projectile2 : public o_projectile {
public:
    void create() override;
    void step() override;

protected:
    double sarch_time = 0;  // frames of aiming left
};

// A barb of the heart formation: slower to aim, faster to fly.
class o_devil_projectile4 : public o_devil_projectile2 {
public:
    void create() override;
};

// A bullet that rebounds short of the side walls, or low in the field ends there.
class Rebounding : public o_projectile {
public:
    void create() override;
    void step() override;

    // Down to the left (-1) or to the right (1).
    void launch(int side, double slope);

protected:
    // Whether it had to turn back.
    bool keep_between(double left, double right);
    virtual void keep_in_band() {}
};

// A bolt that zig-zags below the point it was fired from.
class o_devil_projectile3 : public Rebounding {
public:
    void create() override;

private:
    void keep_in_band() override;
};

// A flame that crosses the whole field.
class o_devil_projectile5 : public Rebounding {
public:
    void create() override;
};
