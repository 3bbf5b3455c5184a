#include <cmath>
#include <vector>

#include "bosses/ufocat/ufocat.h"
#include "combat/arena.h"
#include "combat/drops.h"
#include "combat/player.h"
#include "combat/shield.h"
#include "combat/shot.h"
#include "core/battle_state.h"
#include "core/progress.h"
#include "tools/harness/bot/aim.h"
#include "tools/harness/bot/route.h"
#include "tools/harness/bot/tactics.h"

namespace {

// The saucer and its rings, foreseen from their turning.
class Rings {
public:
    enum class Meets { nothing, bullet, piece, saucer };

    Rings(const o_ufocat& cat, const Field& field) : cat(cat), field(field), flight(own_flight()) {
        body = cat.bounds().moved({-cat.x, -cat.y});
        for (const Ref<o_shield>& ref : cat.list_shield) {
            const o_shield* piece = ref.get();
            if (!piece || piece->broken) continue;
            // Its step has already turned it on from where it stands.
            pieces.push_back({piece->circular_dir - piece->spin_speed, piece->spin_speed, piece->circular_length,
                              (piece->bounds().right - piece->bounds().left) / 2 + margin});
            lowest_reach = std::max(lowest_reach, piece->circular_length + pieces.back().reach);
        }
    }

    // What a plain shot fired from `x` in `delay` frames meets first. A bullet would give it riders to catch on the
    // rings with, and the player's own shields swallow it.
    Meets first_met(double x, double delay) const {
        for (double k = 0; k < 100; ++k) {
            const double t = delay + k + shot_lag;
            const double y = muzzle_y() - flight.risen(k);
            const Vec centre = centre_after(t);
            if (y + flight.radius < centre.y + body.top) return Meets::nothing;

            for (const Thing& thing : field.things) {
                if (!spoils(thing.role)) continue;
                const Vec at = thing.centre_after(t);
                if (overlap(at.x - x, thing.half.x) && overlap(at.y - y, thing.half.y)) return Meets::bullet;
            }
            if (y - flight.radius > centre.y + lowest_reach) continue;
            for (const Piece& piece : pieces) {
                const Vec at = centre + along(piece.dir + piece.spin * t, piece.radius);
                const double dx = std::max(std::abs(at.x - x) - flight.radius, 0.0);
                const double dy = std::max(std::abs(at.y - y) - flight.radius, 0.0);
                if (dx * dx + dy * dy < piece.reach * piece.reach) return Meets::piece;
            }
            if (x + flight.radius > centre.x + body.left && x - flight.radius < centre.x + body.right &&
                y - flight.radius < centre.y + body.bottom) {
                return Meets::saucer;
            }
        }
        return Meets::nothing;
    }

private:
    struct Piece {
        double dir = 0;
        double spin = 0;
        double radius = 0;
        double reach = 0;
    };

    // A pixel to spare against the frame by which the shot may be late or early.
    static constexpr double margin = 1;
    // A shot is made in the frame after the one that was looked at.
    static constexpr double shot_lag = 1;

    static bool spoils(Thing::Role role) {
        using enum Thing::Role;
        return role == bullet || role == blocker || role == mine || role == wall;
    }

    Vec centre_after(double frames) const {
        const double dir = cat.circular_dir + cat.circular_dir_speed * frames;
        return {cat.orig.x + cat.circular_length * cos_deg(dir), cat.orig.y};
    }
    bool overlap(double gap, double half) const { return std::abs(gap) < flight.radius + half + margin; }

