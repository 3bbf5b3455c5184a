#pragma once

#include "combat/damage_area.h"
#include "combat/shield.h"

// A shield of the boss that doesn't ride him, but sinks until it is broken or reaches its floor line.
class Block : public o_shield {
public:
    void create() override;
    void step() override;
    void on_destroy() override;

    double move_speed = 1;

protected:
    // What breaking it gives; reaching the floor line gives nothing.
    virtual void reward();

    double floor_line = 180;
    bool on_whole_pixels = true;
};

// The block that hurts to touch.
class o_blockman_breakable : public Block {
public:
    void create() override;
    void on_destroy() override;

private:
    Ref<o_damagearea> hazard;
};

class o_blockman_brock : public Block {
public:
    void create() override;
};

class o_blockman_gem : public Block {
public:
    void create() override;
    void meetings() override;

private:
    void reward() override;
};

class o_blockman_bomb : public Block {
public:
    void create() override;

private:
    void reward() override;
};

// Stops every shot unharmed. No wave has one.
class o_blockman_shield : public Block {
public:
    void create() override;

private:
    void reward() override {}
};
