#include "tools/harness/bot/aim.h"

#include "combat/player.h"
#include "core/battle_state.h"
#include "core/progress.h"
#include "tools/harness/bot/route.h"

namespace {

using Role = Thing::Role;

constexpr Flight missile{.speed = 5, .wait = 24};
constexpr std::array<Flight, character_count> flights{{{},
                                                       {.speed = 2.6, .range = 108},
                                                       {.speed = 5},
                                                       {.speed = 6, .damage = 0.5},
                                                       missile,
                                                       {},
                                                       missile,
                                                       {1, 0, 200, 100, 12}}};

constexpr double muzzle_height = 8;
constexpr double shield_share = 0.6;  // wearing a shield down is worth less than hurting the boss
constexpr double gems_only = 0.5;
constexpr double impatience = 0.03;  // what a shot loses by each frame of waiting for it
// Of what lies behind a wall that the shot removes, which only the next shot gets at.
constexpr double opening_share = 0.3;

// Riders are scattered on their rings, so they catch only part of what passes there.
double riders_reach(int captures) {
    return std::min(4.0 * captures, captures < 16 ? 18.0 : 28.0);
}

}  // namespace

Flight own_flight() {
    Flight flight = flights[progress.chara_id];
    if (battle.in_break()) flight.radius *= 2;
    return flight;
}

double muzzle_y() {
    return player().y - muzzle_height;
}

double shot_value(const Field& field, double x, double delay) {
    const Flight flight = own_flight();
    const double radius = flight.radius;
    // The king's shot is no larger in a Break, which his full gauge always is. Only what a shot must strike squarely is
    // judged by its true size; elsewhere the generous guess serves the bot better.
    const double true_radius = progress.chara_id == chara_king ? flights[progress.chara_id].radius : radius;
    const double lift_off = delay + flight.wait;
    double damage = flight.damage;
    int captures = 0;
    double share = 1;

    for (const Thing& thing : field.things) {
        if (thing.role == Role::hazard || thing.role > Role::wall) continue;
        const double gap = muzzle_y() - thing.centre.y - thing.velocity.y * lift_off;
        const double closing = flight.speed + thing.velocity.y;
        if (gap < -thing.half.y || closing < 0.2) continue;
        const double frames = std::max(0.0, gap - thing.half.y) / closing;
        if (frames * flight.speed > flight.range + riders_reach(captures)) continue;

        const double miss = std::abs(thing.centre_after(lift_off + frames).x - x) - thing.half.x;
        if (thing.role == Role::bullet) {
            if (miss > radius + riders_reach(captures)) continue;
            const bool direct = miss < radius;
            for (int left = direct ? thing.count : 1; left > 0; --left, ++captures) {
                damage += std::max(2.0, damage / (direct ? 5 : 10)) * thing.weight;
            }
        } else if (thing.role == Role::target || thing.role == Role::mine) {
            if (miss < riders_reach(captures) / 2) {
                return share * (damage + (damage >= thing.health ? thing.bounty : 0));
            }
        } else if (miss < (thing.role == Role::shield ? radius : true_radius)) {
            if (thing.role == Role::shield) return share * damage * shield_share;
            if (thing.role == Role::blocker) return share * gems_only;
            if (!thing.falls) return 0;
            // The next shot sets off afresh.
            share *= opening_share;
            damage = flight.damage;
            captures = 0;
        }
    }
    return 0;
}

Aim best_aim(const Field& field) {
    Aim best{level_width / 2, 0};
    const auto consider = [&](double x, double delay) {
        const double value = shot_value(field, x, delay) / (1 + impatience * delay);
        if (value > best.value) best = {x, value};
    };
    if (walking_speed() == 0) return best;

    for (double x = 12; x < level_width - 8; x += 4) {
        const double walk = std::abs(x - resting_x()) / walking_speed();
        for (double wait : {4, 24}) consider(x, walk + wait);
    }
    return best;
}
