#include "tools/harness/bot/games.h"

#include "bosses/alchemist/alchemist.h"
#include "bosses/alchemist/flasks.h"
#include "bosses/cuesports/balls.h"
#include "bosses/cuesports/cuesports.h"
#include "bosses/cuesports/table.h"
#include "bosses/darkalex/darkalex.h"
#include "bosses/darkalex/shots.h"
#include "bosses/hazel/bullets.h"
#include "bosses/tennis/tennis.h"
#include "bosses/ufocat/ufocat.h"
#include "combat/arena.h"
#include "combat/drops.h"
#include "combat/player.h"
#include "combat/shield.h"
#include "combat/shot.h"
#include "core/battle_state.h"
#include "core/progress.h"
#include "tools/harness/bot/aim.h"
#include "tools/harness/bot/planet.h"
#include "tools/harness/bot/route.h"

namespace {

// The last level's duel. A gap is how far his shot still is above the player.
constexpr int first_stake = 9;  // captures, at which it cashes in on its last shot
constexpr double answering_gap = 25;
constexpr double errand_margin = 30;  // frames to spare on the way back from fetching power

int towards(double x) {
    const double gap = x - resting_x();
    return std::abs(gap) > 1 ? static_cast<int>(sign(gap)) : 0;
}

double off_the_walls(double x) {
    return x < 4 ? 8 - x : x > 140 ? 280 - x : x;
}

bool fences() {
    return progress.chara_id == chara_king && !battle.can_afford_shot();
}

// The place to be, and whether to shoot.
struct Move {
    double x = 0;
    bool fire = false;
};

// Catches his shot from one side of it while he stands on the other, so that his answer falls beside the catch and the
// catch strikes him. It lures him over first, while there is time to come back.
Move cash_in(const Instance& stake, double frames_left) {
    constexpr double catching_offset = 9;
    constexpr double lure_offset = 32;
    constexpr double apart = 13;  // between him and the catch, or his answer takes it

    const double boss_x = battle.boss_obj->x;
    double side = sign(boss_x - stake.x);
    if (std::abs(boss_x - stake.x) < 1) side = stake.x < level_width / 2 ? 1 : -1;
    const double post = stake.x - catching_offset * side;
    const double lure = stake.x + lure_offset * side;
    const bool lured = (boss_x - stake.x) * side >= apart - catching_offset;
    const double round_trip = (std::abs(lure - player().x) + lure_offset + catching_offset) / walking_speed();
    if (!lured && round_trip < frames_left) return {lure};

    const bool catching = std::abs(player().x - stake.x) < catching_offset + 1;
    const bool clear_of_him = std::abs(boss_x - player().x) >= apart;
    return {post, catching && (clear_of_him || frames_left < 6)};
}

// What a shot that catches his shot would deal.
double stake_damage(int captures) {
    double damage = 1;
    for (int i = 0; i < captures; ++i) damage += std::clamp(round_even(damage / 5), 2.0, 1023.0);
    return damage * (battle.in_break() ? battle.chain_combo_damage_rate : 1);
}

// The newer shot takes the older, so each answer adds to the stake, and the damage grows with it faster and faster. It
// raises the stake until a catch would end the fight, or until it is down to its last shot with a fair stake; while his
// shot is on its way down it fetches power, if there is time. A rally is worth opening only with a full gauge.
std::optional<Buttons> play_duel() {
    const int shots = static_cast<int>(std::floor(battle.forcus_point / battle.shot_cost + 1e-9));
    if (shots == 0) return {};
    const o_player_arrow* own = first<o_player_arrow>();

    const o_darkalex_projectile0* stake = nullptr;
    for (const o_darkalex_projectile0& shot : each<o_darkalex_projectile0>()) {
        if (player().y - shot.y >= 12 && (!stake || shot.y > stake->y)) stake = &shot;
    }
    const bool full = battle.power_fill() >= 1;
    if (stake && (stake->num > 1 || full)) {
        const double gap = player().y - stake->y;
        // Until it comes down to where it is caught.
        const double frames_left = (gap - 15) / stake->move_speed;
        const bool decisive = stake_damage(stake->num) >= battle.boss_hp;
        Move move{stake->x, !own && gap < answering_gap && std::abs(stake->x - player().x) < 8};
        if (decisive || (shots == 1 && stake->num >= first_stake)) move = cash_in(*stake, frames_left);

        const double walk = std::abs(move.x - player().x) / walking_speed();
        if (!full && frames_left > walk + errand_margin) return {};
        return Buttons{towards(move.x), move.fire};
    }
    if (own && own->num >= first_stake - 1) return Buttons{towards(own->x + (own->x < level_width / 2 ? 32 : -32))};
    if (own || !full) return {};
    return Buttons{towards(battle.boss_obj->x)};
}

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

// Only his own bombs hurt him much, so it waits under each one and catches it as soon as it falls.
std::optional<Buttons> return_bomb(const o_alchemist& doctor) {
    const o_alchemist_projectile4* bomb = first<o_alchemist_projectile4>();
    if (!bomb || !bomb->is_hostile() || !battle.can_afford_shot() || bomb->y > 160) return {};
    const double landing_x = bomb->orig.x + bomb->change_x;
    const double x = landing_x + std::clamp(doctor.x - landing_x, -8.0, 8.0);
    return Buttons{towards(x), bomb->y > bomb->orig.y && std::abs(x - player().x) < 4 && !first<o_player_arrow>()};
}

constexpr double ball_reach = 11;     // from the ball's middle to a missile's, where they touch
constexpr double frames_to_net = 38;  // of a missile's climb
constexpr double least_slant = 4;     // px from the missile's middle

// Where the ball would first touch a missile fired now: its offset from the missile.
std::optional<Vec> missile_meets(const TennisBall& ball, const Field& field) {
    for (double flown = 0; flown < frames_to_net; ++flown) {
        const Vec at = ball.position() + ball.unit_vector * (ball.move_speed * (flown + 1));
        const Vec offset = Vec{off_the_walls(at.x), at.y} - missile_after(field, 0, flown);
        if (std::abs(offset.x) < ball_reach && std::abs(offset.y) < ball_reach) return offset;
    }
    return {};
}

// The planet can't run to the ball, so it waits for the moment when a missile would meet the ball on its outer side,
// which sends the ball back across the field at a slant, as a walker's shot from beside the ball would.
Buttons play_tennis_as_planet(const TennisBall* ball, const Field& field) {
    if (!ball || !ball->is_hostile() || ball->whichball == whichball_player || first<o_player_arrow>() ||
        !battle.can_afford_shot()) {
        return {};
    }
    const auto offset = missile_meets(*ball, field);
    return {0, offset && std::abs(offset->x) >= least_slant && (offset->x > 0) == (ball->x < level_width / 2)};
}

}  // namespace

