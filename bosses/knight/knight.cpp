/*
 * Runs a boss whose shields decide how he fights. While any stand, the chooser alternates between
 * falling pictures and a swinging stream. When the last one breaks, follow_shields starts a clock
 * of 1000 frames and sends him to a second chooser with heavier versions of both; when it runs
 * out, he regroups and raises new shields. step() asks follow_shields first and leaves the switch
 * out on a frame where it changed the state. choose_attack clears the pattern's progress and the
 * count of legs before drop_glyphs or swing uses them.
 */
#include "bosses/knight/knight.h"

#include "art/bosses/knight.h"
#include "bosses/common/choosers.h"
#include "bosses/common/run_down.h"
#include "combat/drops.h"
#include "combat/pools.h"
#include "combat/shield.h"
#include "combat/shot.h"
#include "core/battle_state.h"
#include "core/rooms.h"

namespace {

class o_knight_shield1 : public o_shield {
    void create() override {
        o_shield::create();
        sprite = s_knight_shield1;
        circular_length = 36;
    }
};

class o_knight_projectile1 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_knight_projectile1, s_knight_projectile1_friend);
        move_speed = 2;
        trail = {15};
        roll_friend();
    }
};

class o_knight_projectile2 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_knight_projectile2, s_knight_projectile2_friend);
        move_speed = 1.2;
        angle_to_dir = true;
        trail = {15};
        roll_friend();
    }
};

class o_knight_projectile3 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_knight_projectile3);
        move_speed = 1.4;
    }
};

enum : Pool { pool_daggers = 1, pool_tadpoles, pool_frogspawn };

constexpr int first_shields = 8;
constexpr int later_shields = 11;
constexpr double unshielded_frames = 1000;

constexpr DrawnPicture arrow_picture{R"(
    #.#
    #.#
    .#.
)"};
constexpr std::string_view blade_picture[] = {"###", "###", "###", "###", ".#."};
constexpr PixelPattern arrows{
    .picture = arrow_picture, .time_int = 30, .int_1timing = 5, .spacing = 7, .obj = pool_daggers};
constexpr PixelPattern blades{
    .picture = blade_picture, .time_int = 22, .int_1timing = 4, .spacing = 9, .obj = pool_daggers};

constexpr RingPattern slow_stream(double spin) {
    // A leg of 80 frames at 2 degrees turns 160 degrees, from 220 through straight down at 270 to
    // 380, which is 20. The leg with the opposite spin brings it back.
    return {.radius = 36, .rotation = 220, .spin_speed = spin, .time_int = 5, .obj = pool_tadpoles};
}
constexpr RingPattern fast_stream(double spin, Pool pool) {
    // Here a leg is 30 frames at 5.5 degrees, which makes 165: from 200 to 365.
    return {.radius = 36, .rotation = 200, .spin_speed = spin, .time_int = 2, .obj = pool};
}

// Power comes from his bullets, so he can't wait for a player who has none; and the king starts with none.
bool player_is_stranded() {
    // An arrow still in flight or a drop still on the field counts as a chance to regain power, so
    // both must be gone too.
    return battle.game_start && !battle.can_afford_shot() && !first<o_player_arrow>() && !first<o_drop>();
}

}  // namespace

// One leg of a stream that swings to and fro.
struct o_knight::Sweep {
    RingPattern stream;
    double frames;
    int next_leg;
    int legs;  // in the whole attack
};

void o_knight::create() {
    boss_init(600);
    create_pool(pool_daggers, kind<o_knight_projectile1>);
    create_pool(pool_tadpoles, kind<o_knight_projectile2>);
    create_pool(pool_frogspawn, kind<o_knight_projectile3>);
    set_hover({.drop = 16});
}

Sprite o_knight::get_state_data(int for_state) const {
    switch (for_state) {
        case knight_state_regroup:
        case knight_state_unshielded_chooser: return s_knight_unshielded;
        case knight_state_glyphs:
        case knight_state_sweep:
        case knight_state_sweep_back: return s_knight_attack;
        case knight_state_heavy_glyphs:
        case knight_state_fast_sweep:
        case knight_state_fast_sweep_back: return s_knight_attack_unshielded;
        case boss_state_defeated: return s_knight_defeated;
        default: return s_knight;
    }
}

