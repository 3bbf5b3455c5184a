/*
 * Runs a boss whose four attacks send out chains and streams of pooled bullets. The chooser state
 * picks an attack and resets what it needs, and the attack then runs on through `step`. Three
 * attacks go back to the chooser by the clock. The swing goes back by count instead, switching
 * between a state that adds links and one that pauses after each finished chain.
 */
#include "bosses/zinovia/zinovia.h"

#include "art/bosses/common.h"
#include "art/bosses/zinovia.h"
#include "bosses/common/bounce.h"
#include "bosses/common/choosers.h"
#include "combat/pools.h"
#include "core/music.h"

namespace {

class o_zinovia_projectile2 : public ChainLink {
    void create() override {
        ChainLink::create();
        wear(s_zinovia_projectile2, s_zinovia_projectile2_friend);
        move_speed = 1.2;
        roll_friend();
    }
};

class o_zinovia_projectile3 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_zinovia_projectile3, s_zinovia_projectile2_friend);
        move_speed = 1.2;
        roll_friend();
    }
};

class o_zinovia_projectile4 : public ChainLink {
    void create() override {
        ChainLink::create();
        wear(s_zinovia_projectile4, s_zinovia_projectile1_friend);
        // Swung chains leave 15 to 45 degrees off straight down, so their links wear the diagonal
        // picture.
        frame = link_frame_diagonal;
        move_speed = 1.5;
        draw_outline = false;
        roll_friend();
    }
    void step() override {
        ChainLink::step();
        // A link that turns back at the side is mirrored, so that its diagonal picture goes on
        // matching its course.
        if (turn_at_side_bands(*this, 20)) xscale = -xscale;
    }
};

enum : Pool { pool_zigzag, pool_sweep, pool_triples, pool_swing };

// The zig-zag has to stay first, since the opening attack is taken from index 0.
constexpr std::array attacks{zinovia_state_zigzag, zinovia_state_swing, zinovia_state_triples, zinovia_state_sweep};

constexpr RingPattern triples{.radius = 26,
                              .unit_num = 3,
                              .unit_int = 40,
                              .rotation = 200,
                              .spin_speed = 0.5,
                              .time_int = 12,
                              .obj = pool_triples};

// Links are counted from 0 to the tail's 5, so a chain has 6 of them and a full swing has 42.
constexpr int swung_chains = 7;
constexpr int chain_num_max = 5;  // the tail's index

// The two streams pick their pictures differently, by the degrees that they lean to the right of straight down.

void slant_right_link(o_projectile& link, double lean) {
    // The limits belong to the lower picture: a lean of 20 gives frame 0, 45 gives 1 and 46 gives
    // 2.
    link.frame = std::abs(lean) <= 20 ? 0 : std::abs(lean) <= 45 ? 1 : 2;
}

void slant_left_link(o_projectile& link, double lean) {
    constexpr std::array frames{0, 1, 2, 1, 0};

    // Cuts the lean into sectors of 15 degrees that include their upper edge: 30 gives sector 1,
    // 31 gives 2 and 70 gives 4. A lean of 0 works out at -1, which the clamp lifts to 0.
    const int sector = std::clamp(static_cast<int>(std::ceil(std::abs(lean) / 15)) - 1, 0, 4);
    link.frame = frames[sector];
    // Sectors 1 and 3 share a picture but are mirrored for opposite sides: a lean of -20 is
    // flipped, and so is one of 50.
    if ((sector == 1 && lean < 0) || (sector == 3 && lean > 0)) link.xscale = -1;
}

// Makes a swung chain's link its head or its tail. A heart goes on looking like one.
void make_chain_end(o_projectile& link, Sprite look, Sprite friend_look, double weight) {
    if (!link.is_heart()) link.sprite = link.is_friend() ? friend_look : look;
    // This turns round whatever side the link already has, so the caller must set `xscale` first
    // and call this once for a link.
    link.xscale = -link.xscale;
    link.damage_rate = weight;
}

}  // namespace

void o_zinovia::create() {
    boss_init(800);
    create_pool(pool_zigzag, kind<o_zinovia_projectile1>);
    create_pool(pool_sweep, kind<o_zinovia_projectile2>);
    create_pool(pool_triples, kind<o_zinovia_projectile3>);
    create_pool(pool_swing, kind<o_zinovia_projectile4>);
    set_hover({.drop = 16});
}

