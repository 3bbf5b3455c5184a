/*
 * Drives a boss who borrows one move at a time. choose_move deals the next opening state from
 * list_order and resets what that move is about to use; perform_move then walks the move's states
 * until the state is boss_state_chooser again. The resets belong to the choice because
 * bullet_hell_array0 and shot_count serve several moves. step settles the position first, runs the
 * state second and overrides sprite and depth last, while get_state_data supplies the disguise for
 * each state.
 */
#include "bosses/ditto/ditto.h"

#include "art/bosses/common.h"
#include "art/bosses/ditto.h"
#include "bosses/common/bouncy_rain.h"
#include "bosses/common/burgers.h"
#include "bosses/common/devil_bullets.h"
#include "bosses/common/marshmallow.h"
#include "bosses/common/minions.h"
#include "bosses/common/slimeguard.h"
#include "bosses/common/tennis_ball.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/rooms.h"

namespace {

class o_ditto_projectile13 : public TennisBall {
public:
    o_ditto_projectile13() : TennisBall(1.1, 10) {}

    void create() override {
        TennisBall::create();
        wear(s_ditto_projectile13, s_mrballoon_projectile0_friend);
    }
};

// Counted from 0, so pool_split_burgers is 3; a pool added or moved above it shifts it and trips
// the assertion below.
enum : Pool {
    pool_slime,
    pool_sniper,
    pool_links,
    pool_split_burgers,
    pool_whole_burgers,
    pool_strikes,
    pool_drizzle,
    pool_rows,
    pool_stars,
    pool_forks,
    pool_bolts,
    pool_marshmallow_slime,
    pool_blossoms,
    pool_ball,
    pool_broth,
    pool_biscuits,
};

// drop_burgers is handed the pool for whole burgers alone, so the split ones must sit at the
// number shared with the common code.
static_assert(Pool{pool_split_burgers} == pool_ingredients);

constexpr MinionPools minion_pools{.stars = pool_stars, .forks = pool_forks, .bolts = pool_bolts};
constexpr SkyStrikes::Rules five_volleys{.pool = pool_strikes, .volleys = 5, .wait_duration = 40, .scatter = 10};
// The 16 is left's 8 taken off both sides, and the 10 repeats rain_num, so a change to either must
// be made in both places. A level 176 wide would give a spacing of 16.
constexpr RainRows rows{
    .rain_num = 10, .left = 8, .spacing = (level_width - 16) / 10, .period = 20, .friend_chance = 6, .obj = pool_rows};

constexpr double sniping_y = 30;
constexpr int sniper_rounds = 5;

void create_pools() {
    create_pool(pool_slime, kind<o_slimeguard_projectile1>);
    create_pool(pool_sniper, kind<o_spectralspy_projectile2>);
    create_pool(pool_links, kind<o_zinovia_projectile1>);
    create_pool(pool_split_burgers, kind<o_hamburger_projectile2>, 50);
    create_pool(pool_whole_burgers, kind<o_hamburger_projectile1>, 10);
    create_pool(pool_strikes, kind<o_hazel_projectile1>);
    create_pool(pool_drizzle, kind<o_umbrella_projectile1>);
    create_pool(pool_rows, kind<o_umbrella_projectile2>);
    create_pool(pool_stars, kind<o_devil_projectile1>);
    create_pool(pool_forks, kind<o_devil_projectile2>, 20);
    create_pool(pool_bolts, kind<o_devil_projectile3>, 20);
    // The same kind as pool_slime but a separate pool: the marshmallow stays on after its move and
    // must not use up the slime fans' bullets.
    create_pool(pool_marshmallow_slime, kind<o_slimeguard_projectile1>);
    create_pool(pool_blossoms, kind<o_medusa_projectile2>);
    // One is enough, as no ball is served while inst_ball still holds one.
    create_pool(pool_ball, kind<o_ditto_projectile13>, 1);
    create_pool(pool_broth, kind<o_xiaolongbros_projectile6>);
    create_pool(pool_biscuits, kind<o_beamer_projectile3>);
}

}  // namespace

void o_ditto::create() {
    boss_init(2000);
    create_pools();
    set_hover({.length = 15, .speed = 1, .drop = 16});
    // Made once for the whole fight; every round of beams sweeps this same laser.
    inst_laser = make_beam(*this);
}

