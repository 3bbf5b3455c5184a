/*
 * Plays a tennis match in which a single ball goes between the boss and the player. The boss
 * serves, follows the ball sideways, and relies on two unseen zones that move with him: the wider
 * one starts his swing when the player's ball comes near, and the narrower one sends it back if it
 * arrives during the swing. The ball reports back to him through its parent, keeping the rally
 * count and the scores that the score drawer reads.
 */
#include "bosses/tennis/tennis.h"

#include "art/bosses/common.h"
#include "art/bosses/tennis.h"
#include "audio/sounds.h"
#include "bosses/common/health.h"
#include "combat/drops.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "combat/shield.h"
#include "core/achievements.h"
#include "core/battle_state.h"
#include "core/camera.h"
#include "core/character_data.h"
#include "core/fonts.h"
#include "core/layers.h"
#include "core/palette_list.h"
#include "core/rooms.h"
#include "engine/draw.h"

namespace {

constexpr Pool pool_ball = 0;
constexpr int long_rally = 8;

class o_tennis_projectile0 : public TennisBall {
public:
    o_tennis_projectile0() : TennisBall(1.05, 7) {}

    void create() override {
        TennisBall::create();
        wear(s_tennis_projectile0, s_tennis_projectile0_friend);
    }

    // The player's first strike only answers the boss's, and isn't counted.
    void strike(Vec from, WhichBall striker) override {
        // Must be read before the base call, which gives the ball to its new striker. A serve
        // starts the count at 1 and each return by the boss adds one, so seven returns reach a
        // long rally of 8.
        if (whichball == whichball_player) ++parent->rally_count;
        TennisBall::strike(from, striker);
    }

    // The count is still that of the stance before the swing, so flailing doesn't return the ball.
    void on_sword(Vec sword) override {
        if (!is_hostile() || !player().elapsed(14)) return;
        strike(sword, whichball_player);
        create_gem(2, position());
        hit_stop(0.3, 1);
        shake.shakey = 10;
    }

    Ref<o_tennis> parent;

private:
    // A ball that leaves play ends the rally, so its count can't run on into the next serve.
    void user_event_returned_to_pool() override {
        parent->rally_count = 0;
        TennisBall::user_event_returned_to_pool();
    }

    // The boss may be gone by the time a point is decided, so the reference is checked before the
    // score is touched.
    void on_point(WhichBall winner) override {
        o_tennis* boss = parent.get();
        if (!boss) return;
        const bool boss_won = winner == whichball_boss;
        ++(boss_won ? boss->boss_score : boss->player_score);
        boss->comment(boss_won ? Emoji::grinning : Emoji::squinting);
    }
};

// An unseen box that moves sideways with the boss and watches for the player's ball.
class BallZone : public Instance {
public:
    explicit BallZone(o_tennis& boss) : parent(boss) {}

    void step() override {
        if (!parent) return destroy();
        x = parent->x;
    }
    void meetings() override {
        meet<TennisBall>([&](TennisBall& ball) {
            if (parent && ball.whichball == whichball_player) meet_ball(ball);
        });
    }
    void draw() override {}

protected:
    virtual void meet_ball(TennisBall& ball) = 0;

    Ref<o_tennis> parent;
};

class o_tennis_ballsensor : public BallZone {
public:
    using BallZone::BallZone;

private:
    void create() override {
        sprite = s_tennis_ballsensor;
        xscale = 6;
        yscale = 4;
    }
    void meet_ball(TennisBall&) override {
        // Relies on windup, swing and recover being consecutive in the enum's order. The ball can
        // stay inside the sensor for many steps, and without this test each of them would start
        // the windup again.
        const bool in_stroke = parent->state >= tennis_state_windup && parent->state <= tennis_state_recover;
        if (!in_stroke) parent->state = tennis_state_windup;
    }
};

class o_tennis_ballcollider : public BallZone {
public:
    using BallZone::BallZone;

private:
    void create() override {
        sprite = s_tennis_ballcollider;
        set_scale(3);
    }
    void meet_ball(TennisBall& ball) override {
        // The swing lasts 6 frames and comes 11 after the windup starts, so a ball that crosses
        // the collider earlier or later gets past him.
        if (parent->state == tennis_state_swing) ball.strike(parent->position(), whichball_boss);
    }
};

// A piece of the net: it stays put and stops every shot, so only the ball can win the match.
class o_tennis_shield1 : public o_shield {
    void create() override {
        o_shield::create();
        sprite = s_tennis_shield1;
        follow = roundable = damageable = false;
    }
};

// Serves get faster as the boss weakens: at 60% health the first test fails and the second holds,
// giving 1.4, and below a quarter it is 2.
double serve_speed() {
    return health_at_least(0.75) ? 1.2 : health_at_least(0.5) ? 1.4 : health_at_least(0.25) ? 1.7 : 2;
}

double running_speed() {
    return health_at_least(0.5) ? 1 : health_at_least(0.25) ? 1.05 : 1.1;
}

void sound_play_stroke() {
    play_sound(sd_slash, 20);
    play_sound(sd_boss_shot_1, 20);
}

void draw_score_stars(Vec start, int score) {
    for (int i = 0; i < score; ++i) {
        draw_sprite(s_tennis_scorestar, 0, start + Vec{12.0 * i, 0}, {.color = key_color_drkr});
    }
}

}  // namespace

