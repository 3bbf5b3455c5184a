#include <algorithm>

#include "bosses/cuesports/balls.h"
#include "bosses/cuesports/cuesports.h"
#include "bosses/cuesports/table.h"
#include "combat/player.h"
#include "combat/shot.h"
#include "core/battle_state.h"
#include "tools/harness/bot/tactics.h"

namespace {

constexpr double pole_margin = 3;

// The stretches of floor from which a shot meets a billiard ball lying still before it meets a standing pole. Between
// two poles that may be narrower than a step of the usual aim, and the bot's guess at a pole's width would close it.
std::vector<Bounds> lanes_to_balls() {
    const ShotSweep sweep = player().shot_sweep();
    std::vector<Bounds> lanes;
    for (const Ball& ball : each<Ball>()) {
        if (ball.walkstate != walkstate_roll || ball.move_speed > 0 || !below(sweep.top, ball.y)) continue;
        const Bounds body = ball.bounds();
        std::vector<Bounds> open{{std::max(body.left - sweep.half_width, sweep.left), 0,
                                  std::min(body.right + sweep.half_width, sweep.right), 0}};
        for (const o_cuesports_pole& pole : each<o_cuesports_pole>()) {
            const Bounds box = pole.bounds();
            if (!pole.is_standing() || box.bottom <= ball.y) continue;
            std::vector<Bounds> left_open;
            for (const Bounds& lane : open) {
                left_open.push_back({lane.left, 0, std::min(lane.right, box.left - sweep.half_width), 0});
                left_open.push_back({std::max(lane.left, box.right + sweep.half_width), 0, lane.right, 0});
            }
            std::erase_if(left_open, [](const Bounds& lane) { return lane.right - lane.left < 1; });
            open = left_open;
        }
        lanes.insert(lanes.end(), open.begin(), open.end());
    }
    return lanes;
}

class CuesportsTactics : public Tactics {
    // It stands in the middle of the nearest lane.
    OpeningAnswer find_opening(const Field& /*field*/) const override {
        if (!first<o_cuesports>()) return {};
        std::optional<Opening> best;
        for (const Bounds& lane : lanes_to_balls()) {
            const double middle = (lane.left + lane.right) / 2;
            if (!best || std::abs(middle - player().x) < std::abs(best->x - player().x)) {
                best = Opening{.x = middle, .direct = true};
            }
        }
        return OpeningAnswer{std::in_place, best};
    }

    std::optional<bool> opening_now(const Field& /*field*/, const Opening& /*opening*/) const override {
        if (!first<o_cuesports>()) return {};
        // Where the shot sets off, in the next frame.
        const double x = player().x + player().velocity.x;
        return std::ranges::any_of(lanes_to_balls(),
                                   [x](const Bounds& lane) { return lane.left < x && x < lane.right; });
    }

    // A standing pole on the billiard table only falls over, and the one-hit kind for good. It is thin, and the bot
    // may stop a step short of where it meant to fire from.
    void note_walls(Field& field) const override {
        for (o_cuesports_pole& pole : each<o_cuesports_pole>()) {
            if (!pole.is_standing()) continue;
            Thing& thing = field.note(pole, Thing::Role::wall);
            thing.half.x += pole_margin;
            thing.falls = pole.hp <= 1;
        }
    }
};

const CuesportsTactics tactics;

}  // namespace

extern const Tactics& cuesports_tactics;
const Tactics& cuesports_tactics = tactics;
