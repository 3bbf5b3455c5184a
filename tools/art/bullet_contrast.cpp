// Measures how far apart each hostile bullet and its friend look are, in every palette and for three kinds of vision.
//
// A bullet is seen as its pixels inside the one-pixel ring that the game draws around it (dark round a hostile, prim
// round a friend). At a glance a small sprite is a few concentric bands: that ring, the sprite's edge (the pixels
// beside a clear one), the row inside it and the rest. Each band is averaged in linear light, and two looks are as far
// apart as the mean CIEDE2000 of their bands; their lightness patterns differ by the largest |dL| of the sprite's own
// bands. So a solid look and a ringed one score high even when their colours are alike. The pixels' own distance
// (matched by lightness rank, darkest with darkest) and the rings' are printed beside it.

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
#include "tools/art/sheet.h"

namespace {

using namespace art;

// The look's pixels by depth: 0 is the ring, 1 the pixels beside a clear one, 2 the next row in, 3 all deeper.
constexpr int depths = 4;

struct Look {
    std::vector<Ink> body;
    std::array<std::vector<Ink>, depths> bands;  // a band that a thin sprite lacks repeats the one outside it
};

int depth_of(const Picture& frame, int x, int y) {
    for (int depth = 1; depth < depths - 1; ++depth) {
        for (int dy = -depth; dy <= depth; ++dy) {
            for (int dx = -depth; dx <= depth; ++dx) {
                if (frame.at(x + dx, y + dy) == Ink::clear) return depth;
            }
        }
    }
    return depths - 1;
}

Look look_of(const Picture& frame, Ink ring_ink) {
    const Picture ringed = outlined(frame, ring_ink);
    Look look;
    for (int y = 0; y < ringed.height(); ++y) {
        for (int x = 0; x < ringed.width(); ++x) {
            const Ink original = frame.at(x - 1, y - 1);
            if (original == Ink::clear) {
                if (ringed.at(x, y) == ring_ink) look.bands[0].push_back(ring_ink);
                continue;
            }
            look.body.push_back(original);
            look.bands[depth_of(frame, x - 1, y - 1)].push_back(original);
        }
    }
    for (int depth = 1; depth < depths; ++depth) {
        if (look.bands[depth].empty()) look.bands[depth] = look.bands[depth - 1];
    }
    return look;
}

Lab mean_lab(const std::vector<Ink>& inks, const Palette& palette, Vision vision) {
    Linear sum;
    for (Ink ink : inks) {
        const Linear c = seen(linear_of(color_of(ink, palette)), vision);
        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
    }
    const double n = std::max<std::size_t>(inks.size(), 1);
    return lab_of({sum.r / n, sum.g / n, sum.b / n});
}

struct Distance {
    double de = 0;
    double dl = 0;
};

// Both looks resampled to the same number of lightness quantiles.
Distance rank_distance(const std::vector<Ink>& one, const std::vector<Ink>& other, const Palette& palette,
                       Vision vision) {
    auto labs = [&](const std::vector<Ink>& inks) {
        std::vector<Lab> result;
        for (Ink ink : inks) result.push_back(lab_of(seen(linear_of(color_of(ink, palette)), vision)));
        std::ranges::sort(result, {}, &Lab::l);
        return result;
    };
    const std::vector<Lab> a = labs(one);
    const std::vector<Lab> b = labs(other);
    if (a.empty() || b.empty()) return {};
    constexpr int quantiles = 60;
    Distance sum;
    for (int i = 0; i < quantiles; ++i) {
        const Lab pa = a[(i * a.size()) / quantiles];
        const Lab pb = b[(i * b.size()) / quantiles];
        sum.de += ciede2000(pa, pb);
        sum.dl += std::abs(pa.l - pb.l);
    }
    return {sum.de / quantiles, sum.dl / quantiles};
}

struct Pair {
    std::string hostile;
    std::string friend_look;
};

std::string text_of(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The pairs that the name says (s_x and s_x_friend), and those that a bullet's code makes: in each source file, every
// look that it puts on a friend (a `_friend` sprite, or one given to make_friend) against every bullet look that it
// names with a mask (the pieces that a bullet draws around itself hurt nobody). Code pairs looks through parameters and
// tables that no pattern follows, and a friend is seen among all its boss's bullets, not only beside its own hostile
// form.
std::vector<Pair> pairs_of(const std::map<std::string, const SheetSprite*>& sprites,
                           const std::vector<std::string>& sources) {
    constexpr std::string_view suffix = "_friend";
    std::set<std::pair<std::string, std::string>> found;
    for (const auto& [name, sprite] : sprites) {
        if (!name.ends_with(suffix)) continue;
        const std::string hostile = name.substr(0, name.size() - suffix.size());
        if (sprites.contains(hostile)) found.insert({hostile, name});
    }
    const std::regex sprite_name(R"(\bs_\w+)");
    const std::regex made_friend(R"(make_friend\(\s*(s_\w+)\s*\))");
    const std::regex worn(R"(wear\(\s*(s_\w+))");
    for (const std::string& file : sources) {
        const std::string code = text_of(file);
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
        for (const std::string& hostile : hostiles) {
            for (const std::string& friend_look : friends) {
                if (hostile != friend_look) found.insert({hostile, friend_look});
            }
        }
    }
    std::vector<Pair> pairs;
    for (const auto& [hostile, friend_look] : found) pairs.push_back({hostile, friend_look});
    return pairs;
}

struct Row {
    const Pair* pair;
    Distance pixels;
    Distance rings;
    Distance whole;
};

Distance band_distance(const Look& one, const Look& other, const Palette& palette, Vision vision) {
    Distance result;
    for (int depth = 0; depth < depths; ++depth) {
        const Lab a = mean_lab(one.bands[depth], palette, vision);
        const Lab b = mean_lab(other.bands[depth], palette, vision);
        result.de += ciede2000(a, b) / depths;
        // The ring's colours are fixed, so only the sprite's own bands count for its lightness pattern.
        if (depth > 0) result.dl = std::max(result.dl, std::abs(a.l - b.l));
    }
    return result;
}

Row measure(const Pair& pair, const Look& hostile, const Look& friend_look, const Palette& palette, Vision vision) {
    return {&pair, rank_distance(hostile.body, friend_look.body, palette, vision),
            rank_distance(hostile.bands[0], friend_look.bands[0], palette, vision),
            band_distance(hostile, friend_look, palette, vision)};
}

struct Thresholds {
    double de = 12;
    double dl = 10;

    // How far a row is from being close: below 1, it is.
    double margin(const Row& row) const { return std::min(row.whole.de / de, row.whole.dl / dl); }
    bool is_close(const Row& row) const { return margin(row) < 1; }
};

// Frames of unequal counts are laid side by side, the shorter one repeating; a pair is its worst frame.
Row worst_frame(const Pair& pair, const std::vector<Look>& hostile, const std::vector<Look>& friend_look,
                const Palette& palette, Vision vision, const Thresholds& apart) {
    std::optional<Row> worst;
    for (std::size_t frame = 0; frame < std::max(hostile.size(), friend_look.size()); ++frame) {
        const Row row =
            measure(pair, hostile[frame % hostile.size()], friend_look[frame % friend_look.size()], palette, vision);
        if (!worst || apart.margin(row) < apart.margin(*worst)) worst = row;
    }
    return *worst;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    std::vector<std::string> sources;
    std::vector<std::string> palette_names;
    Thresholds apart;
    bool every_pair = false;

    CLI::App app("Measures hostile bullets against their friend looks in every palette.");
    app.add_option("sheets", files, "Sheet files")->required();
    app.add_option("--source", sources, "Code to search for the looks that bullets put on; may be repeated")
        ->allow_extra_args(false);
    app.add_option("--palette", palette_names, "Only this palette; may be repeated")->allow_extra_args(false);
    app.add_option("--min-de", apart.de, "A pair is apart from this mean CIEDE2000 of its bands on")
        ->capture_default_str();
    app.add_option("--min-dl", apart.dl, "... and with one band this much lighter or darker")->capture_default_str();
    app.add_flag("--pairs", every_pair, "Print every pair, not only each palette's worst");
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
    const std::vector<Pair> pairs = pairs_of(sprites, sources);
    if (pairs.empty()) {
        fmt::print(stderr, "no hostile sprite with a friend look among these sheets\n");
        return 2;
    }
    auto looks_of = [&](const std::string& name, Ink ring_ink) {
        std::vector<Look> frames;
        for (const Picture& frame : sprites[name]->frames) frames.push_back(look_of(frame, ring_ink));
        return frames;
    };
    std::vector<std::pair<std::vector<Look>, std::vector<Look>>> looks;
    for (const Pair& pair : pairs)
        looks.emplace_back(looks_of(pair.hostile, Ink::dark), looks_of(pair.friend_look, Ink::prim));

    fmt::print("{} pairs; apart means a mean dE00 of the bands >= {} and a band with |dL| >= {}\n", pairs.size(),
               apart.de, apart.dl);
    fmt::print("{:<12} {:<13} {:>5} {:>5} {:>6} {:>6} {:>6} {:>6}  {}\n", "palette", "vision", "close", "dE", "dL",
               "pix dE", "ringdE", "ringdL", "worst pair");
    int close_total = 0;
    for (const Palette& palette : std::span(palette_list).subspan(1)) {
        if (!palette_names.empty() && std::ranges::count(palette_names, palette.name) == 0) continue;
        for (Vision vision : visions) {
            const auto is_close = [&](const Row& row) { return apart.is_close(row); };
            std::vector<Row> rows;
            for (std::size_t i = 0; i < pairs.size(); ++i) {
                rows.push_back(worst_frame(pairs[i], looks[i].first, looks[i].second, palette, vision, apart));
            }
            const auto close = std::ranges::count_if(rows, is_close);
            close_total += static_cast<int>(close);
            std::ranges::sort(rows, {}, [&](const Row& row) { return apart.margin(row); });
            auto print = [&](const Row& row, long count) {
                fmt::print("{:<12} {:<13} {:>5} {:>5.1f} {:>6.1f} {:>6.1f} {:>6.1f} {:>6.1f}  {} / {}\n", palette.name,
                           name_of(vision), count, row.whole.de, row.whole.dl, row.pixels.de, row.rings.de,
                           row.rings.dl, row.pair->hostile, row.pair->friend_look);
            };
            if (every_pair) {
                for (const Row& row : rows) print(row, is_close(row) ? 1 : 0);
            } else if (!rows.empty()) {
                print(rows.front(), close);
            }
        }
    }
    fmt::print("{} pairs close, over all palettes and visions\n", close_total);
    return close_total == 0 ? 0 : 1;
}
