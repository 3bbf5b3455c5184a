/*
 * Keeps two helpers in step with the player: a ghost at her mirrored x, whose smoke trail advances
 * only when that x changes, and a sword area that strikes bullets during a swing.
 */
#include "combat/companions.h"

#include "art/characters.h"
#include "combat/arena.h"
#include "combat/player.h"
#include "combat/projectile.h"

void o_ghost::create() {
    sprite = s_ghost;
}

void o_ghost::step() {
    const double mirrored = level_width - player().x;
    if (about_equal(x, mirrored)) return;
    x = mirrored;
    trail.update(position());
}

void o_king_sword_col::create() {
    mask = &arena::sword_mask;
}

void o_king_sword_col::step() {
    move_to(player().position());
}

void o_king_sword_col::meetings() {
    if (is_swinging()) meet<o_projectile>([&](o_projectile& bullet) { bullet.on_sword(position()); });
}
