/*
 * Drives a boss who attacks in short bursts and vanishes between them. A burst ends in
 * end_burst_after(), which either notes the attack in attacking and sends him through vanish() and
 * teleport() to resume it, or closes the series with a rest. Sniping takes another path: an
 * invisible aiming state, a post at the sight's x, a few shots and a pose, after which he leaves
 * as he does after a rest. With attacking at 0, a teleport leads back to the chooser.
 */
#include "bosses/spectralspy/spectralspy.h"

#include "art/bosses/common.h"
#include "art/bosses/spectralspy.h"
#include "audio/sounds.h"
#include "bosses/common/choosers.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/layers.h"
#include "core/rooms.h"

namespace {

class o_spectralspy_projectile1 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_spectralspy_projectile1, s_spectralspy_projectile1_friend);
        angle_to_dir = true;
        trail = {15};
        roll_friend();
    }
};

enum : Pool { pool_wisps, pool_sniper };

// The chooser avoids an index, not a state. Aiming stands at both 1 and 4, so it is the likelier
// pick and can also follow itself.
constexpr std::array attacks{spectralspy_state_triple_fans, spectralspy_state_aim, spectralspy_state_down_fans,
                             spectralspy_state_stream, spectralspy_state_aim};

// The two volleys, 6 frames apart, fit into the 10 frames that fire_triple_fans() allows, and the
// burst is over long before the interval of 50 could bring more.
constexpr RingPattern triple_fans{.radius = 18,
                                  .unit_range = 15,
                                  .num_per_1un = 3,
                                  .unit_num = 3,
                                  .spin_speed = 2,
                                  .time_int = 50,
                                  .num_1timing = 2,
                                  .int_1timing = 6,
                                  .obj = pool_wisps};
// Here three volleys, 5 frames apart, need 10 of the burst's 17 frames. The interval of 99 is
// longer than the burst, so each visit fires the group once.
constexpr RingPattern down_fans{.radius = 18,
                                .unit_range = 50,
                                .num_per_1un = 3,
                                .rotation = 270,
                                .time_int = 99,
                                .num_1timing = 3,
                                .int_1timing = 5,
                                .obj = pool_wisps};

constexpr int bursts_in_series = 4;
constexpr Bounds haunt{24, 36, level_width - 24, 80};  // where a teleport may end
constexpr double hop_reach = 16;
constexpr double sniping_y = 44;

// The bullets leave one point and part slowly: with a drift of 0.1 each, they are 20 px apart
// after falling 100. Both still face straight down, since facing is set apart from the direction
// of flight.
void fire_sniper_pair(Vec muzzle) {
    for (double drift : {0.1, -0.1}) {
        o_projectile& bullet = create_projectile_from_pool(muzzle, pool_sniper);
        bullet.unit_vector = {drift, 1};
        bullet.facing = 270;
    }
    sound_play_volley();
}

}  // namespace

void o_spectralspy_projectile3::create() {
    o_projectile::create();
    wear(s_spectralspy_projectile3, s_spectralspy_projectile1_friend);
    move_speed = 1.2;
    angle_to_dir = true;
    trail = {15};
    roll_friend();
    emit(part_sys_effects, part_gun_flash_s, position());
}

void o_spectralspy::create() {
    boss_init(500);
    create_pool(pool_wisps, kind<o_spectralspy_projectile1>);
    create_pool(pool_sniper, kind<o_spectralspy_projectile2>);
    pre_chosen = 0;  // never opens with the triple fans
}

Sprite o_spectralspy::get_state_data(int for_state) const {
    switch (for_state) {
        case spectralspy_state_triple_fans:
        case spectralspy_state_rest:
        case spectralspy_state_snipe:
        case spectralspy_state_hold_pose: return s_spectralspy_attack;
        case boss_state_defeated: return s_spectralspy_defeated;
        default: return s_spectralspy;
    }
}

void o_spectralspy::step() {
    Boss::step();
    // Both states run without a visible body: the first is the gap before a teleport, the second
    // leaves only the sight on screen.
    if (state == spectralspy_state_vanished || state == spectralspy_state_aim) alpha = 0;

    switch (state) {
        case boss_state_hidden: appear(); break;
        case boss_state_intro:
            if (after_game_start(spectralspy_state_opening)) comment(Emoji::skull);
            break;
        case spectralspy_state_opening: after(90, spectralspy_state_leave); break;
        case spectralspy_state_leave:
            if (elapsed(30)) vanish();
            break;
        case spectralspy_state_vanished:
            // The next state is set before teleport() moves him, so he reappears already in it. A
            // nonzero attacking resumes the series at the new place; 0 goes through the return
            // state to the chooser.
            if (after(5, attacking ? attacking : spectralspy_state_return)) teleport();
            break;
        case spectralspy_state_return: after(5, boss_state_chooser); break;
        case boss_state_chooser: choose_attack(); break;
        case spectralspy_state_triple_fans: fire_triple_fans(); break;
        case spectralspy_state_down_fans: fire_down_fans(); break;
        case spectralspy_state_stream: fire_stream(); break;
        case spectralspy_state_rest: after(160, spectralspy_state_leave); break;
        case spectralspy_state_aim:
            if (elapsed(80)) take_sniping_post();
            break;
        case spectralspy_state_snipe:
        case spectralspy_state_snipe_pairs: snipe(); break;
        case spectralspy_state_hold_pose: after(60, spectralspy_state_holster); break;
        case spectralspy_state_holster: after(20, spectralspy_state_leave); break;
        case boss_state_defeated: smoulder(DefeatSmoke::silent, Emoji::skullandbone); break;
    }

    // While aiming, this object draws the sight instead of the boss, so it takes a depth beside
    // the player's; in other states it goes back to the common layer.
    if (!result) depth = state == spectralspy_state_aim ? player().depth - 1 : layer::instances;
}

