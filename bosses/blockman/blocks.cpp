/*
 * Sinks the blocks of a wave and settles what they leave behind. Block destroys itself at its
 * floor line, and on_destroy then goes by the height to tell a broken block from one that merely
 * arrived. Only a broken one calls reward, which some kinds override to give more gems, a blast or
 * nothing.
 */
#include "bosses/blockman/blocks.h"

#include "art/bosses/blockman.h"
#include "combat/drops.h"
#include "combat/player.h"
#include "core/layers.h"
#include "engine/random.h"

namespace {

// Unlike other areas it never times out, and hurts for as long as its block lasts.
class o_blockman_breakable_damagearea : public o_damagearea {
public:
    void create() override {
        sprite = s_blockman_breakable_damagearea;
        alpha = 0;
    }
    void begin_step() override {
        if (parent) move_to(parent->position());
    }

    Ref<Block> parent;
};

constexpr double high_floor_line = 175;

}  // namespace

void Block::create() {
    o_shield::create();
    roundable = follow = collidable_proj_child = false;
}

void Block::step() {
    o_shield::step();
    // The sinking is summed in offset, so rounding y below takes no fractions from it.
    offset.y += move_speed * time_delta();
    if (on_whole_pixels) y = std::floor(y + tolerance);
    if (at_least(y, floor_line)) destroy();
}

void Block::on_destroy() {
    o_shield::on_destroy();
    if (below(y, floor_line)) reward();
}

void Block::reward() {
    const double fx = rng.whole(-3, 3);
    const double fy = rng.whole(-1, 3);
    create_gem(2, position(), {fx, fy});
}

void o_blockman_breakable::create() {
    Block::create();
    sprite = s_blockman_breakable;

    // The area follows the block through parent, and the block keeps hazard so that it can take
    // the area with it when it goes.
    auto& area = spawn<o_blockman_breakable_damagearea>(position(), depth);
    area.parent = *this;
    hazard = area;
}

void o_blockman_breakable::on_destroy() {
    Block::on_destroy();
    if (hazard) hazard->destroy();
}

void o_blockman_brock::create() {
    Block::create();
    sprite = s_blockman_brock;
    floor_line = high_floor_line;
}

void o_blockman_gem::create() {
    Block::create();
    sprite = s_blockman_gem;
    on_whole_pixels = false;
}

void o_blockman_gem::meetings() {
    meet<o_dropgetter>([&](o_dropgetter&) { destroy(); });
}

void o_blockman_gem::reward() {
    for (int burst = 0; burst < 3; ++burst) Block::reward();
}

void o_blockman_bomb::create() {
    Block::create();
    sprite = s_blockman_bomb;
}

// Runs only when the bomb is broken above its floor line; one that sinks all the way doesn't go
// off.
void o_blockman_bomb::reward() {
    spawn<o_missile_damagearea>(position(), layer::effects);
}

void o_blockman_shield::create() {
    Block::create();
    sprite = s_blockman_shield;
    hp = 999;
    damageable = false;
    collidable_proj_child = true;
    floor_line = high_floor_line;
}
