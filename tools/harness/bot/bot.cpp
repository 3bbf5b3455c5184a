#include "tools/harness/bot/bot.h"

#include "combat/arena.h"
#include "combat/player.h"
#include "core/battle_state.h"
#include "core/progress.h"
#include "flow/tutorial.h"
#include "tools/harness/bot/games.h"
#include "tools/harness/bot/planet.h"

namespace {

constexpr double look_interval = 2;
constexpr double aim_interval = 8;
constexpr double shot_interval = 20;

// It holds out for this share of the best shot that it has seen of late, and for half as much after each `patience`
// frames. What it has seen fades by half in `memory` frames.
constexpr double first_demand = 0.35;
constexpr double memory = 300;
constexpr double patience = 60;
constexpr double desperate_after = 420;

// The lessons that are passed by pressing buttons.
std::optional<Buttons> follow_lesson() {
    const hud_tutorial* tutorial = first<hud_tutorial>();
    if (!tutorial || tutorial->ok) return {};

    const int beat = static_cast<int>(tutorial->state_count / 15);
    if (tutorial->state == tutorial_step_move) return Buttons{beat % 2 == 0 ? -1 : 1};
    if (tutorial->state == tutorial_step_shoot) return Buttons{0, beat % 3 == 2};
    return {};
}

}  // namespace

Buttons Bot::decide() {
    for (double* timer : {&since_look, &since_aim, &since_shot}) *timer += time_delta();
    if (sally) sally->delay -= time_delta();
    waited = battle.can_afford_shot() ? waited + time_delta() : 0;

    if (const auto lesson = follow_lesson()) return held = *lesson;
    const auto rule = play_mini_game(field);
    const bool look_due = at_least(since_look, look_interval);
    if (rule) {
        planned = *rule;
    } else if (look_due) {
        plan();
    }
    if (progress.chara_id == chara_earth) {
        // Its rules, too, need to know which way it swings.
        if (rule && look_due) look();
        planned = turn_planet(planned, rule.has_value());
    }

    held = {planned.move, planned.fire && !held.fire};
    if (held.fire) since_shot = waited = 0;
    planned.fire = false;
    return held;
}

void Bot::look() {
    field.look(since_look);
    since_look = 0;
}

void Bot::plan() {
    look();
    if (at_least(since_aim, aim_interval)) {
        aim = best_aim(field);
        if (progress.chara_id == chara_earth) plan_sally();
        ambition = std::max(aim.value, ambition * std::exp2(-since_aim / memory));
        opening = find_opening(field);
        since_aim = 0;
    }

    route.survey(field);
    if (opening) {
        route.lean_towards(opening->x, 3);
        const double gap = opening->x - resting_x();
        const int move = opening->direct && !route.in_danger() ? (std::abs(gap) > 1 ? sign(gap) : 0) : steer();
        planned = {move, battle.can_afford_shot() && opening_now(field, *opening)};
        return;
    }
    route.lean_towards(battle.can_afford_shot() ? aim.x : level_width / 2, battle.can_afford_shot() ? 3 : 0.3);
    planned = {steer(), wants_to_fire()};
}

int Bot::steer() {
    const int move = route.best_move();
    if (progress.chara_id != chara_obsidian) return move;

    // Every press is a dash, which nothing can hit.
    if (held.move != 0 || above(battle.damaged_blinking_count, 10)) return 0;
    if (route.in_danger()) return move != 0 ? move : player().x < level_width / 2 ? 1 : -1;
    return battle.can_afford_shot() && std::abs(aim.x - player().x) < 10 ? 0 : move;
}

// It keeps to a plan that still works, unless a much better one has come up.
void Bot::plan_sally() {
    const auto best = battle.can_afford_shot() ? best_sally(field) : std::nullopt;
    const bool still_good = sally && at_least(sally->delay, 0) && gets_out(field, *sally);
    if (!still_good || (best && best->value > 2 * sally->value)) sally = best;
}

// The planet goes its own way, and its keys turn its moon and shields out of its missiles' way.
Buttons Bot::turn_planet(Buttons wanted, bool by_rule) {
    if (missile_leaving()) return {escort_key};

    const int key = by_rule ? way_out(field) : sally ? key_towards(*sally) : 0;
    const bool fire = wanted.fire && gets_out(field, sally_now(key));
    if (fire) escort_key = key;
    return {key, fire};
}

bool Bot::wants_to_fire() {
    if (!battle.can_afford_shot()) return progress.chara_id == chara_king && sword_would_hit();
    if (since_shot < shot_interval || saving_power()) return false;
    if (progress.chara_id == chara_earth) return sally && at_most(sally->delay, 0);

    const double value = shot_value(field, player().x + player().velocity.x, 0);
    const bool good_enough = value > 0 && value >= first_demand * ambition * std::exp2(-waited / patience);
    return (good_enough && (value >= 0.8 * aim.value || waited > 3 * patience)) || waited > desperate_after;
}

bool Bot::sword_would_hit() const {
    const Bounds blade = Shape(arena::sword_mask, player().position(), 0.8, 0.8, 0).bounds();
    return std::ranges::any_of(field.things, [&](const Thing& thing) {
        const Bounds box{-thing.half.x, -thing.half.y, thing.half.x, thing.half.y};
        return thing.hurts() && blade.overlaps(box.moved(thing.centre));
    });
}