void o_spectralspy::draw() {
    if (state == spectralspy_state_aim) return sight.track_player(shot_x);
    Boss::draw();
}

void o_spectralspy::puff() const {
    create_spawn_effect(position());
    play_sound(sd_destroyed_smoke, 20);
}

void o_spectralspy::vanish() {
    state = spectralspy_state_vanished;
    puff();
}

// A short hop moves up to 16 px on each axis and is clamped to the haunt: from the sniping height
// of 44, a draw of -16 gives 28, which becomes 36. Otherwise the old position has no bearing on
// the new one.
void o_spectralspy::teleport() {
    if (short_hop) {
        x = std::clamp(x + rng.whole(-hop_reach, hop_reach), haunt.left, haunt.right);
        y = std::clamp(y + rng.whole(-hop_reach, hop_reach), haunt.top, haunt.bottom);
    } else {
        x = rng.whole(haunt.left, haunt.right);
        y = rng.whole(haunt.top, haunt.bottom);
    }
    puff();
}

// Starts a new series, so the burst count goes back to 0. For aiming, the sight begins at the
// player's x, and the puff marks the spot where he disappears.
void o_spectralspy::choose_attack() {
    if (!elapsed(20)) return;
    state = attacks[pick_other(attacks.size(), pre_chosen)];
    bursts = 0;
    if (state != spectralspy_state_aim) return;
    shot_x = player().x;
    puff();
}

// The timer is replaced on the first step only, which gives each burst its own random direction
// and lets the volleys count on undisturbed. Since each teleport enters the state again, the
// direction changes within a series too.
void o_spectralspy::fire_triple_fans() {
    if (is_state_switched) bullet_hell_array0 = {.spin_offset = static_cast<double>(rng.whole(0, 359))};
    bullet_hell_generator_friendunit(position(), triple_fans, bullet_hell_array0, {});
    end_burst_after(10);
}

void o_spectralspy::fire_down_fans() {
    if (is_state_switched) bullet_hell_array0 = {};
    bullet_hell_generator_friendunit(position(), down_fans, bullet_hell_array0, {});
    end_burst_after(17);
}

// Starts within 30 degrees of straight down and sweeps 2 degrees at a time to one side. The side
// is kept in a member because the ring is rebuilt at each step and must go on turning the same
// way.
void o_spectralspy::fire_stream() {
    if (is_state_switched) {
        bullet_hell_array0 = {.spin_offset = static_cast<double>(rng.whole(240, 300))};
        spin_dir = rng.side();
    }
    bullet_hell_generator(position(), {.radius = 18, .spin_speed = 2.0 * spin_dir, .time_int = 5, .obj = pool_wisps},
                          bullet_hell_array0);
    end_burst_after(20);
}

// With four bursts to a series, the third sets short_hop, so the last teleport before the final
// burst stays close. The fourth makes the comparison false again and rests, so the teleport after
// the rest may go anywhere.
void o_spectralspy::end_burst_after(double frames) {
    if (!elapsed(frames)) return;
    short_hop = ++bursts == bursts_in_series - 1;
    if (bursts < bursts_in_series) {
        attacking = state;
        vanish();
    } else {
        attacking = 0;
        state = spectralspy_state_rest;
    }
}

// The puff has to come before move_to(), or it would give away the post. shot_x then stays as the
// sight left it and serves for both the post and the muzzle.
void o_spectralspy::take_sniping_post() {
    state = rng.pick({spectralspy_state_snipe, spectralspy_state_snipe_pairs});
    shot_count.left = 4;
    puff();  // a decoy, where he vanished
    move_to({shot_x, sniping_y});
}

// Both kinds of sniping last 24 frames and share one countdown; they differ in the interval, 5 or
// 7, and in what is fired. The short_hop decided here waits through the pose and holstering for
// the next teleport.
void o_spectralspy::snipe() {
    const Vec muzzle{shot_x, y + 8};
    if (state == spectralspy_state_snipe) {
        if (shot_count.every(5)) fire_sniper_round(muzzle, pool_sniper);
    } else if (shot_count.every(7)) {
        fire_sniper_pair(muzzle);
    }
    // Left in peace he stays near his post; a hit-stop that throws his rhythm sends him anywhere.
    if (after(24, spectralspy_state_hold_pose)) short_hop = about_equal(shot_count.left, 3);
}
