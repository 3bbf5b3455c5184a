/*
 * Defines the bullets of the wizardlizard fight and their pools. WizardSpell::step() sets the
 * order for its subclasses: steer() changes the velocity or the position, the velocity is applied,
 * and then the base step runs. WizardSpell::create() zeroes the velocity, so a subclass sets its
 * own after calling it, and the boss may adjust it again once the bullet has come from the pool.
 * The plain fireballs derive from o_projectile directly and renew their fire trail in each step.
 */
#include "bosses/wizardlizard/bullets.h"

#include "art/bosses/common.h"
#include "art/bosses/wizardlizard.h"
#include "bosses/common/bounce.h"
#include "combat/player.h"
#include "combat/pools.h"

namespace {

void trail_fire(o_projectile& fireball) {
    // Run from step() rather than create(), so the trail changes colour when a fireball changes
    // sides in flight.
    fireball.trail.period = 3;
    fireball.trail.type = fireball.is_friend() ? &part_fire_ball_lime : &part_fire_ball;
}

// Loops about a centre that sinks.
class o_wizardlizard_projectile8 : public WizardSpell {
    void create() override {
        WizardSpell::create();
        wear(s_wizardlizard_projectile8, s_wizardlizard_projectile1_friend);
        roll_friend();
        sin_dir = 0;
    }
    void steer() override {
        // The centre is kept in orig and the bullet is placed 7 away from it, so the circle does
        // not drift. velocity stays zero for this spell, and the move in WizardSpell::step() adds
        // nothing.
        orig.y += move_speed * time_delta();
        move_to(orig + along(sin_dir, 7));
        sin_dir += 7 * time_delta();
    }

    double sin_dir = 0;
};

class o_wizardlizard_projectile1 : public WizardSpell {
protected:
    void create() override { cast(s_wizardlizard_projectile1); }
    void steer() override { home_in(0.04, last_steering_y); }

    void cast(Sprite look) {
        WizardSpell::create();
        wear(look, s_wizardlizard_projectile1_friend);
        // This has to follow WizardSpell::create(), which would otherwise wipe it.
        velocity = {0, 1.5};
        roll_friend();
    }

    static constexpr double last_steering_y = 132;
};

class o_wizardlizard_projectile3 : public o_wizardlizard_projectile1 {
    void create() override {
        cast(s_wizardlizard_projectile3);
        damage_rate = 2;
    }
    void steer() override { home_in(0.08, last_steering_y); }
};

// Thrown up and to one side, then drawn to the player.
class o_wizardlizard_projectile7 : public WizardSpell {
    void create() override {
        WizardSpell::create();
        wear(s_wizardlizard_projectile7, s_wizardlizard_projectile7_friend);
        // The sideways part is left at zero here; throw_fireballs() fills it in after the bullet
        // is created.
        velocity = {0, -1};
        roll_friend();
    }
    void steer() override {
        constexpr double top_speed = 1.8;

        const Vec pull = towards_player();
        // The axes are limited separately, and one that has reached top_speed is no longer
        // changed. With a pull.y of 1, the upward speed of 1 is used up within six frames: -1 + 6
        // * 0.18 = 0.08.
        if (below(std::abs(velocity.x), top_speed)) velocity.x += 0.09 * pull.x;
        if (below(std::abs(velocity.y), top_speed)) velocity.y += 0.18 * pull.y;
    }
};

// No attack casts these two.

class o_wizardlizard_projectile2 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_wizardlizard_projectile2, s_wizardlizard_projectile2_friend);
        velocity = {0, 0.1};
        roll_friend();
    }
    void step() override {
        drift_and_fall(*this, velocity, 0.01, 0.02);
        trail_fire(*this);
        o_projectile::step();
    }

    Vec velocity;
};

class o_wizardlizard_projectile6 : public WizardSpell {
    void create() override {
        WizardSpell::create();
        wear(s_wizardlizard_projectile6, s_wizardlizard_projectile1_friend);
        set_scale(2);
        roll_friend(0.7);
    }
};

}  // namespace

void create_wizardlizard_pools() {
    create_pool(wizardlizard_pool_loops, kind<o_wizardlizard_projectile8>);
    create_pool(wizardlizard_pool_pairs, kind<o_wizardlizard_projectile1>, 40);
    create_pool(wizardlizard_pool_thrown, kind<o_wizardlizard_projectile7>, 40);
    create_pool(wizardlizard_pool_bouncing, kind<o_wizardlizard_projectile2>, 40);
    create_pool(wizardlizard_pool_big_pairs, kind<o_wizardlizard_projectile3>, 40);
    create_pool(wizardlizard_pool_enlarging, kind<o_wizardlizard_projectile5>, 1);
    create_pool(wizardlizard_pool_crescents, kind<o_wizardlizard_projectile6>, 40);
}

void WizardSpell::create() {
    o_projectile::create();
    trail = {5};
    velocity = {};
}

void WizardSpell::step() {
    // Steering adds a fixed amount per call, not scaled by time, so without this test a spell
    // would gather speed while time stands still.
    if (time_delta() > 0) steer();
    move_by(velocity * time_delta());
    o_projectile::step();
}

void WizardSpell::home_in(double rate, double last_y) {
    // The limit is tested before the addition, so the speed can end a little above 1.2: at a rate
    // of 0.24, 1.1 may become 1.34. Past last_y the sideways speed is kept, not cancelled, and the
    // spell flies on at the same slant.
    if (below(std::abs(velocity.x), 1.2) && below(y, last_y)) velocity.x += rate * towards_player().x;
}

Vec WizardSpell::towards_player() const {
    return along(direction_to(position(), player().position()));
}

void o_wizardlizard_projectile5::create() {
    WizardSpell::create();
    wear(s_wizardlizard_projectile5);
    velocity = {0, 2};
    // The hit itself costs nothing; the effect comes from scaleup, which on_captured() also hands
    // to the shot that carries the spell back.
    damage = 0;
    scaleup = true;
}

void o_wizardlizard_projectile4::create() {
    o_projectile::create();
    wear(s_wizardlizard_projectile4, s_wizardlizard_projectile2_friend);
    move_speed = 2;
    damage_rate = 2;
    roll_friend();
}

void o_wizardlizard_projectile4::step() {
    // Looks ahead by this frame's sideways distance, before the base step, so the bullet turns
    // ahead of the wall and not inside it.
    if (wall_beside(*this, unit_vector.x * move_speed * time_delta())) unit_vector.x *= -1;
    trail_fire(*this);
    o_projectile::step();
}
