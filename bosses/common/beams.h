#pragma once

#include <vector>

#include "combat/damage_area.h"
#include "core/easing.h"

// Grows from its owner until it meets a wall or a summon, and hurts only while it rests on one.
class Beam : public o_damagearea {
public:
    explicit Beam(Instance& owner) : parent(owner) { hittable_time = 0; }

    // Unlike other areas it has no life to run out.
    void begin_step() override {}

    Vec end_point() const { return position() + along(angle, length); }

    bool active = false;
    double angle = 0;
    double length = 0;
    double laser_count = 0;      // frames since it was started
    double laser_duration = 90;  // it goes out when the count exceeds this

protected:
    // One step of a running beam. False if this was its last.
    bool shine(Vec origin, double sparkle_spread = 0);

    Ref<Instance> parent;
    double length_speed = 8;  // pixels a frame

private:
    void sparkle(double spread);

    double length_max = 0;
    Countdown part_count;
};

struct Sweep {
    double start_angle = 0;
    double angle_change = 0;
    double frames = -1;         // of the turn; below 0 the beam keeps its angle
    double laser_duration = 0;  // of the beam
    Easing easing = ease_out_quint;
};

// Where an owner's beams start.
constexpr Vec beam_anchor{0, 16};

// The sweeping beam.
class o_medusa_damagearea1 : public Beam {
public:
    using Beam::Beam;

    void create() override;
    void alarm(int) override { active = true; }
    void step() override;
    void draw() override;

    // A beam that is already running keeps its reach, and so goes on hurting.
    void start(const Sweep& next);
    void start_next_frame(const Sweep& next);

private:
    void arm(const Sweep& next);

    Sweep sweep;
};

// The fast beam.
class o_medusa_damagearea2 : public o_medusa_damagearea1 {
public:
    explicit o_medusa_damagearea2(Instance& owner) : o_medusa_damagearea1(owner) { length_speed = 30; }
};

// A boss makes its beams once, in its `create`.
template <class T = o_medusa_damagearea1>
T& make_beam(Instance& owner) {
    return spawn<T>(owner.position(), owner.depth - 90, owner);
}

// Blinking guide lines that show where beams will lie.
class o_medusa_lasersignal : public Instance {
public:
    void draw() override;

    // Lines spread evenly all around from `laser_angle`, each as far as a wall.
    void show(Vec origin, double laser_angle, int laser_num, double frames);

private:
    std::vector<Vec> ends;
    double draw_time = 0;
    double blink_count = 0;  // carries over from one showing to the next
};

o_medusa_lasersignal& make_guide_lines();
