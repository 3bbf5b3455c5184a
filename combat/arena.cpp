/*
 * Builds the battle room's fixed surroundings: walls for bullets, closer ones for the player, and
 * a floor of tiles.
 */
#include "combat/arena.h"

#include "art/combat.h"
#include "core/layers.h"

void o_tile::create() {
    sprite = s_tile;
    animation_speed = 0;
}

void place_arena() {
    constexpr Bounds in = arena::bullet_space;
    constexpr double thick = arena::wall_thickness;
    // The blocks run out to these edges and so overlap at the corners, leaving no gap there. The
    // left one spans -256 to 0 across and -312 to 464 down.
    constexpr Bounds out{in.left - thick, in.top - thick, in.right + thick, in.bottom + thick};

    spawn<o_wall>({}, layer::instances, Bounds{out.left, out.top, in.left, out.bottom});
    spawn<o_wall>({}, layer::instances, Bounds{in.right, out.top, out.right, out.bottom});
    spawn<o_wall>({}, layer::instances, Bounds{out.left, out.top, out.right, in.top});
    spawn<o_wall>({}, layer::instances, Bounds{out.left, in.bottom, out.right, out.bottom});
    spawn<o_wall_to_player>({}, layer::instances, Bounds{out.left, out.top, arena::player_left, out.bottom});
    spawn<o_wall_to_player>({}, layer::instances, Bounds{arena::player_right, out.top, out.right, out.bottom});
    spawn<o_outer_wall>({}, layer::instances);

    for (Vec at{0, arena::floor_y}; at.y < level_height; at.y += s_tile->height) {
        // A tile that starts inside the room is laid whole, even if it reaches past the edge.
        for (at.x = 0; at.x < level_width; at.x += s_tile->width) spawn<o_tile>(at, layer::tile);
    }
}
