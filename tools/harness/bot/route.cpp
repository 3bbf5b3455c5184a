/*
 * Finds the cheapest way to walk over the next few steps, on a grid of steps by pixel columns.
 * survey() must come first, since it clears the grid and sets the player's box, stride and step
 * length that the rest relies on; it then adds costs for dangers and takes some off for pickups.
 * lean_towards() may add a pull to a column, and best_move() works back from the last step to
 * choose a key. in_danger() looks at the costs alone, without the pull.
 */
#include "tools/harness/bot/route.h"

#include "combat/arena.h"
#include "combat/player.h"
#include "core/battle_state.h"
#include "core/character_data.h"

namespace {

using Role = Thing::Role;

// Costs for one step.
constexpr double hit_cost = 100;
constexpr double near_miss_cost = 8;
constexpr double blast_cost = 25;
constexpr double pull_cost = 0.02;  // a pixel
constexpr float walking_cost = 0.02F;
// The further ahead, the less sure the guess.
constexpr float discount = 0.93F;

constexpr double near_miss = 4;
constexpr double blast_reach = 34;
constexpr double beam_half_width = 7;
constexpr double sure_reach = 12;  // of the pickup box
constexpr double possible_reach = 24;
constexpr int first_column = 8;
constexpr int last_column = 136;

double worth_of(Role role) {
    // With an empty gauge a gem is worth 4.4, with a full one still 0.4, so it is fetched if
    // nothing else matters.
    const double hunger = 1.1 - std::min(battle.power_fill(), 1.0);
    switch (role) {
        case Role::gem:
        case Role::gift: return 4 * hunger;
        case Role::heart: return battle.player_hurt() ? 4 : 0;
        case Role::burden: return -40;
        default: return 0;
    }
}

}  // namespace

double resting_x() {
    // Allows for the player sliding on: at x 70 with a velocity of 1.5 it counts as being at 73.
    return player().x + 2 * player().velocity.x;
}

double walking_speed() {
    constexpr double dashing_speed = 1.4;
    return progress.chara_id == chara_obsidian ? dashing_speed : 2 * character_data[progress.chara_id].move_speed;
}

void Route::survey(const Field& field) {
    costs = {};
    pull = {};
    // Its left and right become offsets from the player, while top and bottom stay places on the
    // field. avoid() counts on both.
    body = player().bounds().moved({-player().x, 0});
    start = std::clamp(static_cast<int>(std::lround(resting_x())), first_column, last_column);
    stride = std::max(1, static_cast<int>(walking_speed() * 3));
    // The stride is whole pixels, so the step is shortened to match: at a speed of 1.4, 4.2 px
    // becomes 4, and the step 4 / 1.4 = 2.86 frames. A speed of 0 would divide by zero.
    step_frames = walking_speed() > 0 ? stride / walking_speed() : 3;

    for (const Thing& thing : field.things) {
        if (thing.hurts()) {
            avoid(thing);
        } else if (const double worth = worth_of(thing.role); worth != 0) {
            fetch(thing, worth);
        }
    }
    for (const Ray& ray : field.rays) avoid(ray);
}

void Route::lean_towards(double x, double strength) {
    for (int column = 0; column < columns; ++column) {
        pull[column] += static_cast<float>(std::abs(column - x) * strength * pull_cost);
    }
}

void Route::add(int step, double left, double right, double cost) {
    const int from = static_cast<int>(std::clamp(std::ceil(left), 0.0, level_width));
    // The -1 leaves the loop empty for a span wholly to the left of the field; a span beyond the
    // right edge likewise starts past its end.
    const int to = static_cast<int>(std::clamp(std::floor(right), -1.0, level_width - 1));
    for (int column = from; column <= to; ++column) costs[step][column] += static_cast<float>(cost);
}

void Route::avoid(const Thing& thing) {
    const double reach = thing.half.x + body.right + 1;
    // The player follows the keys a little late, which the step's extra frame allows for.
    Vec from = thing.centre_after(step_frames / 2);
    for (int step = 0; step < steps; ++step) {
        const Vec to = thing.centre_after((step + 1.5) * step_frames + 1);
        // Takes in all that the thing sweeps over between both moments, so that a fast one can't
        // slip through between steps.
        const auto [top, bottom] = std::minmax(from.y, to.y);
        if (bottom + thing.half.y + 1 > body.top && top - thing.half.y - 1 < body.bottom) {
            const auto [left, right] = std::minmax(from.x, to.x);
            add(step, left - reach, right + reach, hit_cost);
            if (thing.velocity != Vec{}) add(step, left - reach - near_miss, right + reach + near_miss, near_miss_cost);
            if (thing.explodes) {
                // The three spans lie within each other, so the blast costs 75 near the middle and
                // 25 at its rim.
                for (double part : {0.5, 0.75, 1.0}) {
                    add(step, left - blast_reach * part, right + blast_reach * part, blast_cost);
                }
            }
        }
        from = to;
    }
}

void Route::avoid(const Ray& ray) {
    for (int step = 0; step < steps; ++step) {
        const Vec heading = along(ray.angle + ray.turn * (step + 1) * step_frames);
        // A beam that points upwards or runs nearly level is left out, which also keeps the
        // divisions below from blowing up.
        if (heading.y < 0.3) continue;
        const double x = ray.origin.x + heading.x / heading.y * (player().y - ray.origin.y);
        // A slanting beam cuts a wider strip at the player's height: twice as wide where heading.y
        // is 0.5.
        const double reach = (beam_half_width + body.right) / heading.y;
        add(step, x - reach, x + reach, hit_cost);
        add(step, x - reach - near_miss, x + reach + near_miss, near_miss_cost);
    }
}

// It counts in the first few steps in which it is low enough, or a slow one would be worth many.
void Route::fetch(const Thing& thing, double worth) {
    const double pickup_reach = worth > 0 ? sure_reach : possible_reach;
    int chances = 4;
    for (int step = 0; step < steps && chances > 0; ++step) {
        const Vec at = thing.centre_after((step + 1) * step_frames);
        if (at.y < player().y - pickup_reach || at.y > arena::bullet_space.bottom + pickup_reach) continue;
        add(step, at.x - pickup_reach, at.x + pickup_reach, -worth);
        // A burden has a negative worth, so it never uses up its chances and costs 40 in every
        // step in which it is within reach.
        if (worth > 0) --chances;
    }
}

int Route::best_move() {
    Row ahead{};  // the least cost from each column on
    const auto walk = [&](int column, int move) {
        return ahead[std::clamp(column + move * stride, first_column, last_column)] + walking_cost;
    };
    for (int step = steps - 1; step >= 0; --step) {
        Row here{};
        for (int column = first_column; column <= last_column; ++column) {
            // Here `ahead` still holds the step after this one. The discount compounds, so a hit
            // ten steps off weighs about 48 instead of 100.
            const float onward = std::min(ahead[column], std::min(walk(column, -1), walk(column, 1)));
            here[column] = costs[step][column] + pull[column] + discount * onward;
        }
        ahead = here;
    }

    const int way = walk(start, -1) < walk(start, 1) ? -1 : 1;
    // Standing still wins a tie, and walking has to make up for its own small cost, which keeps
    // the player from fidgeting.
    return walk(start, way) < ahead[start] ? way : 0;
}

bool Route::in_danger() const {
    // A hit by something moving costs 108 with its near miss, enough in a single step; near misses
    // alone come to 16.
    return costs[0][start] + costs[1][start] > hit_cost;
}
