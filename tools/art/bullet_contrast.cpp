// Measures whether a player tells each hostile bullet from what is good to touch, and sees it where it flies: in every
// palette, for three kinds of vision, with each frame drawn as the game draws it (turned, ringed, through the CRT
// filter where the palette forces it). See docs/sprites.md for what counts as apart and as seen, and why.
//
// Four checks:
// - friend and foe: each hostile look against its friend looks, and every hostile against the hearts, pickups and
//   player shots that fly among them. Two looks are compared band by band (drawn_look.h): apart is a mean CIEDE2000
//   of the bands of at least 12 and one of the sprite's own bands at least 10 lighter or darker, or a mean of 30.
// - rings: the ring around a hostile against the body of each friendly look above: less than half of a friend's own
//   pixels may be within 10 in CIEDE2000 of it (or 0.8 of the farthest that prim and base offer), for at a glance a
//   small look is the colour that most of it wears; a pixel of the field's colour is a hole, not the ring's colour,
//   and so is a broad patch inside the look's edge of any colour off the ring's, from a quarter of the body.
// - outlines: the ring around a hostile against the ring around a friend, on its own. They are the palette's dark and
//   prim, so this is printed for each palette but fails nothing: where they are close, the bands tell the looks apart.
// - seen: every look on the field, and every hostile look also on what else it passes over: the boss's body, shade
//   and face, the HUD's lettering and the Break's aura. Seen is one band, or 12 % of the pixels, at least 15 in
//   CIEDE2000 from the ground, or, where the palette has no colour that far from it, 0.8 of the farthest that the look
//   may wear.
//
// A finding that the palette's own colours hold below its bar, while the look comes as near as they let it, is printed
// as palette-limited and fails nothing; the rest fail.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "tools/art/colour_vision.h"
#include "tools/art/drawn_look.h"
#include "tools/art/sheet.h"

