/*
 * Moves a formation of bullets as one body. A carrier travels and turns, and its riders work out
 * their places from its position and angle at the start of a step. The carrier counts its riders,
 * who sign off in `on_destroy`, and it goes once none are left.
 */
#include "combat/cluster.h"

#include "combat/pools.h"

namespace {

// About a formation's size, so that the carrier leaves the room only after its riders have met the wall.
constexpr Mask carrier_mask{MaskShape::box, -16, -16, 16, 16};

}  // namespace

void o_projectile_cluster::create() {
    Fired::create();
    mask = &carrier_mask;
    children_num = 0;
    angle = 0;
    spin_speed = 0;
}

void o_projectile_cluster::step() {
    move_straight();
    angle += spin_speed * time_delta();
    // Riders must be added before the carrier's first step, or this ends it at once.
    if (children_num <= 0) destroy();
}

o_projectile_cluster_child& o_projectile_cluster::create_projectile_cluster_child(Vec offset, Pool pool) {
    // This spot is provisional: until `begin_step` sets `placed`, the rider is neither drawn nor
    // stopped by walls.
    auto& rider = create_projectile_from_pool<o_projectile_cluster_child>({0, -30}, pool);
    rider.parent = *this;
    rider.len = distance({}, offset);
    rider.orig_dir = direction_to({}, offset);
    ++children_num;
    return rider;
}

void o_projectile_cluster_child::create() {
    o_projectile::create();
    parent = {};
    len = 0;
    orig_dir = 0;
    placed = false;
}

void o_projectile_cluster_child::begin_step() {
    o_projectile::begin_step();
    if (!parent) return projectile_destroy();

    // With `orig_dir` 90 and the carrier at 30, the rider stands `len` away at 120 degrees.
    move_to(parent->position() + along(orig_dir + parent->angle, len));
    if (placed) return;
    placed = true;
    if (angle_to_dir) facing = parent->angle;
    if (parent->is_friend() && !is_heart()) make_friend();
}

void o_projectile_cluster_child::meet_wall(o_wall& wall) {
    if (placed) o_projectile::meet_wall(wall);
}

void o_projectile_cluster_child::draw() {
    if (placed) o_projectile::draw();
}

void o_projectile_cluster_child::on_destroy() {
    if (parent) --parent->children_num;
}
