/*
 * Builds the bullets of the wattson fight and fills the pools the boss draws them from. A create()
 * runs its parent's create() first and then sets look and speed, so what it sets last holds. The
 * boss knows the classes inside the namespace by pool number alone, while drop_bolt() has to find
 * o_wattson_projectile5 by type to release it. The link runs the other way too:
 * o_wattson_projectile4 asks the boss whether the current is live.
 */
#include "bosses/wattson/bullets.h"

#include "art/bosses/wattson.h"
#include "bosses/common/bounce.h"
#include "bosses/wattson/wattson.h"
#include "combat/pools.h"
#include "engine/random.h"

namespace {

class o_wattson_projectile1 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_wattson_projectile1, s_wattson_projectile1_friend);
        move_speed = 1.2;
        roll_friend();
    }
};

// The head of a run of the current, which weaves as it falls.
class o_wattson_projectile2 : public o_projectile {
protected:
    void create() override {
        o_projectile::create();
        wear(s_wattson_projectile2);
        move_speed = 1.5;
        dangle = rng.whole(0, 360);
    }

private:
    void step() override {
        o_projectile::step();
        // x is rebuilt from orig.x, not added to, so the weave stays within 4 of it: orig.x + 4 at
        // dangle 90, orig.x - 4 at 270.
        x = orig.x + 4 * sin_deg(dangle);
        dangle = wrap(dangle + 10 * time_delta(), 360);
    }

    double dangle = 0;
};

class o_wattson_projectile3 : public o_wattson_projectile2 {
    void create() override {
        o_wattson_projectile2::create();
        wear(s_wattson_projectile3);
    }
};

class o_wattson_projectile6 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_wattson_projectile6, s_wattson_projectile1_friend);
        move_speed = 1.5;
        roll_friend();
    }

    void step() override {
        o_projectile::step();
        // It steps back twice as far as other bullets that turn there.
        if (turn_at_side_bands(*this, wattson_side_band)) x += unit_vector.x;
    }
};

}  // namespace

void create_wattson_pools() {
    create_pool(wattson_pool_spare, kind<o_wattson_projectile1>);
    create_pool(wattson_pool_heads, kind<o_wattson_projectile2>, 10);
    create_pool(wattson_pool_tails, kind<o_wattson_projectile3>, 10);
    create_pool(wattson_pool_bodies, kind<o_wattson_projectile4>, 50);
    create_pool(wattson_pool_thunder, kind<o_wattson_projectile5>);
    create_pool(wattson_pool_streams, kind<o_wattson_projectile6>);
}

void o_wattson_projectile4::create() {
    o_projectile::create();
    wear(s_wattson_projectile4, s_wattson_projectile1_friend);
    move_speed = 1.5;
    roll_friend();
}

void o_wattson_projectile4::step() {
    move_straight();

    const o_wattson* boss = first<o_wattson>();
    // With no boss left the bullet counts as live. The next two lines follow active_state, so a
    // bullet that is switched off is also invisible and lets shots pass.
    active_state = !boss || boss->current_is_live();
    alpha = active_state ? 1 : 0;
    returnable = active_state ? returnable_capture : returnable_pass;
}

void o_wattson_projectile5::create() {
    o_projectile::create();
    wear(s_wattson_projectile5, s_wattson_projectile1_friend);
    move_speed = 2;
    state = thunder_bullet_state_hold;
    roll_friend();
}

void o_wattson_projectile5::step() {
    // While held, the bullet skips the base step altogether, so it stays put until drop_bolt()
    // changes its state.
    if (state == thunder_bullet_state_fly) o_projectile::step();
}