namespace {

using namespace art;

// Enough turns to meet every raster: a quarter turn of nearest sampling is exact, so the rest repeats these.
constexpr std::array<int, 6> turns{0, 15, 30, 45, 60, 75};

std::string text_of(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Pair {
    std::string hostile;
    std::string friend_look;
};

// The pairs that the name says (s_x and s_x_friend), and those that a bullet's code makes: in each source file, every
// look that it puts on a friend (a `_friend` sprite, or one given to make_friend) against every bullet look that it
// names with a mask (the pieces that a bullet draws around itself hurt nobody). Code pairs looks through parameters and
// tables that no pattern follows, and a friend is seen among all its boss's bullets, not only beside its own hostile
// form.
struct Catalogue {
    std::vector<Pair> pairs;
    std::set<std::string> hostiles;  // also those that no friend look stands in for
    std::set<std::string> friends;
    std::set<std::string> turning;  // drawn at any angle; the rest upright or by quarter turns
};

Catalogue catalogue_of(const std::map<std::string, const SheetSprite*>& sprites,
                       const std::vector<std::string>& sources) {
    Catalogue catalogue;
    constexpr std::string_view suffix = "_friend";
    std::set<std::pair<std::string, std::string>> found;
    for (const auto& [name, sprite] : sprites) {
        if (!name.ends_with(suffix)) continue;
        const std::string hostile = name.substr(0, name.size() - suffix.size());
        if (sprites.contains(hostile)) {
            found.insert({hostile, name});
            catalogue.hostiles.insert(hostile);
            catalogue.friends.insert(name);
        }
    }
    const std::regex sprite_name(R"(\bs_\w+)");
    const std::regex made_friend(R"(make_friend\(\s*(s_\w+)\s*\))");
    const std::regex worn(R"(wear\(\s*(s_\w+))");
    // A look put on and at once made a friend is never hostile: it is drawn ringed in prim.
    const std::regex worn_by_friend(R"(wear\(\s*(s_\w+)\s*\);\s*make_friend\(\s*\))");
    std::set<std::string> always_friends;
    // Bullets are upright, or spin by quarter turns, unless their code turns them to their direction or aims them.
    // The look-ahead takes the spaces itself: with `\s*` before it, the match could stop short of them and let
    // `facing = 0;` through as a turn.
    const std::regex turns_them(R"(angle_to_dir\s*=\s*true|turn_to\(|facing\s*=(?!\s*(?:0|90|180|270);))");
    for (const std::string& file : sources) {
        const std::string code = text_of(file);
        const bool turning = std::regex_search(code, turns_them);
        std::set<std::string> friends;
        std::set<std::string> hostiles;
        for (auto it = std::sregex_iterator(code.begin(), code.end(), sprite_name); it != std::sregex_iterator();
             ++it) {
            const std::string name = it->str();
            if (!sprites.contains(name)) continue;
            if (name.ends_with(suffix)) {
                friends.insert(name);
            } else if (name.find("_projectile") != std::string::npos && name != "s_projectile_heart" &&
                       sprites.at(name)->mask.shape != MaskShape::none) {
                hostiles.insert(name);
            }
        }
        auto add_given = [&](const std::regex& call, std::set<std::string>& looks) {
            for (auto it = std::sregex_iterator(code.begin(), code.end(), call); it != std::sregex_iterator(); ++it) {
                if (sprites.contains((*it)[1])) looks.insert((*it)[1]);
            }
        };
        add_given(made_friend, friends);
        add_given(worn, hostiles);
        add_given(worn_by_friend, always_friends);
        catalogue.hostiles.insert(hostiles.begin(), hostiles.end());
        catalogue.friends.insert(friends.begin(), friends.end());
        if (turning) {
            catalogue.turning.insert(hostiles.begin(), hostiles.end());
            catalogue.turning.insert(friends.begin(), friends.end());
        }
        for (const std::string& hostile : hostiles) {
            for (const std::string& friend_look : friends) {
                if (hostile != friend_look) found.insert({hostile, friend_look});
            }
        }
    }
    for (const std::string& name : always_friends) {
        catalogue.hostiles.erase(name);
        catalogue.friends.insert(name);
    }
    for (const auto& [hostile, friend_look] : found) {
        if (always_friends.contains(hostile)) continue;
        catalogue.pairs.push_back({hostile, friend_look});
        // A friend flies as its hostile form did.
        if (catalogue.turning.contains(hostile)) catalogue.turning.insert(friend_look);
    }
    return catalogue;
}

struct Thresholds {
    double de = 12;
    double dl = 10;
    double far = 30;  // as far as this, the colours alone tell two looks apart, whatever their lightness
    double ring = 10;
    double seen = 15;
    double share = 0.12;  // of a look's pixels that, each as far as `seen` from the ground, make it seen
    double reach = 0.8;   // of the farthest colour the palette offers, where that is short of `seen`
};

// A look as drawn: every frame at every turn, frame by frame.
using Frames = std::vector<std::vector<DrawnLook>>;

struct Distance {
    double de = 0;
    double dl = 0;
    int frame = 0;
    int angle = 0;
};

Distance band_distance(const std::array<Lab, depths + 1>& a, const std::array<Lab, depths + 1>& b) {
    Distance result;
    for (int depth = 0; depth < depths; ++depth) {
        result.de += ciede2000(a[depth], b[depth]) / depths;
        // The ring's colours are fixed, so only the sprite's own bands count for its lightness pattern.
        if (depth > 0) result.dl = std::max(result.dl, std::abs(a[depth].l - b[depth].l));
    }
    return result;
}

// A look's bands, frame by frame and turn by turn, in light and then as seen.
using Light = std::vector<std::vector<BandLight>>;
using Bands = std::vector<std::vector<std::array<Lab, depths + 1>>>;

Light light_of(const Frames& look, const Palette& palette, Ink ground, bool crt) {
    Light light;
    for (const auto& frame : look) {
        light.emplace_back();
        for (const DrawnLook& drawn : frame) light.back().push_back(drawn.bands(palette, ground, crt));
    }
    return light;
}

Bands seen_as(const Light& light, Vision vision) {
    Bands bands;
    for (const auto& frame : light) {
        bands.emplace_back();
        for (const auto& turn : frame) {
            std::array<Lab, depths + 1> labs;
            for (int band = 0; band <= body; ++band) labs[band] = lab_of(seen(turn[band], vision));
            bands.back().push_back(labs);
        }
    }
    return bands;
}

// How far a pair is from close: below 1, it is.
double apart_margin(const Distance& d, const Thresholds& t) {
    return std::max(std::min(d.de / t.de, d.dl / t.dl), d.de / t.far);
}

// The farthest apart that a hostile and a friendly look can be in a palette and vision: the rings are the game's
// (dark around a foe; prim around a friend, or the field beside a look drawn without one), and each of the sprite's own
// bands takes the two inks, one of each look, that are farthest apart of those that the looks may wear: a hostile any
// but prim, and not the field's base at its edge, where it would not be seen; a friend prim or base, and prim at the
// edge of a look without a ring, its only outline. No look is one ink
// in every band, nor are the bands of one look free of each other, so this is more than any art reaches: where even it
// falls short of a bar, the palette, not the art, is what holds the pair together.
Distance best_reachable(const std::map<Ink, Lab>& inks, bool ringed) {
    const Ink friend_ring = ringed ? Ink::prim : Ink::base;
    Distance best{.de = ciede2000(inks.at(Ink::dark), inks.at(friend_ring)) / depths};
    for (int depth = 1; depth < depths; ++depth) {
        const std::vector<Ink> friendly =
            depth == 1 && !ringed ? std::vector{Ink::prim} : std::vector{Ink::prim, Ink::base};
        double de = 0;
        const std::vector<Ink> hostile =
            depth == 1 ? std::vector{Ink::scnd, Ink::dark} : std::vector{Ink::scnd, Ink::dark, Ink::base};
        for (Ink h : hostile) {
            for (Ink f : friendly) {
                de = std::max(de, ciede2000(inks.at(h), inks.at(f)));
                best.dl = std::max(best.dl, std::abs(inks.at(h).l - inks.at(f).l));
            }
        }
        best.de += de / depths;
    }
    return best;
}

// The bars that a palette lets a pair reach: the usual ones, or `reach` of the best where that is short of them.
Thresholds within_reach(const Distance& best, Thresholds t) {
    if (best.de < t.de) t.de = t.reach * best.de;
    if (best.dl < t.dl) t.dl = t.reach * best.dl;
    return t;
}

// Frames of unequal counts are laid side by side, the shorter one repeating, both turned alike; a pair is its worst.
Distance worst_pair(const Bands& hostile, const Bands& other, const Thresholds& t) {
    std::optional<Distance> worst;
    for (std::size_t frame = 0; frame < std::max(hostile.size(), other.size()); ++frame) {
        const auto& h = hostile[frame % hostile.size()];
        const auto& o = other[frame % other.size()];
        for (std::size_t turn = 0; turn < std::max(h.size(), o.size()); ++turn) {
            Distance d = band_distance(h[turn % h.size()], o[turn % o.size()]);
            d.frame = static_cast<int>(frame);
            d.angle = turns[turn];
            if (!worst || apart_margin(d, t) < apart_margin(*worst, t)) worst = d;
        }
    }
    return *worst;
}

// A hostile's ring against a friendly look's body: at a glance a small look is the colour that most of it wears, so
// where most of a friend's own pixels are as close to the dark line around a foe as `need`, a player who catches the
// ring of a foe in a crowd takes it for a friend, however far apart the bands are. (A friend's ring is never seen
// alone: the prim edge and the base row inside it make the pattern that a flat body lacks, which the friends check
// measures.) The figure is below 1 where half of the body or more is that close, unless the look is an outline around
// a hole (below), in the look's worst frame and turn.
struct Crossing {
    double figure = 0;
    double share = 0;  // of the body's pixels that are close to the ring
    double hole = 0;   // of the body's pixels in its largest hole (below)
    double bound = 2;  // the figure of the closest share that the palette leaves it
    int frame = 0;
    int angle = 0;
};

// The figure of a share of a body's pixels close to the ring: 1 at half, 2 where none is.
double crossing_figure(double share) {
    return share > 0 ? std::min(0.5 / share, 2.0) : 2;
}

// A look mostly of the ring's colour that is an outline around a hole reads as the field seen through it, not as a
// foe's ring: the burger bun's friend, a grey oval around the field's blue with deuteranopia in ukiyoe, is plainly no
// foe. A hole is a patch of pixels inside the edge row, side by side, none close to the ring, and two pixels across
// somewhere (a 2 x 2 square of it): a one-pixel line or dot is a mark drawn on the body, which at a glance wears the
// body's colour (the fries' friend with one line along it is a grey bar). It counts from a quarter of the body, a
// bar that lies in the gap of the art as pictured: the star with its base in thin lines (a hole of 18 %) and the slime
// shot (21 %) are grey bodies with a mark drawn on them, the ghost's shot (27 %), the burger (29 %), the bun (37 %)
// and the rice cake (39 %) are grey outlines with the field inside.
constexpr double hole_share = 0.25;

// The pixels of the largest hole in the sprite, or 0 where none is two pixels across.
int largest_hole(const Picture& sprite, const std::function<bool(Ink)>& close) {
    auto painted = [&](int x, int y) { return sprite.at(x, y) != Ink::clear; };
    auto open = [&](int x, int y) {
        if (!painted(x, y) || close(sprite.at(x, y))) return false;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (!painted(x + dx, y + dy)) return false;  // on the edge row: a notch, not a hole
            }
        }
        return true;
    };
    const int width = sprite.width();
    std::vector<bool> visited(static_cast<std::size_t>(width) * sprite.height());
    int largest = 0;
    for (int y = 0; y < sprite.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            if (visited[y * width + x] || !open(x, y)) continue;
            int size = 0;
            bool broad = false;
            std::vector<std::pair<int, int>> todo{{x, y}};
            visited[y * width + x] = true;
            while (!todo.empty()) {
                const auto [px, py] = todo.back();
                todo.pop_back();
                ++size;
                broad = broad || (open(px + 1, py) && open(px, py + 1) && open(px + 1, py + 1));
                for (const auto& [nx, ny] : {std::pair{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}}) {
                    if (nx < 0 || ny < 0 || nx >= width || ny >= sprite.height()) continue;
                    if (visited[ny * width + nx] || !open(nx, ny)) continue;
                    visited[ny * width + nx] = true;
                    todo.push_back({nx, ny});
                }
            }
            if (broad) largest = std::max(largest, size);
        }
    }
    return largest;
}