// The pool holds one ball, so there is never a second in play. The zones are spawned after y has
// been shifted, since they keep the height they are given here.
void o_tennis::create() {
    boss_init(350);
    y += 8;
    create_pool(pool_ball, kind<o_tennis_projectile0>, 1);
    spawn<o_tennis_ballsensor>({x, y + 20}, layer::instances, *this);
    spawn<o_tennis_ballcollider>({x, y + 16}, layer::instances, *this);
}

Sprite o_tennis::get_state_data(int for_state) const {
    switch (for_state) {
        case tennis_state_toss:
        case tennis_state_windup: return s_tennis_windup;
        case tennis_state_serve:
        case tennis_state_swing:
        case tennis_state_recover: return s_tennis_swing;
        case boss_state_defeated: return s_tennis_defeated;
        default: return s_tennis;
    }
}

void o_tennis::step() {
    Boss::step();
    // The serve, the swing and the recovery share this sprite, so testing the sprite covers all
    // three and keeps him in his follow-through instead of looping the stroke.
    if (sprite == s_tennis_swing) hold_last_frame();
    // The count stays at 8 or more for many steps; get_acv limits the post to the first of them.
    if (!get_acv && rally_count >= long_rally) {
        post_achievement(ACV_RALLY);
        get_acv = true;
    }

    switch (state) {
        case boss_state_hidden:
            if (appear()) put_up_net();
            break;
        case boss_state_intro:
            if (after_game_start(tennis_state_pause)) comment(Emoji::smile);
            break;
        case tennis_state_pause: after(45, tennis_state_toss); break;
        case tennis_state_toss: after(18, tennis_state_serve); break;
        case tennis_state_serve:
            // A recovery after a stroke also leads here. With the ball still in play nothing is
            // served, and he goes back to tracking 8 frames later; if the ball was lost meanwhile,
            // he serves at once without a toss.
            if (is_state_switched && !inst_ball) serve();
            after(8, tennis_state_track);
            break;
        case tennis_state_track: track(); break;
        case tennis_state_windup:
            if (after(11, tennis_state_swing)) sound_play_stroke();
            break;
        case tennis_state_swing: after(6, tennis_state_recover); break;
        case tennis_state_recover: after(36, tennis_state_serve); break;
        case boss_state_defeated: smoulder(DefeatSmoke::silent, Emoji::halo); break;
    }
}

// Nine pieces, 14 px apart, reach from 56 px left of the middle to 56 px right of it.
void o_tennis::put_up_net() {
    for (int piece = -4; piece <= 4; ++piece) {
        create_shield_static(kind<o_tennis_shield1>, {level_width / 2 + 14 * piece, 110});
    }
}

void o_tennis::serve() {
    auto& ball = create_projectile_from_pool_heartrate<o_tennis_projectile0>({x, y + 20}, pool_ball, no_hearts);
    // The pool makes balls without arguments, so the link to the boss has to be set after taking
    // one, before a strike or a point needs it.
    ball.parent = *this;
    ball.serve(serve_speed());
    // A player who can't shoot is served the power to go on. The king has his sword.
    if (progress.chara_id != chara_king && !battle.can_afford_shot()) ball.make_friend();

    inst_ball = ball;
    rally_count = 1;
    sound_play_stroke();
}

// He runs only when the ball is at least one step's length away. With a gap of 0.6 and a speed of
// 1 he would overshoot and turn back at each step, so he stands still. Without a ball he goes to
// the pause, which leads to the toss and a new serve.
void o_tennis::track() {
    constexpr double margin = 16;

    if (!inst_ball) {
        state = tennis_state_pause;
    } else if (const double gap = inst_ball->x - x; at_least(std::abs(gap), running_speed())) {
        x = std::clamp(x + sign(gap) * running_speed() * time_delta(), margin, level_width - margin);
    }
}

// Drawn relative to its own position: a horizontal and a vertical line form the table, with the
// boss's name and stars above and the player's below. Nothing is drawn once the boss is gone,
// since the scores are kept in him.
void o_tennis_score_drawer::draw() {
    if (!parent) return;
    draw_rectangle({x - 50, y}, {x + 20, y + 1}, key_color_drkr);
    draw_rectangle({x - 30, y - 15}, {x - 29, y + 16}, key_color_drkr);

    const TextStyle label{.color = key_color_drkr, .halign = HAlign::right, .valign = VAlign::middle};
    draw_text(fo_velvetdrop_small, "avocado", {x - 34, y - 7}, label);
    draw_text(fo_velvetdrop_small, character_data[progress.chara_id].name_key, {x - 34, y + 8}, label);
    draw_score_stars({x - 20, y - 8}, parent->boss_score);
    draw_score_stars({x - 20, y + 11}, parent->player_score);
}
