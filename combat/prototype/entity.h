#pragma once

#include "combat/arena.h"
#include "combat/state.h"

// This folder holds the objects of an earlier design: an aiming game with gravity, recoil and breakable blocks. They
// work when placed in a room, but no room places them.

constexpr Color skin_color{241, 209, 167};

// Velocities are in pixels a frame.
struct Body {
    Vec velocity;
    double grav = 0.08;
    double resist_x = 0.8;  // factors for each whole frame
    double resist_y = 0.9;
    double attenuation_count = 0;  // scaled frames towards the next damping

    // Applies the damping if it is due, and says how many times.
    int attenuate();
    // Stops each axis that is slower than this.
    void settle(double least_speed);
};

struct EntityRecord : Body {
    double anim_speed = 1;
    bool invalid_grav = false;
    bool invalid_grav_default = false;  // restored after a hit-stop
    bool collision_active = true;
    bool colx = false;  // this step's move met a wall
    bool coly = false;
    bool break_block = false;  // a blocked move damages blocks,
    int after_recoil = 0;      // for this many more steps
    double hp = 1;
};

// Something that falls, is slowed by the air and is stopped by walls.
class o_entity : public Instance, public StateRecord, public EntityRecord {
public:
    void create() override { entity_init(); }
    void begin_step() override { animation_update(); }

protected:
    void entity_init();
    // Frees it of gravity and walls.
    void float_freely();
    // One step of motion.
    void entity_update();

    void animation_init() { anim_speed = 1; }
    // True once the animation has passed its last picture.
    bool animation_update();
};

// Motion that ignores walls, and whose gravity comes only with the damping.
class Debris : public Instance, public Body {
protected:
    void dynamicobj_init() { static_cast<Body&>(*this) = {.velocity = {}, .resist_y = 1}; }
    void dynamicobj_update();
};

// A wall that breaks.
class o_block : public o_wall {
public:
    o_block() : o_wall({-8, -8, 8, 8}) {}

    void create() override;
    void end_step() override;

    double hp = 1;
};

// A motion test: pushed for ten frames, it shows how far it has come.
class object23 : public o_entity {
public:
    void create() override;
    void step() override;
    void draw_end() override;

private:
    double start_x = 0;
};

// A test of a free body, which keeps its velocity unless that is next to nothing.
class o_dynamic : public Instance, public Body {
public:
    void create() override;
    void begin_step() override { settle(0.01); }
    void step() override { move_by(velocity * time_delta()); }
};

// Returns `count` less this frame's step, and destroys the instance once nothing is left.
double destroy_count(Instance& instance, double count);

// How many particles a trail emits this frame.
int particle_number();

// The distance between two bounding boxes, edge to edge.
double gap_between(const Instance& a, const Instance& b);