// A pixel that is also within `need` of the field reads as the field, a hole in the look, and is not the ring's
// colour: where the field itself is close to the ring (rust, slso8, crimson and donut with protanopia), no ring shows
// on it, and a friend with base inside is a prim ring with the field showing through, the hollow look of a friend.
//
// Where the palette's prim is close to the ring (ukiyoe, sugary and donut with deuteranopia, blessing with
// protanopia), a ringed friend can still keep most of its body base: its prim ring, which the game draws, is outside
// the body. A look drawn without a ring (a gem, a shield pickup) cannot: its edge is its only outline, which must be
// prim like every friend's, so the fewest pixels that outline it (those with the ground above, below or beside) are
// the share that the palette forces on it. It reaches the palette's bound when no other pixel of its body is close; a
// pixel count needs no leeway.
Crossing worst_crossing(const Frames& drawn, bool ringed, Lab ring, Lab field, const std::map<Ink, Lab>& inks,
                        double need) {
    auto close = [&](Ink ink) {
        return ciede2000(inks.at(ink), ring) < need && ciede2000(inks.at(ink), field) >= need;
    };
    std::optional<Crossing> worst;
    auto margin = [](const Crossing& c) { return c.figure / std::min(c.bound, 1.0); };
    for (std::size_t frame = 0; frame < drawn.size(); ++frame) {
        for (std::size_t turn = 0; turn < drawn[frame].size(); ++turn) {
            const DrawnLook& look = drawn[frame][turn];
            int near = 0;
            int all = 0;
            for (const auto& [ink, count] : look.body_inks()) {
                all += count;
                if (close(ink)) near += count;
            }
            const int forced = !ringed && close(Ink::prim) ? look.outline_pixels() : 0;
            Crossing c{.share = static_cast<double>(near) / std::max(all, 1),
                       .frame = static_cast<int>(frame),
                       .angle = turns[turn]};
            c.hole = static_cast<double>(largest_hole(look.sprite(), close)) / std::max(all, 1);
            c.figure = std::max(crossing_figure(c.share), std::min(c.hole / hole_share, 2.0));
            c.bound = crossing_figure(static_cast<double>(forced) / std::max(all, 1));
            if (!worst || margin(c) < margin(*worst)) worst = c;
        }
    }
    return *worst;
}