Buttons play_tennis(const TennisBall* ball, double side_step) {
    if (!ball || ball->whichball == whichball_player || ball->unit_vector.y <= 0) return {towards(level_width / 2)};

    const double contact_y = fences() ? 158 : 150;
    const double frames = std::max(0.0, contact_y - ball->y) / (ball->unit_vector.y * ball->move_speed);
    const double x = off_the_walls(ball->x + ball->unit_vector.x * ball->move_speed * frames);
    return {towards(x + (x < level_width / 2 ? -side_step : side_step)),
            ball->is_hostile() && frames < (fences() ? 1 : 5) && !first<o_player_arrow>()};
}

std::optional<Buttons> play_mini_game(const Field& field) {
    if (const o_tennis* avocado = first<o_tennis>()) {
        if (progress.chara_id == chara_earth) return play_tennis_as_planet(avocado->inst_ball.get(), field);
        return play_tennis(avocado->inst_ball.get(), fences() ? 12 : 5);
    }
    if (const o_alchemist* doctor = first<o_alchemist>()) return return_bomb(*doctor);
    if (const o_ufocat* cat = first<o_ufocat>()) return meet_barrage(*cat);
    return first<o_darkalex>() ? play_duel() : std::nullopt;
}

std::optional<double> barrage_worth(double x, double delay) {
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

// Of the shot itself.
constexpr double strike_reach = 10;

// The sky strikes that lie in the floor, each worth seven captures.
std::vector<const o_hazel_projectile1*> lying_strikes() {
    std::vector<const o_hazel_projectile1*> strikes;
    for (const o_hazel_projectile1& strike : each<o_hazel_projectile1>()) {
        if (strike.is_hostile() && strike.y > arena::floor_y - 2) strikes.push_back(&strike);
    }
    return strikes;
}

// A shot that catches one of them from beside it gains a rider as tall as they are, which gathers the rest. It walks
// straight there, without crossing them, to stand just clear of them.
std::optional<Opening> beside_strikes() {
    constexpr double clear = 7.5;  // of each strike, or it hurts
    constexpr double rider_reach = 17;

    const auto strikes = lying_strikes();
    if (strikes.empty()) return {};
    std::optional<double> best;
    double best_worth = 0;
    for (double x = 8; x <= level_width - 8; x += 0.5) {
        double worth = 0;
        bool safe = true;
        bool caught = false;
        for (const o_hazel_projectile1* strike : strikes) {
            const double gap = std::abs(strike->x - x);
            safe &= gap >= clear && (strike->x - x) * (strike->x - player().x) > 0;
            caught |= gap < strike_reach;
            if (gap < rider_reach) ++worth;
        }
        worth -= std::abs(x - player().x) / 100;
        if (safe && caught && (!best || worth > best_worth)) {
            best = x;
            best_worth = worth;
        }
    }
    if (!best) return {};
    return Opening{.x = *best, .direct = true};
}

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

// It stands in the middle of the nearest lane.
std::optional<Opening> between_poles() {
    std::optional<Opening> best;
    for (const Bounds& lane : lanes_to_balls()) {
        const double middle = (lane.left + lane.right) / 2;
        if (!best || std::abs(middle - player().x) < std::abs(best->x - player().x)) {
            best = Opening{.x = middle, .direct = true};
        }
    }
    return best;
}

std::optional<Opening> find_opening(const Field& field) {
    if (!battle.can_afford_shot() || walking_speed() == 0) return {};
    if (const o_ufocat* cat = stunnable_cat()) return find_gap(*cat, field);
    if (first<o_cuesports>()) return between_poles();
    return beside_strikes();
}

bool opening_now(const Field& field, const Opening& opening) {
    if (first<o_player_arrow>()) return false;
    if (first<o_cuesports>()) {
        // Where the shot sets off, in the next frame.
        const double x = player().x + player().velocity.x;
        return std::ranges::any_of(lanes_to_balls(),
                                   [x](const Bounds& lane) { return lane.left < x && x < lane.right; });
    }
    if (const auto strikes = lying_strikes(); !strikes.empty()) {
        const auto within_reach = [](const o_hazel_projectile1* strike) {
            return std::abs(strike->x - player().x) < strike_reach;
        };
        return std::abs(player().x - opening.x) < 2 && std::ranges::any_of(strikes, within_reach);
    }
    if (const o_ufocat* cat = stunnable_cat()) {
        const Rings::Meets met = Rings(*cat, field).first_met(player().x, 0);
        return met == Rings::Meets::saucer || (opening.breaking && met == Rings::Meets::piece);
    }
    return false;
}

bool saving_power() {
    if (const o_alchemist* doctor = first<o_alchemist>()) {
        return doctor->state == alchemist_state_bombs && battle.forcus_point < 2 * battle.shot_cost;
    }
    if (const o_ufocat* cat = first<o_ufocat>()) {
        return cat->state >= ufocat_state_stunned && !barrage_has_arrived(*cat);
    }
    return first<o_darkalex>() != nullptr;
}
