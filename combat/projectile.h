#pragma once

#include <optional>

#include "combat/effects.h"
#include "core/achievements.h"
#include "engine/instance.h"

class o_damagearea;
class o_wall;

// What a bullet is to the player.
enum FriendlyType {
    friendly_type_hostile,
    friendly_type_friend,  // turns into gems when caught
    friendly_type_player_shot,
    friendly_type_heart,
    friendly_type_shield_pickup,
};

// What the player's shot does on meeting a hostile bullet.
enum Returnable { returnable_capture, returnable_pass, returnable_block, returnable_detonate };

constexpr Vec straight_down{0, 1};

// The number of one of the 16 pools.
using Pool = int;
constexpr Pool no_pool = -1;

struct FiredRecord {
    Vec unit_vector;
    Vec orig;               // where it was fired
    double move_speed = 1;  // pixels a frame
    FriendlyType friendly_type = friendly_type_hostile;
    bool angle_to_dir = false;  // a ring pattern turns it to its direction
    double heart_rate = 1;      // 0: always a heart while the player is hurt; below 0: never
    Pool pool_id = no_pool;
};

// Whatever a pool can hold and a pattern can fire: a projectile, or the carrier of a cluster.
class Fired : public Instance, public FiredRecord {
public:
    // Resets the record. A pooled object's own fields keep their last use's values unless its `create` sets them.
    void create() override { static_cast<FiredRecord&>(*this) = {}; }

    // Takes it out of play: back to its pool, or destroyed if it has none. Harmless when repeated.
    void projectile_destroy();

    virtual void create_heart() { friendly_type = friendly_type_heart; }
    virtual void turn_to(double direction) { facing = wrap(direction, 360); }
    // Sends it towards a point, or along an angle.
    void aim_at(Vec target) { aim(direction_to(position(), target)); }
    void aim(double direction) { unit_vector = along(direction); }

    bool is_hostile() const { return friendly_type == friendly_type_hostile; }
    bool is_friend() const { return friendly_type == friendly_type_friend; }
    bool is_heart() const { return friendly_type == friendly_type_heart; }

    Sprite orig_spr = nullptr;
    Sprite friend_spr = nullptr;

protected:
    // Runs just before it is parked, whatever took it out of play.
    virtual void user_event_returned_to_pool() {}

    void move_straight() { move_by(unit_vector * move_speed * time_delta()); }

private:
    bool leaving = false;
};

struct ProjectileRecord {
    bool active_state = true;  // false: inert and unseen
    bool from_player = false;
    Returnable returnable = returnable_capture;
    double damage = 1;
    double damage_rate = 1;    // its weight in a capture
    double death_damage = -1;  // dealt to the boss when set off; -1: the shot's damage
    int num = 1;               // how many captures it counts as
    double gem_num_rate = 1;
    Kind<o_damagearea> obj_create_when_retured;  // left where the shot that captured it strikes

    bool destroy_when_hit_player = true;
    bool scaleup = false;                        // enlarges whom it hits
    std::optional<Achievement> enlarging_earns;  // posted when, as a shot, it enlarges a boss or summon
    std::optional<Achievement> heart_earns;      // posted when the player picks it up as a heart
    bool collided_player = false;                // it has hurt the player
    bool returned = false;                       // a shot has captured it

    bool spinnable = false;
    double spin_speed = 9;  // frames to a quarter turn
    double spin_count = 0;
    double imgspeed = 1;
    bool draw_outline = true;
    SmokeTrail trail;
};

// The parent of every enemy bullet and of the player's shots.
class o_projectile : public Fired, public ProjectileRecord {
public:
    void create() override;
    void begin_step() override;
    // Moves straight on, spins and trails smoke.
    void step() override;
    void meetings() override;
    void end_step() override;
    void draw() override;

    void create_heart() override;
    // Whatever it was before, a heart included.
    void make_friend(Sprite look = nullptr);
    // Only a hostile bullet: a heart stays a heart.
    void befriend(Sprite look = nullptr) {
        if (is_hostile()) make_friend(look);
    }

    // Runs just before a capture takes it out of play.
    virtual void on_captured(o_projectile& /*shot*/) {}
    // Runs in each frame in which the king's swing touches it.
    virtual void on_sword(Vec sword);

protected:
    // For `create`: its own look, and the one it takes as a friend.
    void wear(Sprite look, Sprite friend_look = nullptr);
    // For `create`: turns friend by `random_friend(rate)`.
    void roll_friend(double rate = 1);
    void spin_every(double frames) { spinnable = true, spin_speed = frames; }
    void spin();

    virtual void meet_wall(o_wall&) { projectile_destroy(); }
    virtual void meet_player();
    virtual void meet_pickup_box();

private:
    void splash_on(Vec target);
    void cash_in();
};

// Whether the next bullet or group should be a friend: likelier the emptier the power gauge is and the lower the rate.
bool random_friend(double rate);