// A look is seen on a ground by a band that stands out from it, or by enough of its pixels that do, as a face or a
// hole in base shows a bullet on a body of its own colour. The figure is below 1 when neither does, in the look's worst
// frame and turn.
struct Sight {
    double figure = 0;
    double de = 0;     // of the band that stands out most
    double share = 0;  // of the pixels that stand out
    int frame = 0;
    int angle = 0;
};

Sight worst_on_ground(const Bands& look, const Frames& drawn, Lab under, const std::map<Ink, Lab>& inks, double need,
                      const Thresholds& t) {
    std::optional<Sight> worst;
    for (std::size_t frame = 0; frame < look.size(); ++frame) {
        for (std::size_t turn = 0; turn < look[frame].size(); ++turn) {
            Sight sight{.frame = static_cast<int>(frame), .angle = turns[turn]};
            for (int depth = 0; depth < depths; ++depth) {
                sight.de = std::max(sight.de, ciede2000(look[frame][turn][depth], under));
            }
            int standing_out = 0;
            int all = 0;
            for (const auto& [ink, count] : drawn[frame][turn].inks()) {
                all += count;
                // Clear is where a look without a ring shows the ground.
                if (ink != Ink::clear && ciede2000(inks.at(ink), under) >= need) standing_out += count;
            }
            sight.share = static_cast<double>(standing_out) / std::max(all, 1);
            sight.figure = std::max(sight.de / need, sight.share / t.share);
            if (!worst || sight.figure < worst->figure) worst = sight;
        }
    }
    return *worst;
}

