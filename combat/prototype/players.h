#pragma once

#include "combat/prototype/entity.h"
#include "engine/input.h"
#include "engine/particles.h"

class o_projectile_returnable;

enum : int { aimer_state_ready = 0, aimer_state_charging = 10, aimer_state_shot_out = 20 };

// Set by the first shot of an `o_player1`, and never cleared.
inline bool is_projectile_shot = false;

// A player who aims freely with the mouse or the stick, charges in slow motion and is thrown back by the recoil.
class Aimer : public o_entity {
public:
    void create() override;
    void end_step() override;
    void on_destroy() override;

    int charge_level = 0;

protected:
    // The mouse's left button, or with a gamepad the select button.
    static Button aim_button();
    // Reads where the mouse or the stick points.
    void take_aim();
    // Turns `aiming_dir` that way for so many frames, and faces it.
    void turn(double frames);

    void slow_time();
    void restore_time();
    // Sets the level by the thresholds that the charge has passed, and shows it as fire at the hand.
    void update_charge_level(double first, double second);

    // After a shot: a moment without gravity, in which blocks break on contact.
    void start_recoil();
    void update_recoil();

    double charge_count = 0;

private:
    static constexpr double slow_time_scaler_default = 0.2;
    static constexpr double slow_time_scaler_max = 0.6;

    double slow_time_scaler = slow_time_scaler_default;
    double target_dir = 0;
    double invalid_grav_count = 0;
    Ref<ParticleSystem> fire_system;
};

// The later of the two, who throws a boomerang.
class o_player2 : public Aimer {
public:
    void create() override;
    void step() override;

private:
    void charge(double frames);
    void throw_boomerang();

    Ref<o_projectile_returnable> boomerang;
};

// The earlier one, who walks and has a single shot.
class o_player1 : public Aimer {
public:
    void step() override;

private:
    void charge();
    void shoot();

    bool cannot_aim = false;  // the power ran out, and the button is still down
};

// Something that belongs to an entity, and goes when that does.
class Attachment : public Instance {
public:
    explicit Attachment(o_entity& owner) : parent(owner) {}

    void end_step() final { parent ? follow() : destroy(); }

protected:
    virtual void follow() = 0;

    Ref<o_entity> parent;
};

class o_player_backarm : public Attachment {
public:
    using Attachment::Attachment;

    void create() override;

protected:
    void follow() override;
};

// It has a picture for each of its owner's states.
class o_player_frontarm : public o_player_backarm {
public:
    using o_player_backarm::o_player_backarm;

    void create() override;

private:
    void follow() override;
};

// An unseen probe where its owner will be next, which breaks the blocks there.
class o_player_block_col : public Attachment {
public:
    using Attachment::Attachment;

    void create() override { mask = &parent->sprite->mask; }
    void meetings() override;

private:
    void follow() override { move_to(parent->position() + parent->velocity * time_delta()); }
};
