#include "bosses/darkalex/darkalex.h"

#include "art/bosses/darkalex.h"
#include "audio/sounds.h"
#include "bosses/common/run_down.h"
#include "bosses/darkalex/shots.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/battle_state.h"
#include "core/layers.h"
#include "core/music.h"
#include "core/rooms.h"
#include "engine/random.h"

namespace {

enum : Pool { pool_shots, pool_ammunition };

constexpr double move_speed = 0.7;
constexpr double side_margin = 8;
constexpr double standing_range = 18;
constexpr double firing_range = 12;

constexpr std::array last_words{
    Emoji::none,      Emoji::laughing, Emoji::dizzy,    Emoji::angry,     Emoji::confounded,  Emoji::crying,
    Emoji::hearteyes, Emoji::hushed,   Emoji::sad,      Emoji::squinting, Emoji::smilingeyes, Emoji::steam,
    Emoji::thinking,  Emoji::tongue,   Emoji::unamused, Emoji::winking,   Emoji::zany,
};

// An unseen box below the boss. A shot inside it makes him fire back, whatever is in his gauge.
class o_darkalex_sensor : public Instance {
public:
    void create() override {
        sprite = s_darkalex_sensor;
        set_scale(6);
        alpha = 0;
    }
    void step() override {
        if (!parent) return destroy();
        x = parent->x;
    }
    void meetings() override {
        meet<o_player_arrow>([&](o_player_arrow&) {
            if (parent && parent->state == darkalex_state_chase) parent->state = darkalex_state_shoot;
        });
    }

    Ref<o_darkalex> parent;
};

}  // namespace

void o_darkalex::create() {
    boss_init(1000);
    create_pool(pool_shots, kind<o_darkalex_projectile0>, 5);
    create_pool(pool_ammunition, kind<o_darkalex_projectile1>, 5);
    spawn<o_darkalex_sensor>({x, y + 60}, layer::instances).parent = *this;
}

Sprite o_darkalex::get_state_data(int for_state) const {
    switch (for_state) {
        case darkalex_state_shoot: return s_darkalex_shot;
        default: return s_darkalex;
    }
}

// The clock is read before it ticks, as the player reads it, so that shots of one frame tie. Between a game over and
// a continue it holds milliseconds, which would make a shot of that time newer than any to come.
void o_darkalex::begin_step() {
    Boss::begin_step();
    if (battle.game_start) fight_clock = battle.timer;
}

void o_darkalex::step() {
    Boss::step();
    forcus = std::min(forcus + 0.2 * time_delta(), forcus_max);
    if (state >= darkalex_state_chase) rain_ammunition();

    switch (state) {
        case boss_state_hidden:
            if (appear()) comment(Emoji::natural);
            break;
        case boss_state_intro:
            if (after_game_start(darkalex_state_drain)) battle.control_held = true;
            break;
        case darkalex_state_drain: drain(); break;
        case darkalex_state_ready:
            if (after(60, darkalex_state_chase)) battle.control_held = false;
            break;
        case darkalex_state_chase: chase(); break;
        case darkalex_state_shoot: fire(); break;
        case boss_state_defeated:
            smoulder(DefeatSmoke::silent);
            babble();
            break;
    }
}

// He is older than any of the player's shots, which a shot of his is not once the pool has grown. Settling the duels
// in his turn puts them before those shots' own meetings.
void o_darkalex::meetings() {
    for (o_darkalex_projectile0& shot : each<o_darkalex_projectile0>()) shot.duel();
}

void o_darkalex::user_event_damaged() {
    if (battle.boss_alive()) comment(Emoji::natural);
}

void o_darkalex::drain() {
    if (above(battle.forcus_point, 0)) {
        battle.forcus_point = std::max(0.0, battle.forcus_point - 2 * time_delta());
        if (gem_time.every(5)) spawn<o_darkalex_gem>(player().position(), layer::gems);
    }
    if (sound_time.every(4)) mixer().set_gain(play_sound(sd_gem_3_big, 20, 1, 1.05), 0.5, 0);
    if (at_most(battle.forcus_point, 0)) state = darkalex_state_ready;
}

void o_darkalex::chase() {
    noshoot_time += time_delta();
    if (above(noshoot_time, 100)) {
        shoot = false;
        noshoot_time = 0;
    }

    const double dx = player().x - x;
    if (above(move_time, 0)) {
        move_time -= time_delta();
        if (above(std::abs(dx), firing_range) || below(forcus, 1) || (shoot && !first<o_player_arrow>())) return;
        shoot = true;
        state = darkalex_state_shoot;
    } else if (at_most(std::abs(dx), standing_range)) {
        move_time = 10;
    } else {
        x = std::clamp(x + sign(dx) * move_speed * time_delta(), side_margin, level_width - side_margin);
    }
}

void o_darkalex::fire() {
    if (is_state_switched) {
        forcus -= 1;
        shoot2 = false;
        noshoot_time = 0;
    }
    if (reached_last_frame()) state = darkalex_state_chase;
    if (shoot2 || !elapsed(2)) return;

    shoot2 = true;
    auto& shot = create_projectile_from_pool_heartrate<o_darkalex_projectile0>({x, y - 12}, pool_shots, no_hearts);
    shot.unit_vector = straight_down;
    shot.time = fight_clock;
    shot.depth = layer::projectiles - 1;
    sound_play_enemy_shot(1);
}

void o_darkalex::rain_ammunition() {
    if (!run_down(shoot_time)) return;

    const double column = rng.whole(12, level_width - 12);
    create_projectile_from_pool_heartrate({column, 0}, pool_ammunition, no_hearts).unit_vector = straight_down;
    shoot_time = rng.whole(40, 50);
}

void o_darkalex::babble() {
    if (destroyed_emoji_time.every(12)) comment(fx_rng.pick(last_words));
}