struct Finding {
    std::string check;
    std::string what;
    double figure;  // below 1 fails, unless the palette's own colours keep it there
    std::string detail;
    bool limited = false;  // below 1, but as far as the palette lets it come
};

// What one palette and vision show: each ink as that player sees it on screen.
struct PaletteView {
    std::map<Ink, Lab> inks;
    std::function<bool(const std::string&)> ringed;  // a look the game draws with its ring
};

// Friend and foe: each pair as far apart as its closest frame, or as far as the palette lets it be.
void find_friends(const std::vector<Pair>& pairs, const std::map<std::string, Bands>& on_field, const PaletteView& view,
                  const Thresholds& t, std::vector<Finding>& findings) {
    const std::map<bool, Distance> best{{true, best_reachable(view.inks, true)},
                                        {false, best_reachable(view.inks, false)}};
    for (const Pair& pair : pairs) {
        const Bands& hostile = on_field.at(pair.hostile);
        const Bands& friendly = on_field.at(pair.friend_look);
        const Distance d = worst_pair(hostile, friendly, t);
        Finding finding{"friends", fmt::format("{} / {}", pair.hostile, pair.friend_look), apart_margin(d, t),
                        fmt::format("dE {:.1f} dL {:.1f}, frame {} at {} degrees", d.de, d.dl, d.frame, d.angle)};
        const Distance& most = best.at(view.ringed(pair.friend_look));
        const Thresholds palettes = within_reach(most, t);
        if (finding.figure < 1 && (palettes.de < t.de || palettes.dl < t.dl)) {
            const Distance within = worst_pair(hostile, friendly, palettes);
            finding.limited = apart_margin(within, palettes) >= 1;
            finding.detail += fmt::format("; the palette's best dE {:.1f} dL {:.1f} ({:.2f})", most.de, most.dl,
                                          apart_margin(most, t));
        }
        findings.push_back(finding);
    }
}

// The farthest of `inks` from `from`, as the bar a look must reach: `need` where the palette holds a colour that far,
// or else the share `t.reach` of the farthest there is.
double within_palette(const std::map<Ink, Lab>& seen, Ink from, std::initializer_list<Ink> inks, double need,
                      const Thresholds& t) {
    double best = 0;
    for (Ink ink : inks) best = std::max(best, ciede2000(seen.at(ink), seen.at(from)));
    return best >= need ? need : t.reach * best;
}

// No friendly look mostly of the hostiles' ring colour. Where the palette holds no colour that far from the ring, a
// friendly body must come near the farthest that it may wear, prim or base.
void find_rings(const std::vector<Pair>& pairs, const std::map<std::string, Frames>& friendly_looks,
                const PaletteView& view, const Thresholds& t, std::vector<Finding>& findings) {
    const double need = within_palette(view.inks, Ink::dark, {Ink::prim, Ink::base}, t.ring, t);
    std::set<std::string> measured;
    for (const Pair& pair : pairs) {
        // The hostiles' rings are all the palette's dark: a friendly look is measured once.
        if (!measured.insert(pair.friend_look).second) continue;
        const Crossing c = worst_crossing(friendly_looks.at(pair.friend_look), view.ringed(pair.friend_look),
                                          view.inks.at(Ink::dark), view.inks.at(Ink::base), view.inks, need);
        Finding finding{"rings", fmt::format("dark ring / {}", pair.friend_look), c.figure,
                        fmt::format("{:.0f}% of its body within dE {:.1f} of the ring, a hole of {:.0f}%, frame {} at "
                                    "{} degrees",
                                    100 * c.share, need, 100 * c.hole, c.frame, c.angle)};
        if (c.bound < 1) {
            finding.limited = c.figure >= c.bound;
            finding.detail += fmt::format("; its outline alone makes {:.2f}", c.bound);
        }
        findings.push_back(finding);
    }
}