// The chooser, minion and marshmallow states fall to the default, so he makes those calls in his
// own look.
Sprite o_ditto::get_state_data(int for_state) const {
    switch (for_state) {
        case ditto_state_slime_wait: return s_slimeguard;
        case ditto_state_slime_fans: return s_slimeguard_attack;
        case ditto_state_spy_wait:
        case ditto_state_spy_show: return s_spectralspy;
        case ditto_state_spy_sight: return nullptr;  // and so no mask: not even the ball finds him
        case ditto_state_spy_fire: return s_spectralspy_attack;
        case ditto_state_chain_wait: return s_zinovia;
        case ditto_state_chain: return s_zinovia_attack;
        case ditto_state_strike_wait:
        case ditto_state_strike_aim: return s_hazel;
        case ditto_state_strike: return s_hazel_attack;
        case ditto_state_burger_wait:
        case ditto_state_burgers: return s_hamburger;
        case ditto_state_rain_wait:
        case ditto_state_drizzle:
        case ditto_state_rain_rows: return s_umbrella;
        case ditto_state_beam_wait:
        case ditto_state_beams: return s_medusa;
        case ditto_state_serve_wait: return s_tennis_windup;
        case ditto_state_serve: return s_tennis_swing;
        case ditto_state_bounce_wait:
        case ditto_state_bounce_rain: return s_xiaolongbros;
        case ditto_state_bounce_windup: return s_xiaolongbros_windup;
        case boss_state_defeated: return s_ditto_defeated;
        default: return s_ditto;
    }
}

void o_ditto::step() {
    Boss::step();
    // Relies on the four spy states being numbered in a row. They hold him at orig instead of
    // hovering; in the last, snipe moves him again, so run_state has to come after this.
    if (state >= ditto_state_spy_wait && state <= ditto_state_spy_fire) {
        move_to(orig);
    } else {
        hover();
    }
    run_state();

    // Read after run_state, so a state entered in this very step already counts.
    const bool unseen = state == ditto_state_spy_sight;
    if (unseen) sprite = nullptr;
    // Set again each step, so he returns to his usual layer by himself when the sight ends; once
    // there is a result the depth is left alone.
    if (!result) depth = unseen ? player().depth - 1 : layer::instances;
}

void o_ditto::draw() {
    // He himself isn't drawn here, just the sight, which gets shot_x: the column snipe will fire
    // from.
    if (state == ditto_state_spy_sight) return sight.track_player(shot_x);
    Boss::draw();
    if (state == ditto_state_strike || state == ditto_state_strike_aim) strikes.draw_sights();
}

void o_ditto::run_state() {
    switch (state) {
        case boss_state_hidden: appear(); break;
        case boss_state_intro:
            if (after(60, boss_state_chooser)) comment(Emoji::natural);
            break;
        case boss_state_chooser: choose_move(); break;
        case boss_state_defeated: smoulder(DefeatSmoke::sounding, Emoji::confounded); break;
        default: perform_move(); break;
    }
}

// The states of a move are chained by after, and the last one leads back to the chooser: slime
// waits 60 frames, fires for 120 and is done. This runs every step, so one-off work hangs on
// is_state_switched or on after's result, which is true on the step that changes the state.
void o_ditto::perform_move() {
    switch (state) {
        case ditto_state_slime_wait: after(60, ditto_state_slime_fans); break;
        case ditto_state_slime_fans:
            comment_on_entry(Emoji::grinning);
            bullet_hell_generator(position(), slime_fans(pool_slime), bullet_hell_array0);
            after(120, boss_state_chooser);
            break;

        case ditto_state_spy_wait:
            if (after(60, ditto_state_spy_sight)) take_cover();
            break;
        case ditto_state_spy_sight:
            if (after(80, ditto_state_spy_show)) create_spawn_effect(position());
            break;
        case ditto_state_spy_show: after(5, ditto_state_spy_fire); break;
        case ditto_state_spy_fire: snipe(); break;

        case ditto_state_chain_wait: announce(Emoji::pouting, ditto_state_chain); break;
        case ditto_state_chain:
            zigzag.lay(y + 8, pool_links);
            after(160, boss_state_chooser);
            break;

        case ditto_state_strike_wait: announce(Emoji::slightly, ditto_state_strike_aim); break;
        // strikes is given the states to go to, so there is no timer here: aiming leads to the
        // strike or ends the move, and a strike leads back to aiming.
        case ditto_state_strike_aim: strikes.aim(*this, ditto_state_strike, boss_state_chooser); break;
        case ditto_state_strike: strikes.strike(*this, ditto_state_strike_aim); break;

        case ditto_state_burger_wait: after(60, ditto_state_burgers); break;
        case ditto_state_burgers:
            drop_burgers(position(), pool_whole_burgers, bullet_hell_array0);
            after(200, boss_state_chooser);
            break;

        case ditto_state_rain_wait: announce(Emoji::smile, ditto_state_drizzle); break;
        case ditto_state_drizzle:
            drizzle(shot_count, pool_drizzle);
            if (after(30, ditto_state_rain_rows)) lane.start(rows, shot_count);
            break;
        case ditto_state_rain_rows:
            lane.pour(rows, shot_count);
            after(150, boss_state_chooser);
            break;

        case ditto_state_minion_clear:
            // The old pair goes a full 60 frames before the new one comes. call_minions overwrites
            // both references, so a minion still there could no longer be dismissed through them.
            if (is_state_switched) clear_minions();
            announce(Emoji::hearteyes, ditto_state_minion_call);
            break;
        case ditto_state_minion_call:
            if (is_state_switched) call_minions();
            after(60, boss_state_chooser);
            break;

        case ditto_state_marshmallow_wait: after(60, ditto_state_marshmallow_call); break;
        case ditto_state_marshmallow_call:
            if (is_state_switched) summon_marshmallow(*this, pool_marshmallow_slime, pool_biscuits);
            after(60, boss_state_chooser);
            break;

        case ditto_state_beam_wait: announce(Emoji::pensive, ditto_state_beams); break;
        case ditto_state_beams: sweep_beams(); break;

        case ditto_state_serve_wait:
            comment_on_entry(Emoji::squinting);
            after(30, ditto_state_serve);
            break;
        case ditto_state_serve:
            if (is_state_switched && !inst_ball) serve();
            hold_last_frame();
            after(30, boss_state_chooser);
            break;

        case ditto_state_bounce_wait: announce(Emoji::natural, ditto_state_bounce_windup); break;
        case ditto_state_bounce_windup:
            if (passed_last_frame()) state = ditto_state_bounce_rain;
            break;
        case ditto_state_bounce_rain:
            if (shot_count.every(4)) drop_bouncy_rain(pool_broth);
            after(200, boss_state_chooser);
            break;
    }
}

