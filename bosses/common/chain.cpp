/*
 * Lays a falling zig-zag of links, one flat run or one diagonal link at a time. `chain_count`
 * spaces the calls, `chain_turn` picks the kind of run, and `chain_x` with `chain_dir` says where
 * the next link goes. `start` resets these before each attack.
 */
#include "bosses/common/chain.h"

#include "art/bosses/common.h"
#include "combat/pools.h"
#include "core/layers.h"
#include "core/music.h"
#include "engine/random.h"

namespace {

constexpr double leftmost = 20;
constexpr double rightmost = 123;
constexpr int chain_row_min = 2;
constexpr int chain_row_max = 5;

o_projectile& drop_link(Vec at, Pool pool, int picture) {
    o_projectile& link = create_projectile_from_pool(at, pool);
    link.unit_vector = straight_down;
    link.frame = picture;
    return link;
}

}  // namespace

void ChainLink::create() {
    o_projectile::create();
    // Stops the animation, so that the picture chosen in `drop_link` stays.
    imgspeed = 0;
}

void ChainLink::step() {
    o_projectile::step();
    depth = layer::projectiles + static_cast<int>(y);
}

void o_zinovia_projectile1::create() {
    ChainLink::create();
    wear(s_zinovia_projectile1, s_zinovia_projectile1_friend);
    draw_outline = false;
}

void ZigZagChain::start() {
    chain_x = rng.whole(16, 128);
    chain_dir = 1;
    chain_turn = false;
    chain_count = {};
}

void ZigZagChain::lay(double y, Pool pool) {
    if (sound_count.every(10)) sound_play_enemy_shot();
    if (!chain_count.due()) return;

    if (chain_turn) {
        lay_diagonal_link(y, pool);
    } else {
        lay_flat_run(y, pool);
    }
}

void ZigZagChain::lay_flat_run(double y, Pool pool) {
    const int links = rng.whole(3, 5);
    // The draw may equal `links`, in which case the run has no friend: one chance in four for
    // three links.
    const int friend_index = rng.whole(0, links);

    for (int i = 0; i < links; ++i) {
        o_projectile& link = drop_link({chain_x, y}, pool, link_frame_flat);
        // The link is already laid when the edge is found; the run then ends early, with the
        // direction turned.
        if (!advance(10)) break;
        if (i == friend_index) link.make_friend();
    }
    chain_x -= chain_dir;
    chain_count.left = 3;
    begin_diagonal_run();
}

void ZigZagChain::lay_diagonal_link(double y, Pool pool) {
    o_projectile& link = drop_link({chain_x, y}, pool, link_frame_diagonal);
    link.xscale = chain_dir;
    if (chain_row_count++ == friend_pos) link.make_friend();
    chain_count.left = 7;

    const bool run_over = --chain_row == 0;
    // One run in three is followed by another diagonal the other way, which starts from the same x
    // because `advance` is skipped.
    if (run_over && rng.one_in(3)) {
        chain_dir = -chain_dir;
        return begin_diagonal_run();
    }
    if (run_over) {
        chain_turn = false;
        chain_count.left = 3;
    }
    advance(8);
}

void ZigZagChain::begin_diagonal_run() {
    chain_turn = true;
    chain_row = rng.whole(chain_row_min, chain_row_max);
    chain_row_count = 0;
    // For a run of 4 the draw is 0 to 6, and 4, 5 and 6 leave it without a friend.
    friend_pos = rng.whole(0, chain_row + 2);
}

bool ZigZagChain::advance(double spacing) {
    const double next = chain_x + chain_dir * spacing;
    // Going right from 118 by 10 would give 128, past 123, so the direction flips and `chain_x`
    // stays at 118.
    if (next < leftmost || next > rightmost) {
        chain_dir = -chain_dir;
        return false;
    }
    chain_x = next;
    return true;
}