// Every look on the field, and every hostile also on what else it passes over. Where the palette holds no colour that
// far from the ground, the look must come near the farthest that it may wear: a hostile no prim, a friendly look any.
void find_seen(const std::map<Ink, std::map<std::string, Bands>>& bands, const std::map<Ink, std::string>& grounds,
               const std::map<std::string, Frames>& hostile_looks, const std::map<std::string, Frames>& friendly_looks,
               const PaletteView& view, const Thresholds& t, std::vector<Finding>& findings) {
    for (const auto& [ground, looks] : bands) {
        const Lab under = view.inks.at(ground);
        const double hostile_need = within_palette(view.inks, ground, {Ink::scnd, Ink::dark, Ink::base}, t.seen, t);
        const double friendly_need =
            within_palette(view.inks, ground, {Ink::prim, Ink::scnd, Ink::dark, Ink::base}, t.seen, t);
        for (const auto& [name, look] : looks) {
            const bool hostile = hostile_looks.contains(name);
            const Frames& frames = hostile ? hostile_looks.at(name) : friendly_looks.at(name);
            const double need = hostile ? hostile_need : friendly_need;
            const Sight d = worst_on_ground(look, frames, under, view.inks, t.seen, t);
            Finding finding{"seen", fmt::format("{} on {}", name, grounds.at(ground)), d.figure,
                            fmt::format("dE {:.1f} (needs {:.1f}), {:.0f}% of pixels stand out, frame {} at {} degrees",
                                        d.de, t.seen, 100 * d.share, d.frame, d.angle)};
            if (d.figure < 1 && need < t.seen) {
                const Sight within = worst_on_ground(look, frames, under, view.inks, need, t);
                finding.limited = within.figure >= 1;
                finding.detail +=
                    fmt::format("; the palette's farthest makes {:.1f} ({:.2f} of it)", need / t.reach, within.figure);
            }
            findings.push_back(finding);
        }
    }
}

// What a hostile bullet passes over besides the field: the boss's body (scnd), shade (dark) and face (prim), which are
// also the HUD lettering's colours, and every colour of the auras; each with the words that name it.
std::map<Ink, std::string> grounds_under(const std::vector<std::string>& auras,
                                         const std::map<std::string, const SheetSprite*>& sprites) {
    std::map<Ink, std::string> grounds{{Ink::base, "field"},
                                       {Ink::scnd, "scnd (boss body, lettering"},
                                       {Ink::dark, "dark (boss shade, lettering"},
                                       {Ink::prim, "prim (boss face, lettering"}};
    std::set<Ink> aura_inks;
    for (const std::string& name : auras) {
        for (const Picture& frame : sprites.at(name)->frames) {
            for (int y = 0; y < frame.height(); ++y) {
                for (int x = 0; x < frame.width(); ++x) aura_inks.insert(frame.at(x, y));
            }
        }
    }
    aura_inks.erase(Ink::clear);
    for (Ink ink : aura_inks) grounds[ink] += grounds.contains(ink) ? ", aura" : "aura";
    for (auto& [ink, name] : grounds) {
        if (ink != Ink::base) name += ")";
    }
    return grounds;
}