void o_ditto::choose_move() {
    // One puff as the last disguise drops and another, 50 frames on, as the next goes on.
    if (is_state_switched) create_spawn_effect(position());
    if (!elapsed(50)) return;

    state = list_order.next();
    create_spawn_effect(position());
    // Slime fans, burgers and the beams' blossoms all keep their timing here, so a new move must
    // not begin with the last one's.
    bullet_hell_array0 = {};

    switch (state) {
        case ditto_state_spy_wait:
            shot_count = {};
            shot_num = 0;
            break;
        case ditto_state_chain_wait:
            zigzag = {};
            zigzag.start();
            break;
        case ditto_state_strike_wait:
            shot_count = {};
            strikes.begin(five_volleys);
            break;
        case ditto_state_rain_wait:
            // The rain move does not take its shield down at the end, so one from an earlier rain
            // is removed before the next is made.
            destroy_all_shield();
            create_shield(kind<o_umbrella_shield1>, position(), 0, 2, 15);
            break;
        case ditto_state_beam_wait:
            shot_count = {};
            sweeps = {.start_next_frame = true};
            bullethell_type = rng.whole(0, 1);
            break;
        case ditto_state_bounce_wait: shot_count = {}; break;
    }
}

void o_ditto::announce(Emoji emoji, int next) {
    comment_on_entry(emoji);
    after(60, next);
}

// Runs while he is still at orig, so the puff covers the spot he vanishes from. The player's x
// seeds shot_x for the sight.
void o_ditto::take_cover() {
    create_spawn_effect(position());
    shot_x = player().x;
}

void o_ditto::snipe() {
    comment_on_entry(Emoji::skull);
    move_to({shot_x, sniping_y});
    // A cleared countdown is due at once, so with 3 frames between rounds the fifth falls about 12
    // frames in. Without the cap a sixth would fit into the 18 frames.
    if (shot_count.due() && shot_num < sniper_rounds) {
        ++shot_num;
        shot_count.left = 3;
        fire_sniper_round({x, y + 8}, pool_sniper);
    }
    after(18, boss_state_chooser);
}

void o_ditto::clear_minions() {
    dismiss_minion(summoned_obj_1);
    dismiss_minion(summoned_obj_2);
}

void o_ditto::call_minions() {
    summoned_obj_1 = call_minion(minion_left, y, minion_pools);
    summoned_obj_2 = call_minion(minion_right, y, minion_pools);
}

void o_ditto::sweep_beams() {
    // The time limit ends the move even if the sweeps never report being done. The ring or star
    // still fires on that last step, since changing the state does not leave the method.
    if (sweeps.update(*inst_laser) || elapsed(BeamSweeps::time_limit)) state = boss_state_chooser;
    if (bullethell_type == 0) {
        fire_side_ring(position(), pool_blossoms, bullet_hell_array0);
    } else {
        star.fire(position(), pool_blossoms, bullet_hell_array0);
    }
}

void o_ditto::serve() {
    auto& ball = create_projectile_from_pool_heartrate<TennisBall>({x, y + 20}, pool_ball, 0.8);
    ball.serve(1.2);
    // When the battle cannot afford a shot, the served ball itself turns friend.
    if (!battle.can_afford_shot()) ball.make_friend();
    inst_ball = ball;
}