Sprite o_zinovia::get_state_data(int for_state) const {
    switch (for_state) {
        case zinovia_state_zigzag: return s_zinovia_attack;
        case boss_state_defeated: return s_zinovia_defeated;
        default: return s_zinovia;
    }
}

void o_zinovia::step() {
    Boss::step();
    hover();

    switch (state) {
        case boss_state_hidden: appear(); break;
        case boss_state_intro:
            if (after_game_start(zinovia_state_pause)) comment(Emoji::unamused);
            break;
        case zinovia_state_pause: after(60, boss_state_chooser); break;
        case boss_state_chooser: choose_attack(); break;
        case zinovia_state_zigzag:
            comment_on_entry(Emoji::pouting);
            zigzag.lay(y + 8, pool_zigzag);
            after(300, boss_state_chooser);
            break;
        case zinovia_state_sweep:
            if (shot_count.every(4)) sweep();
            after(180, boss_state_chooser);
            break;
        case zinovia_state_triples:
            bullet_hell_generator(position(), triples, bullet_hell_array0);
            after(180, boss_state_chooser);
            break;
        case zinovia_state_swing:
            if (shot_count.every(4)) swing_chain();
            break;
        case zinovia_state_swing_pause:
            // When the pause is over, `after` has already set the swing state again. After the
            // seventh chain this overwrites it in the same step, before an eighth can begin.
            if (after(30, zinovia_state_swing) && chains_done == swung_chains) state = boss_state_chooser;
            break;
        case boss_state_defeated: smoulder(DefeatSmoke::silent); break;
    }
}

void o_zinovia::choose_attack() {
    if (!elapsed(40)) return;
    // She always opens with the zig-zag chain.
    pre_chosen = pre_chosen < 0 ? 0 : pick_other(attacks.size(), pre_chosen);
    state = attacks[pre_chosen];
    // Clears the wait that the last attack left, so that it doesn't delay this one's first shot.
    shot_count = {};

    switch (state) {
        case zinovia_state_zigzag: zigzag.start(); break;
        // `sweep` adds 8 before it uses the phase, so the first pair goes out at 98 and leans
        // about 69 degrees to the right, close to the widest.
        case zinovia_state_sweep: shot_deg = 90; break;
        case zinovia_state_triples:
            // The cycle runs on from the last visit, so the first volley may be late.
            bullet_hell_array0.spin_offset = 0;
            comment(Emoji::crying);
            break;
        case zinovia_state_swing:
            chains_done = 0;
            comment(Emoji::slightly);
            break;
    }
}

void o_zinovia::sweep() {
    // A full swing over and back takes 360 / 8 = 45 pairs. At one pair every 4 frames that is 180
    // frames, the length of the attack, so a change to one of these numbers cuts the swing short
    // or repeats part of it.
    shot_deg = wrap(shot_deg + 8, 360);
    const double lean = 70 * sin_deg(shot_deg);

    o_projectile& right = create_projectile_from_pool({x + 18, y + 12}, pool_sweep);
    right.aim(270 + lean);
    slant_right_link(right, lean);
    o_projectile& left = create_projectile_from_pool({x - 18, y + 12}, pool_sweep);
    left.aim(270 + lean);
    slant_left_link(left, lean);
    sound_play_enemy_shot();
}

void o_zinovia::swing_chain() {
    // The first link settles the angle and the column for the whole chain. She goes on hovering
    // between links, and reading `x` anew would bend the chain.
    if (chain_num == 0) {
        const int side = rng.side();
        chain_dir = 270 + side * rng.whole(15, 45);
        chain_x = x;
        sound_play_enemy_shot();
    }

    o_projectile& link = create_projectile_from_pool({chain_x, y + 18}, pool_swing);
    link.aim(chain_dir);
    // The angle is at least 15 degrees off 270, so the sign is not 0 and the link keeps its width.
    // An angle of 300 gives -1, and 240 gives 1.
    link.xscale = -sign(chain_dir - 270);
    if (chain_num == 0) make_chain_end(link, s_zinovia_projectile4b, s_zinovia_projectile4b_friend, 4);
    // The count is compared before it is raised: links 0 to 4 return here, and link 5 goes on to
    // become the tail.
    if (chain_num++ < chain_num_max) return;

    make_chain_end(link, s_zinovia_projectile5, s_zinovia_projectile5_friend, 2);
    chain_num = 0;
    ++chains_done;
    state = zinovia_state_swing_pause;
}