// A line for each check: how many fail, how many the palettes hold back and where, and the smallest figure in each
// vision. It is the tool's exit status: 0 where nothing fails that the art could mend.
int print_summary(const std::vector<std::string>& checks, std::map<std::string, int>& failing, int given,
                  std::map<std::string, std::map<std::string, int>>& limited, std::map<std::string, double>& smallest) {
    int total = 0;
    for (const std::string& check : checks) {
        fmt::print("{}: {} failing", check, failing[check]);
        if (limited.contains(check)) {
            int all = 0;
            std::string where;
            for (const auto& [palette, count] : limited[check]) {
                all += count;
                where += fmt::format("{}{} {}", where.empty() ? "" : ", ", palette, count);
            }
            fmt::print(", {} palette-limited ({})", all, where);
        }
        for (Vision vision : visions) {
            const std::string key = fmt::format("{} {}", check, name_of(vision));
            if (smallest.contains(key)) fmt::print(", smallest {:.2f} with {}", smallest[key], name_of(vision));
        }
        fmt::print("\n");
        total += failing[check];
    }
    return total == given ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    std::vector<std::string> sources;
    std::vector<std::string> palette_names;
    std::vector<std::string> shots;
    std::vector<std::string> pickups;
    std::vector<std::string> auras;
    std::vector<std::string> checks{"friends", "rings", "outlines", "seen"};
    Thresholds t;
    bool every_row = false;
    bool as_made = false;

    CLI::App app("Measures whether hostile bullets read apart from friendly looks and are seen where they fly.");
    app.add_option("sheets", files, "Sheet files")->required();
    app.add_option("--source", sources, "Code to search for the looks that bullets put on; may be repeated")
        ->allow_extra_args(false);
    app.add_option("--shot", shots,
                   "A friendly look ringed in prim that flies among hostiles: a heart, a player's shot")
        ->allow_extra_args(false);
    app.add_option("--pickup", pickups, "A friendly look drawn plainly: a gem, a shield pickup")
        ->allow_extra_args(false);
    app.add_option("--aura", auras, "A sprite behind the bullets whose colours they must stand out from")
        ->allow_extra_args(false);
    app.add_option("--palette", palette_names, "Only this palette; may be repeated")->allow_extra_args(false);
    app.add_option("--check", checks, "Only these checks: friends, rings, outlines, seen")->allow_extra_args(false);
    app.add_option("--min-de", t.de, "Friend and foe are apart from this mean CIEDE2000 of their bands on")
        ->capture_default_str();
    app.add_option("--min-dl", t.dl, "... and with one band this much lighter or darker")->capture_default_str();
    app.add_option("--far-de", t.far, "... or from this mean CIEDE2000 on, whatever their lightness")
        ->capture_default_str();
    app.add_option("--min-ring", t.ring, "The two rings are apart from this CIEDE2000 on")->capture_default_str();
    app.add_option("--min-seen", t.seen, "A look is seen when one band is this far from the ground")
        ->capture_default_str();
    app.add_flag("--as-made", as_made, "Measure the frames upright and without the CRT filter");
    app.add_flag("--all", every_row, "Print every finding, not only those that fail");
    CLI11_PARSE(app, argc, argv);

    std::vector<Sheet> sheets;
    try {
        sheets = load_sheets({files.begin(), files.end()});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
    std::map<std::string, const SheetSprite*> sprites;
    for (const Sheet& sheet : sheets) {
        for (const SheetSprite& sprite : sheet.sprites) sprites[sprite.name] = &sprite;
    }
    for (const auto& name : [&] {
             std::vector<std::string> given = shots;
             given.insert(given.end(), pickups.begin(), pickups.end());
             given.insert(given.end(), auras.begin(), auras.end());
             return given;
         }()) {
        if (!sprites.contains(name)) {
            fmt::print(stderr, "no sprite {}\n", name);
            return 2;
        }
    }
    Catalogue catalogue = catalogue_of(sprites, sources);
    // The player's own shots are named like bullets, and the code that fires them names them too.
    for (const auto& name : shots) catalogue.hostiles.erase(name);
    for (const auto& name : pickups) catalogue.hostiles.erase(name);
    std::erase_if(catalogue.pairs, [&](const Pair& pair) { return !catalogue.hostiles.contains(pair.hostile); });
    if (catalogue.pairs.empty()) {
        fmt::print(stderr, "no hostile sprite with a friend look among these sheets\n");
        return 2;
    }
    const bool check_friends = std::ranges::count(checks, "friends") > 0;
    const bool check_rings = std::ranges::count(checks, "rings") > 0;
    const bool check_outlines = std::ranges::count(checks, "outlines") > 0;
    const bool check_seen = std::ranges::count(checks, "seen") > 0;

    // A quarter turn changes no band: gems, shields and most bullets spin so, and the heart is set upright.
    auto drawn = [&](const std::string& name, std::optional<Ink> ring, bool upright) {
        Frames frames;
        for (const Picture& frame : sprites.at(name)->frames) {
            std::vector<DrawnLook> looks;
            for (int angle : turns) {
                looks.emplace_back(frame, ring, angle);
                if (upright || as_made) break;
            }
            frames.push_back(std::move(looks));
        }
        return frames;
    };
    std::map<std::string, Frames> hostile_looks;
    std::map<std::string, Frames> friendly_looks;
    auto upright = [&](const std::string& name) { return !catalogue.turning.contains(name); };
    for (const std::string& name : catalogue.hostiles) hostile_looks[name] = drawn(name, Ink::dark, upright(name));
    for (const std::string& name : catalogue.friends) friendly_looks[name] = drawn(name, Ink::prim, upright(name));
    for (const std::string& name : shots) friendly_looks[name] = drawn(name, Ink::prim, upright(name));
    for (const std::string& name : pickups) friendly_looks[name] = drawn(name, std::nullopt, true);

    const std::map<Ink, std::string> grounds = grounds_under(auras, sprites);

    // Friend and foe: the named pairs, and every hostile against each shot and pickup.
    std::vector<Pair> pairs = catalogue.pairs;
    for (const auto& name : shots) {
        for (const auto& hostile : catalogue.hostiles) pairs.push_back({hostile, name});
    }
    for (const auto& name : pickups) {
        for (const auto& hostile : catalogue.hostiles) pairs.push_back({hostile, name});
    }

    fmt::print("{} hostile looks, {} friendly, {} pairs, {} grounds; {} turns of each frame\n", hostile_looks.size(),
               friendly_looks.size(), pairs.size(), grounds.size(), turns.size());
    std::map<std::string, int> failing;
    int given = 0;                                              // failings that the palettes' own colours make
    std::map<std::string, std::map<std::string, int>> limited;  // by check and palette
    std::map<std::string, double> smallest;
    for (const Palette& palette : std::span(palette_list).subspan(1)) {
        if (!palette_names.empty() && std::ranges::count(palette_names, palette.name) == 0) continue;
        const bool crt = forces_crt(palette) && !as_made;
        std::map<Ink, std::map<std::string, Light>> light;
        for (const auto& [ground, ground_name] : grounds) {
            for (const auto& [name, look] : hostile_looks) light[ground][name] = light_of(look, palette, ground, crt);
        }
        for (const auto& [name, look] : friendly_looks)
            light[Ink::base][name] = light_of(look, palette, Ink::base, crt);
        for (Vision vision : visions) {
            std::map<Ink, std::map<std::string, Bands>> bands;
            for (const auto& [ground, looks] : light) {
                for (const auto& [name, look] : looks) bands[ground][name] = seen_as(look, vision);
            }
            const auto& on_field = bands[Ink::base];
            std::vector<Finding> findings;
            auto seen_ink = [&](Ink ink) { return lab_of(seen(DrawnLook::ground(palette, ink, crt), vision)); };
            // The rings are the palette's dark and prim, which no art changes: a figure of the palette, not counted.
            if (check_outlines) {
                const double ring = ciede2000(seen_ink(Ink::dark), seen_ink(Ink::prim));
                findings.push_back({"outlines", "dark ring / prim ring", ring / t.ring,
                                    fmt::format("dE {:.1f}; the palette's own, told apart by the bands", ring)});
            }
            PaletteView view{.ringed = [&](const std::string& name) { return !std::ranges::count(pickups, name); }};
            for (Ink ink : {Ink::base, Ink::dark, Ink::prim, Ink::scnd, Ink::drkr, Ink::back}) {
                view.inks[ink] = seen_ink(ink);
            }
            if (check_friends) find_friends(pairs, on_field, view, t, findings);
            if (check_rings) find_rings(pairs, friendly_looks, view, t, findings);
            if (check_seen) find_seen(bands, grounds, hostile_looks, friendly_looks, view, t, findings);
            std::ranges::sort(findings, {}, &Finding::figure);
            for (const Finding& finding : findings) {
                const std::string key = fmt::format("{} {}", finding.check, name_of(vision));
                if (!smallest.contains(key) || finding.figure < smallest[key]) smallest[key] = finding.figure;
                if (finding.limited) {
                    ++limited[finding.check][std::string(palette.name)];
                } else if (finding.figure < 1) {
                    ++failing[finding.check];
                    if (finding.check == "outlines") ++given;
                }
                // What the palettes hold back is printed too, for the notes that must name it.
                if (finding.figure < 1 || every_row) {
                    fmt::print("{:<12} {:<13} {:<9} {:5.2f}{}  {}: {}\n", palette.name, name_of(vision), finding.check,
                               finding.figure, finding.limited ? " palette-limited" : "", finding.what, finding.detail);
                }
            }
        }
    }
    return print_summary(checks, failing, given, limited, smallest);
}