void o_knight::step() {
    Boss::step();
    hover();
    // The new state must not see the clock of the one that was cut off.
    if (follow_shields()) return;

    switch (state) {
        case boss_state_hidden:
            if (!appear()) break;
            // The shields have to be up before the intro, which takes any number other than
            // first_shields as the sign to begin.
            raise_shields(first_shields);
            comment(Emoji::slightly);
            break;
        case boss_state_intro:
            // He holds back while all 8 shields stand and the player can still act. One broken
            // shield is enough to start him.
            if (shield_num == first_shields && !player_is_stranded()) break;
            if (after(60, boss_state_chooser)) comment(Emoji::pouting);
            break;
        case knight_state_regroup: after(30, knight_state_raise_shields); break;
        case knight_state_raise_shields:
            // Only on entry, or each of the 40 frames would add another 11. They stand before the
            // chooser looks at shield_num.
            if (is_state_switched) raise_shields(later_shields);
            if (after(40, boss_state_chooser)) comment(Emoji::slightly);
            break;
        case boss_state_chooser:
            // The unshielded attacks come back to this state as well, and are passed on from here
            // as long as there are no shields.
            if (shield_num <= 0) {
                state = knight_state_unshielded_chooser;
            } else {
                choose_attack(60, knight_state_glyphs, knight_state_sweep);
            }
            break;
        case knight_state_unshielded_chooser:
            comment_on_entry(Emoji::angry);
            choose_attack(90, knight_state_heavy_glyphs, knight_state_fast_sweep);
            break;
        case knight_state_glyphs: drop_glyphs(arrows); break;
        // Three legs of 80 frames: there, back and there again, 240 frames in all.
        case knight_state_sweep: swing({slow_stream(2), 80, knight_state_sweep_back, 3}); break;
        case knight_state_sweep_back: swing({slow_stream(-2), 80, knight_state_sweep, 3}); break;
        case knight_state_heavy_glyphs: drop_glyphs(blades); break;
        case knight_state_fast_sweep:
            // The legs one way fire frogspawn, which has no roll for a friendly bullet; the legs
            // back fire tadpoles, which do.
            swing({fast_stream(5.5, pool_frogspawn), 30, knight_state_fast_sweep_back, 7});
            break;
        case knight_state_fast_sweep_back:
            swing({fast_stream(-5.5, pool_tadpoles), 30, knight_state_fast_sweep, 7});
            break;
        case boss_state_defeated: smoulder(DefeatSmoke::sounding, Emoji::confounded); break;
    }
}

// Cuts off whatever he is doing when the last shield breaks, and again when new ones are due. True if it did.
bool o_knight::follow_shields() {
    if (state == boss_state_defeated) return false;

    const int before = state;
    // A clock that is still running bars this branch; otherwise he would be sent back to the
    // chooser on every frame without shields. States numbered below boss_state_chooser are left
    // alone, so a lack of shields starts no clock there.
    if (state >= boss_state_chooser && shield_num <= 0 && at_most(shield_reactive_count, 0)) {
        shield_reactive_count = unshielded_frames;
        state = knight_state_unshielded_chooser;
    }
    // The first test keeps a clock that has already run out from sending him to regroup again.
    if (above(shield_reactive_count, 0) && run_down(shield_reactive_count)) state = knight_state_regroup;
    return state != before;
}

void o_knight::raise_shields(int count) {
    create_shield(kind<o_knight_shield1>, position(), 0, count);
}

// Glyphs and sweeps take turns, across both choosers.
void o_knight::choose_attack(double wait, int glyphs, int sweep) {
    if (!elapsed(wait)) return;
    state = pick_other(2, pre_chosen) == 0 ? glyphs : sweep;
    bullet_hell_array0 = {};
    // Legs are counted across the two sweep states, so the count is cleared here and not on
    // entering either.
    straight_count = 0;
}

void o_knight::drop_glyphs(const PixelPattern& glyph) {
    const double centre_x = rng.whole(20, level_width - 20);
    // Taken from orig.y, so his hovering doesn't shift the rows of a picture against each other.
    bullet_hell_generator_pixel_friendunit({centre_x, orig.y + 8}, glyph, bullet_hell_array0, {});
    after(240, boss_state_chooser);
}

void o_knight::swing(const Sweep& leg) {
    hold_last_frame();
    // The pattern's progress isn't cleared between legs, so the next leg takes over the aim where
    // this one left it.
    bullet_hell_generator(position(), leg.stream, bullet_hell_array0);
    // after() is true only as a leg ends, so each leg counts once. It has already set the next
    // leg's state by then, and on the last leg the chooser replaces it.
    if (after(leg.frames, leg.next_leg) && ++straight_count == leg.legs) state = boss_state_chooser;
}
