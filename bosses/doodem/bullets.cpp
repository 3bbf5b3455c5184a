/*
 * Sets up the three bullet kinds the fight draws from its pools, and fires ring patterns that may
 * contain friends, whose look has to be matched to the pattern's pool.
 */
#include "bosses/doodem/bullets.h"

#include "art/bosses/common.h"
#include "art/bosses/doodem.h"
#include "combat/pools.h"

namespace {

class o_doodem_projectile1 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_doodem_projectile1, s_kevin_projectile1_friend);
        move_speed = 1.2;
        spin_every(9);
        roll_friend();
    }
};

class Dart : public o_projectile {
protected:
    // The base create goes first, so that nothing it sets can undo the look and speed given here.
    void create_dart(Sprite look, double speed) {
        o_projectile::create();
        wear(look, s_spectralspy_projectile1_friend);
        move_speed = speed;
        angle_to_dir = true;
        roll_friend();
    }
};

class o_doodem_projectile2 : public Dart {
    void create() override { create_dart(s_doodem_projectile2, 1.5); }
};

class o_doodem_projectile3 : public Dart {
    void create() override { create_dart(s_doodem_projectile3, 2); }
};

}  // namespace

void create_doodem_pools() {
    create_pool(doodem_pool_beads, kind<o_doodem_projectile1>);
    create_pool(doodem_pool_flints, kind<o_doodem_projectile2>);
    create_pool(doodem_pool_claws, kind<o_doodem_projectile3>);
}

// Beads have a friend look of their own; flints, claws and whatever pool is added later fall to
// s_doodem_projectile2_friend.
void fire_with_friends(Vec centre, const RingPattern& pattern, BulletHellData& data) {
    const Sprite look = pattern.obj == doodem_pool_beads ? s_doodem_projectile1_friend : s_doodem_projectile2_friend;
    bullet_hell_generator_friendunit(centre, pattern, data, {look});
}
