/*
 * Runs three breeds of short-lived helpers that hover at a post and shoot in their own rhythm. A
 * common base handles arrival, hovering and death, and hands the other states to the breed's own
 * fight. Two breeds share a counter for bursts of four, while the third sprays through the ring
 * generator. The call at the end picks a breed together with the pool its bullets come from.
 */
#include "bosses/common/minions.h"

#include "art/bosses/common.h"
#include "bosses/common/devil_bullets.h"
#include "combat/pools.h"
#include "core/music.h"
#include "core/rooms.h"
#include "engine/random.h"

namespace {

enum : int {
    devil_minion_state_fire = 20,
    devil_minion_state_fire_back = 21,
    devil_minion_state_rest = 29,
};

class Minion : public Summon {
protected:
    Minion(Sprite look, double death_divisor) : divisor(death_divisor) { sprite = look; }

    // One step at its post.
    virtual void fight() = 0;

    // One step of a burst of four: true when a shot is due. The last one leads to the rest.
    bool shot_due(double gap) {
        if (is_state_switched) shot_count = 0;
        // The wait grows with the count: with a gap of 20, shots fall due 0, 20, 40 and 60 frames
        // into the state.
        if (!elapsed(shot_count * gap)) return false;
        // The state changes before the caller fires, but the result is still true, so the fourth
        // shot isn't lost.
        if (++shot_count == 4) state = devil_minion_state_rest;
        sound_play_enemy_shot();
        return true;
    }
    Vec muzzle() const { return {x, y + 18}; }

private:
    void create() override {
        Summon::create();
        hp = hp_prev = 3;
    }

    void step() override {
        Summon::step();
        hover();

        switch (state) {
            case summon_state_new:
            case summon_state_arriving: arrive(); break;
            case boss_state_defeated: perish(divisor); break;
            // Whatever isn't arrival or defeat belongs to the breed, whose switch ignores states
            // it doesn't know.
            default: fight(); break;
        }
    }

    double divisor;
    int shot_count = 0;
};

// The bat: a slow spray of stars, there and back.
class o_devil_summoned1 : public Minion {
public:
    o_devil_summoned1() : Minion(s_devil_summoned1, 50) {}

private:
    void fight() override {
        switch (state) {
            case summon_state_ready:
                // The generator's progress is cleared here but not between the two sprays, so the
                // way back carries on from the way out.
                if (after(30, devil_minion_state_fire)) bullet_hell_array0 = {};
                break;
            case devil_minion_state_fire: spray(0.35, devil_minion_state_fire_back); break;
            case devil_minion_state_fire_back: spray(-0.35, summon_state_ready); break;
        }
    }

    void spray(double spin, int next) {
        bullet_hell_generator(position(),
                              {.radius = 20, .rotation = 260, .spin_speed = spin, .time_int = 18, .obj = pool_id},
                              bullet_hell_array0);
        // Both directions last 80 frames; the second leads back to the ready state and its pause
        // of 30.
        after(80, next);
    }
};

// The eye: forks that aim themselves.
class o_devil_summoned2 : public Minion {
public:
    o_devil_summoned2() : Minion(s_devil_summoned2, 40) {}

private:
    void fight() override {
        switch (state) {
            case summon_state_ready: after(70, devil_minion_state_fire); break;
            case devil_minion_state_fire:
                if (shot_due(20)) create_projectile_from_pool(muzzle(), pool_id);
                break;
            case devil_minion_state_rest: after(120, summon_state_ready); break;
        }
    }
};

// The skull: zig-zag bolts, a whole burst to one side.
class o_devil_summoned3 : public Minion {
public:
    o_devil_summoned3() : Minion(s_devil_summoned3, 40) {}

private:
    void fight() override {
        switch (state) {
            case summon_state_ready:
                // Rolled once as the burst begins, so its four bolts go to the same side.
                if (after(70, devil_minion_state_fire)) shot_dir = rng.side();
                break;
            case devil_minion_state_fire:
                // The pool must hold a rebounding kind, since launch is called on what comes out
                // of it.
                if (shot_due(16)) create_projectile_from_pool<Rebounding>(muzzle(), pool_id).launch(shot_dir, 0.8);
                break;
            case devil_minion_state_rest: after(30, summon_state_ready); break;
        }
    }

    int shot_dir = 1;
};

}  // namespace

Summon& call_minion(MinionSide side, double maker_y, const MinionPools& pools) {
    // Ties a breed to its pool, so that one can't be picked without the other.
    struct Breed {
        Kind<Summon> minion;
        Pool pool;
    };
    const Breed breed = rng.pick<Breed>({{kind<o_devil_summoned1>, pools.stars},
                                         {kind<o_devil_summoned2>, pools.forks},
                                         {kind<o_devil_summoned3>, pools.bolts}});

    constexpr double middle = level_width / 2.0;
    // It starts 8 pixels from the middle and flies to a post 22 pixels out and 30 lower. For the
    // left side and a maker at 60, the post is 22 left of the middle at 90.
    Summon& minion = summon(breed.minion, {middle + 8 * side, maker_y}, {middle + 22 * side, maker_y + 30});
    minion.pool_id = breed.pool;
    return minion;
}

void dismiss_minion(Ref<Summon> minion) {
    // The reference may be empty if the minion has already gone, and then nothing happens.
    if (minion) minion->dismiss();
}
