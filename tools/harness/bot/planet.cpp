#include "tools/harness/bot/planet.h"

#include <numbers>

#include "combat/player.h"
#include "combat/shield.h"
#include "combat/shot.h"
#include "core/battle_state.h"
#include "core/rooms.h"
#include "tools/harness/bot/aim.h"
#include "tools/harness/bot/games.h"

namespace {

constexpr double swing = level_width / 2 - 10;
constexpr double swing_per_frame = 1.5;  // degrees

constexpr double missile_height = 16;
constexpr double missile_hang = 16;  // frames
constexpr double missile_half = 7;   // of its box, twice that in a Break
constexpr double beyond_shields = 50;

// The shields' angle in a frame in which a key is held.
constexpr std::array<double, 2> held_turns{131, 51};  // left, right

// How far ahead it plans, and how finely.
constexpr double longest_delay = 120;
constexpr double delay_step = 4;
constexpr double turn_step = 4;
constexpr double impatience = 0.03;  // what a shot loses by each frame of waiting for it

double held_turn(int key) {
    return held_turns.at(key > 0 ? 1 : 0);
}

bool about_the_same_turn(double a, double b) {
    return std::abs(wrap(a - b + 180, 360) - 180) < turn_step / 2;
}

// One of the planet's shields, as a missile meets it.
struct Guard {
    double turn = 0;  // from the angle that they share
    double radius = 0;
    double reach = 0;  // from its middle to a missile's, where they touch
};

std::vector<Guard> guards() {
    std::vector<Guard> found;
    const double missile = missile_half * (battle.in_break() ? 2 : 1);
    for (const o_shield& shield : each<o_shield>()) {
        if (shield.parent.get() != &player() || shield.broken) continue;
        const auto* pickup = dynamic_cast<const o_player_shield1*>(&shield);
        const Bounds box = shield.bounds();
        found.push_back(
            {pickup ? pickup->circular_dir_offset : 0, shield.circular_length, missile + (box.right - box.left) / 2});
    }
    return found;
}

// The missile as seen from the planet, a frame at a time, until it is beyond the shields.
std::vector<Vec> flight(const Field& field, double delay) {
    std::vector<Vec> seen;
    for (double flown = 0;; ++flown) {
        const Vec planet{planet_x_after(field, delay + flown + 1), player().y};
        const Vec missile = missile_after(field, delay, flown);
        if (distance(planet, missile) > beyond_shields) return seen;
        seen.push_back(missile - planet);
    }
}

bool clear(const std::vector<Vec>& flight, const std::vector<Guard>& guards, const Sally& sally) {
    for (std::size_t flown = 0; flown < flight.size(); ++flown) {
        const double turn = sally.held ? sally.turn : sally.turn + static_cast<double>(flown);
        for (const Guard& guard : guards) {
            const Vec gap = flight[flown] - along(turn + guard.turn, guard.radius);
            if (std::abs(gap.x) < guard.reach && std::abs(gap.y) < guard.reach) return false;
        }
    }
    return true;
}

// The angles that the shields can be brought to by then: by turning on from here, by a key held throughout, or by a
// key held for a while and then let go.
std::vector<Sally> reachable(double delay) {
    std::vector<Sally> found{{delay, wrap(player().shield_circular_dir + delay + 1, 360)}};
    for (double held : held_turns) {
        found.push_back({delay, held, true});
        for (double turned = 1; turned <= delay; turned += turn_step) {
            found.push_back({delay, wrap(held + turned, 360)});
        }
    }
    return found;
}

}  // namespace

double planet_x_after(const Field& field, double frames) {
    const double sine = std::clamp((player().x - level_width / 2) / swing, -1.0, 1.0);
    const double phase = std::asin(sine) * 180 / std::numbers::pi;
    const double now = field.player_velocity.x < 0 ? 180 - phase : phase;
    return level_width / 2 + swing * sin_deg(now + swing_per_frame * frames);
}

Vec missile_after(const Field& field, double delay, double flown) {
    const double climbed = std::max(0.0, flown - missile_hang);
    return {planet_x_after(field, delay + 1), player().y - missile_height - 0.1 * climbed * (climbed + 1)};
}

bool gets_out(const Field& field, const Sally& sally) {
    return clear(flight(field, sally.delay), guards(), sally);
}

std::optional<Sally> best_sally(const Field& field) {
    std::vector<Sally> shots;
    for (double delay = 0; delay <= longest_delay; delay += delay_step) {
        const double x = planet_x_after(field, delay + 1);
        const double value = barrage_worth(x, delay).value_or(shot_value(field, x, delay)) / (1 + impatience * delay);
        if (value > 0) shots.push_back({.delay = delay, .value = value});
    }
    std::ranges::sort(shots, std::greater{}, &Sally::value);
    const std::vector<Guard> shields = guards();
    for (const Sally& shot : shots) {
        const std::vector<Vec> path = flight(field, shot.delay);
        for (Sally sally : reachable(shot.delay)) {
            sally.value = shot.value;
            if (clear(path, shields, sally)) return sally;
        }
    }
    return {};
}

Sally sally_now(int key) {
    return key == 0 ? reachable(0).front() : Sally{0, held_turn(key), true};
}

int key_towards(const Sally& sally) {
    if (!sally.held && about_the_same_turn(sally.turn, player().shield_circular_dir + sally.delay + 1)) return 0;
    for (int key : {-1, 1}) {
        // Held until what is left of the way is turned by itself.
        const bool on_the_way = sally.held ? about_the_same_turn(sally.turn, held_turn(key))
                                           : wrap(sally.turn - held_turn(key), 360) < sally.delay + 1;
        if (on_the_way) return key;
    }
    return 0;
}

int way_out(const Field& field) {
    const int ahead = field.player_velocity.x < 0 ? -1 : 1;
    for (int key : {ahead, 0, -ahead}) {
        if (gets_out(field, sally_now(key))) return key;
    }
    return ahead;
}

bool missile_leaving() {
    for (const o_player_arrow& shot : each<o_player_arrow>()) {
        if (distance(shot.position(), player().position()) < beyond_shields) return true;
    }
    return false;
}