    const o_ufocat& cat;
    const Field& field;
    Flight flight;
    Bounds body;
    std::vector<Piece> pieces;
    double lowest_reach = 0;
};

// A shot through a gap in the rings stuns the cat, which is worth far more than what it might catch on the way.
const o_ufocat* stunnable_cat() {
    const o_ufocat* cat = first<o_ufocat>();
    if (!cat || cat->state < boss_state_intro || cat->state >= ufocat_state_stunned || cat->alpha <= 0) return nullptr;
    return cat;
}

// The soonest place from which a plain shot meets what is sought, within the frames given.
std::optional<double> soonest(const Rings& rings, Rings::Meets sought, double horizon) {
    constexpr double spacing = 3;
    for (double delay = 0; delay <= horizon; delay += spacing) {
        std::optional<double> best;
        for (double x = 12; x <= level_width - 12; x += spacing) {
            const double walk = std::abs(x - resting_x()) / walking_speed();
            if (walk > delay + spacing) continue;
            // A lane a few pixels wide can be stood in.
            const auto meets = [&](double at) { return rings.first_met(at, delay) == sought; };
            if (!meets(x) || !meets(x - 2) || !meets(x + 2)) continue;
            if (!best || std::abs(x - player().x) < std::abs(*best - player().x)) best = x;
        }
        if (best) return best;
    }
    return {};
}

// Where the rings leave no gap for some time, it breaks the pieces that are in the way.
std::optional<Opening> find_gap(const o_ufocat& cat, const Field& field) {
    const Rings rings(cat, field);
    if (const auto gap = soonest(rings, Rings::Meets::saucer, 90)) return Opening{*gap};
    if (battle.forcus_point < 2 * battle.shot_cost) return {};
    if (const auto piece = soonest(rings, Rings::Meets::piece, 30)) return Opening{*piece, true};
    return {};
}

bool barrage_has_arrived(const o_ufocat& cat) {
    return cat.state == ufocat_state_barrage && cat.state_count > 25;
}

// A shot clears its own lane through the barrage, and nothing else in this fight makes a long chain. It waits to be
// under the cat, unless a bone is about to land on it, which is worth a spare shot, or any shot while it keeps away
// from a shield drop. A second shot follows the first once that one is nearly there, if there is power for both.
std::optional<Buttons> meet_barrage(const o_ufocat& cat) {
    // The planet can't walk into a column, so it takes its chances as they pass by, like any other shot.
    if (cat.state != ufocat_state_barrage || !battle.can_afford_shot() || progress.chara_id == chara_earth) return {};
    // Shields would swallow the shots, so it steps away from their drops while they bounce.
    double post = cat.x;
    for (const o_drop_shield& drop : each<o_drop_shield>()) {
        if (drop.y > 145 && std::abs(drop.x - player().x) < 26) {
            post = std::clamp(player().x + (drop.x < player().x ? 30 : -30), 12.0, level_width - 12);
        }
    }

    const bool under_cat = std::abs(cat.x - player().x) < 12;
    bool threatened = false;
    for (const o_projectile& bullet : each<o_projectile>()) {
        const double above = player().y - bullet.y;
        threatened |= bullet.is_hostile() && std::abs(bullet.x - player().x) < 10 && above > 0 && above < 40;
    }
    bool on_its_way = false;
    for (const o_player_arrow& own : each<o_player_arrow>()) {
        const bool bound_for_cat = std::abs(own.x - cat.x) < 24;
        on_its_way |= bound_for_cat && (own.y > cat.y + 40 || battle.forcus_point < 2 * battle.shot_cost);
    }
    const bool spare = battle.forcus_point >= 2 * battle.shot_cost;
    const bool dodging = post != cat.x;
    bool clear = barrage_has_arrived(cat) && (under_cat || (threatened && (spare || dodging))) && !on_its_way;
    for (const o_player_shield1& shield : each<o_player_shield1>()) {
        const Vec passing = along(shield.circular_dir + 8, shield.circular_length);
        if (passing.y < 0 && std::abs(passing.x) < 16) clear = false;
    }
    return Buttons{towards(post), clear};
}

class UfocatTactics : public Tactics {
    std::optional<Buttons> play(const Field& /*field*/) const override {
        if (const o_ufocat* cat = first<o_ufocat>()) return meet_barrage(*cat);
        return {};
    }

    // The barrage's columns are far longer than what is on show.
    std::optional<double> shot_worth(double x, double delay) const override {
        constexpr double columns = 5;
        constexpr double lane = 8;           // about which the rows scatter
        constexpr double last_useful = 190;  // frames into the barrage
        const o_ufocat* cat = first<o_ufocat>();
        if (!cat || cat->state != ufocat_state_barrage || cat->state_count + delay > last_useful) return {};
        const double spacing = level_width / 10;
        const double offset = std::fmod(x - level_width / 2 + spacing * (columns + 0.5), spacing) - spacing / 2;
        const bool inside = std::abs(x - level_width / 2) < spacing * (columns / 2);
        return inside ? std::max(0.0, 1 - std::abs(offset) / lane) * 100 : 0;
    }

    std::optional<bool> saving_power() const override {
        const o_ufocat* cat = first<o_ufocat>();
        if (!cat) return {};
        return cat->state >= ufocat_state_stunned && !barrage_has_arrived(*cat);
    }

    OpeningAnswer find_opening(const Field& field) const override {
        if (const o_ufocat* cat = stunnable_cat()) return OpeningAnswer{std::in_place, find_gap(*cat, field)};
        return {};
    }

    std::optional<bool> opening_now(const Field& field, const Opening& opening) const override {
        const o_ufocat* cat = stunnable_cat();
        if (!cat) return {};
        const Rings::Meets met = Rings(*cat, field).first_met(player().x, 0);
        return met == Rings::Meets::saucer || (opening.breaking && met == Rings::Meets::piece);
    }
};

const UfocatTactics tactics;

}  // namespace

extern const Tactics& ufocat_tactics;
const Tactics& ufocat_tactics = tactics;
