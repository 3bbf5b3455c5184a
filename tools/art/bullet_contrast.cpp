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
//   small look is the colour that most of it wears.
// - outlines: the ring around a hostile against the ring around a friend, on its own. They are the palette's dark and
//   prim, so this is printed for each palette but fails nothing: where they are close, the bands tell the looks apart.
// - seen: every look on the field, and every hostile look also on what else it passes over: the boss's body, shade
//   and face, the HUD's lettering and the Break's aura. Seen is one band, or 12 % of the pixels, at least 15 in
//   CIEDE2000 from the ground, or, where the palette has no colour that far from it, 0.8 of the farthest that the look
//   may wear.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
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
    const std::regex turns_them(R"(angle_to_dir\s*=\s*true|turn_to\(|facing\s*=\s*(?!0;|90;|180;|270;))");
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
// measures.) The figure is below 1 where half of the body or more is that close, in the look's worst frame and turn.
struct Crossing {
    double figure = 0;
    double share = 0;  // of the body's pixels that are close to the ring
    int frame = 0;
    int angle = 0;
};

// Where the palette's prim is itself that close to the ring (ukiyoe, sugary and donut with deuteranopia, blessing with
// protanopia), a friend must be mostly base: its prim ring and edge alone tell it from a foe's flat body.
Crossing worst_crossing(const Frames& drawn, Lab ring, const std::map<Ink, Lab>& inks, double need) {
    std::optional<Crossing> worst;
    for (std::size_t frame = 0; frame < drawn.size(); ++frame) {
        for (std::size_t turn = 0; turn < drawn[frame].size(); ++turn) {
            int close = 0;
            int all = 0;
            for (const auto& [ink, count] : drawn[frame][turn].body_inks()) {
                all += count;
                if (ciede2000(inks.at(ink), ring) < need) close += count;
            }
            Crossing c{.share = static_cast<double>(close) / std::max(all, 1),
                       .frame = static_cast<int>(frame),
                       .angle = turns[turn]};
            c.figure = c.share > 0 ? 0.5 / c.share : 2;
            if (!worst || c.figure < worst->figure) worst = c;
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
    double figure;  // below 1 fails
    std::string detail;
};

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

    // What a hostile bullet passes over besides the field: the boss's body (scnd), shade (dark) and face (prim), which
    // are also the HUD lettering's colours, and every colour of the auras.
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
    int given = 0;  // failings that the palettes' own colours make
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
            if (check_friends) {
                for (const Pair& pair : pairs) {
                    const Distance d = worst_pair(on_field.at(pair.hostile), on_field.at(pair.friend_look), t);
                    const std::string what = fmt::format("{} / {}", pair.hostile, pair.friend_look);
                    const std::string where = fmt::format("frame {} at {} degrees", d.frame, d.angle);
                    findings.push_back({"friends", what, apart_margin(d, t),
                                        fmt::format("dE {:.1f} dL {:.1f}, {}", d.de, d.dl, where)});
                }
            }
            std::map<Ink, Lab> ink_labs;
            for (Ink ink : {Ink::base, Ink::dark, Ink::prim, Ink::scnd, Ink::drkr, Ink::back}) {
                ink_labs[ink] = seen_ink(ink);
            }
            // Where the palette holds no colour that far from the hostiles' ring, a friendly body must come near the
            // farthest that it may wear, prim or base.
            auto reach = [&](Ink from, std::initializer_list<Ink> inks, double need) {
                double best = 0;
                for (Ink ink : inks) best = std::max(best, ciede2000(seen_ink(ink), seen_ink(from)));
                return best >= need ? need : t.reach * best;
            };
            if (check_rings) {
                const double need = reach(Ink::dark, {Ink::prim, Ink::base}, t.ring);
                std::set<std::string> measured;
                for (const Pair& pair : pairs) {
                    // The hostiles' rings are all the palette's dark: a friendly look is measured once.
                    if (!measured.insert(pair.friend_look).second) continue;
                    const Crossing c =
                        worst_crossing(friendly_looks.at(pair.friend_look), seen_ink(Ink::dark), ink_labs, need);
                    findings.push_back(
                        {"rings", fmt::format("dark ring / {}", pair.friend_look), c.figure,
                         fmt::format("{:.0f}% of its body within dE {:.1f} of the ring, frame {} at {} degrees",
                                     100 * c.share, need, c.frame, c.angle)});
                }
            }
            if (check_seen) {
                for (const auto& [ground, looks] : bands) {
                    const Lab under = seen_ink(ground);
                    // Where the palette holds no colour that far from the ground, the look must come near the
                    // farthest that it may wear: a hostile no prim, a friendly look any.
                    auto reach = [&](std::initializer_list<Ink> inks) {
                        double best = 0;
                        for (Ink ink : inks) best = std::max(best, ciede2000(seen_ink(ink), under));
                        return best >= t.seen ? t.seen : t.reach * best;
                    };
                    const double hostile_need = reach({Ink::scnd, Ink::dark, Ink::base});
                    const double friendly_need = reach({Ink::prim, Ink::scnd, Ink::dark, Ink::base});
                    for (const auto& [name, look] : looks) {
                        const bool hostile = hostile_looks.contains(name);
                        const double need = hostile ? hostile_need : friendly_need;
                        const Sight d = worst_on_ground(
                            look, hostile ? hostile_looks.at(name) : friendly_looks.at(name), under, ink_labs, need, t);
                        findings.push_back(
                            {"seen", fmt::format("{} on {}", name, grounds.at(ground)), d.figure,
                             fmt::format(
                                 "dE {:.1f} (needs {:.1f}), {:.0f}% of pixels stand out, frame {} at {} degrees", d.de,
                                 need, 100 * d.share, d.frame, d.angle)});
                    }
                }
            }
            std::ranges::sort(findings, {}, &Finding::figure);
            for (const Finding& finding : findings) {
                const std::string key = fmt::format("{} {}", finding.check, name_of(vision));
                if (!smallest.contains(key) || finding.figure < smallest[key]) smallest[key] = finding.figure;
                if (finding.figure < 1) ++failing[finding.check];
                if (finding.figure < 1 && finding.check == "outlines") ++given;
                if (finding.figure < 1 || every_row) {
                    fmt::print("{:<12} {:<13} {:<9} {:5.2f}  {}: {}\n", palette.name, name_of(vision), finding.check,
                               finding.figure, finding.what, finding.detail);
                }
            }
        }
    }
    int total = 0;
    for (const std::string& check : checks) {
        fmt::print("{}: {} failing", check, failing[check]);
        for (Vision vision : visions) {
            const std::string key = fmt::format("{} {}", check, name_of(vision));
            if (smallest.contains(key)) fmt::print(", smallest {:.2f} with {}", smallest[key], name_of(vision));
        }
        fmt::print("\n");
        total += failing[check];
    }
    return total == given ? 0 : 1;
}
