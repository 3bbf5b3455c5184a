/*
 * Turns sheet files into sprites with finished frames, loading the files in parallel. A
 * SheetLoader cuts a file's directives into blocks at each `sprite` or `palette` line, and goes
 * over a sprite's lines three times: for settings, for frames and for effects. Errors from fail
 * carry no place; load_block adds it from line_, so a step must set line_ before it can fail. A
 * faulty block is recorded and the next one still loads. At the end load_sheets joins the errors
 * of all files, duplicate names included, and throws them as one.
 */
#include "tools/art/sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <future>
#include <map>
#include <regex>
#include <span>

#include "tools/art/directives.h"
#include "tools/art/files.h"
#include "tools/art/svg.h"

namespace art {
namespace {

constexpr int largest_side = 1024;

[[noreturn]] void fail(const std::string& message) {
    throw std::runtime_error(message);
}

Mask parse_mask(const Directive& directive) {
    // Gives the default mask, which lets a sprite drop the one that `like` brought.
    if (directive.words.size() == 2 && directive.words[1] == "none") return {};
    directive.expect_arguments(5);
    const std::string& shape = directive.words[1];
    if (shape != "box" && shape != "ellipse") fail(fmt::format("unknown mask shape '{}'", shape));
    const Mask mask{shape == "box" ? MaskShape::box : MaskShape::ellipse, directive.real(2), directive.real(3),
                    directive.real(4), directive.real(5)};
    if (mask.left >= mask.right || mask.top >= mask.bottom) fail("the mask is empty: give left top right bottom");
    return mask;
}

Point parse_point(const Directive& directive) {
    directive.expect_arguments(2);
    return {directive.whole(1), directive.whole(2)};
}

// Accepts '.' as well, as clear. The dereference relies on fail never returning.
Ink parse_ink(char letter) {
    const auto ink = ink_of(letter);
    if (!ink) fail(fmt::format("colour '{}' is not allowed", letter));
    return *ink;
}

// A sprite with what `like` and `copy` need to know of its making.
struct Draft : SheetSprite {
    // Set by a `size` line only. A size from `like` leaves it false, so append may still replace
    // that size with the first frame's.
    bool has_own_size = false;
    std::optional<Point> chosen_origin;
    std::vector<Picture> plain_frames;  // before the effects
    Point plain_size;
};

class SheetLoader {
public:
    explicit SheetLoader(const std::filesystem::path& file) {
        sheet.file = file;
        const std::vector<Directive> directives = read_directives(file);
        const auto starts_block = [](const Directive& d) {
            return d.keyword() == "sprite" || d.keyword() == "palette";
        };
        for (auto first = directives.begin(); first != directives.end();) {
            // The search starts one past `first`, so a block holds at least one directive and the
            // loop moves on. Lines ahead of the first `sprite` or `palette` form a block too,
            // which choose_palette rejects.
            const auto last = std::find_if(first + 1, directives.end(), starts_block);
            load_block({first, last});
            first = last;
        }
        sheet.sprites.assign(drafts_.begin(), drafts_.end());
    }

    Sheet sheet;
    std::vector<std::string> errors;

private:
    void load_block(std::span<const Directive> block) {
        try {
            line_ = block.front().number;
            if (block.front().keyword() == "sprite") return load_sprite(block.front(), block.subspan(1));
            // Lines that follow a `palette` line in its block come here too, and fail as standing
            // outside a sprite.
            for (const Directive& directive : block) choose_palette(directive);
        } catch (const SourceError& error) {
            // This error already names its place, so line_ is not added. Several sprites can meet
            // the same fault in the SVG: svg_ stays empty when its parsing throws, and the next
            // sprite tries again. The repeated message is dropped.
            if (std::ranges::count(errors, std::string(error.what())) == 0) errors.push_back(error.what());
        } catch (const std::runtime_error& error) {
            errors.push_back(SourceError(sheet.file, line_, error.what()).what());
        }
    }

    void choose_palette(const Directive& directive) {
        line_ = directive.number;
        if (directive.keyword() != "palette") fail(fmt::format("'{}' outside a sprite", directive.keyword()));
        const std::string name = fmt::to_string(fmt::join(std::span(directive.words).subspan(1), " "));
        // A null from an unknown name never reaches the caller of load_sheets, because the error
        // recorded for it makes that throw.
        sheet.palette = find_palette(name);
        if (!sheet.palette) fail(fmt::format("unknown palette '{}'", name));
    }

    void load_sprite(const Directive& heading, std::span<const Directive> body) {
        static const std::regex identifier(R"([A-Za-z_]\w*)");
        heading.expect_arguments(1);
        if (!std::regex_match(heading.words[1], identifier)) fail("a sprite's name must be a C++ identifier");
        // Added before its lines are read, as earlier_sprite takes the last draft for the current
        // one. The reference stays valid because nothing else grows drafts_ meanwhile. A sprite
        // that fails later stays in the list, so its name still counts in check_names.
        Draft& sprite = drafts_.emplace_back();
        sprite.name = heading.words[1];
        sprite.line = heading.number;

        // Settings hold for all frames, wherever they stand.
        for (const Directive& directive : body) apply_setting(sprite, directive);
        for (const Directive& directive : body) add_frames(sprite, directive);
        // The passes above moved line_ into the body, but missing frames are blamed on the
        // heading.
        line_ = heading.number;
        if (sprite.frames.empty()) fail(fmt::format("{} has no frames", sprite.name));
        // Saved ahead of the effects, so that a later `copy` starts from undecorated frames and
        // its own `outline` doesn't draw a second line around the first.
        sprite.plain_frames = sprite.frames;
        sprite.plain_size = sprite.size;
        for (const Directive& directive : body) apply_effect(sprite, directive);
        // Worked out after the effects, so that a default centre follows the outline: 8 x 8 gives
        // (4, 4), and outlined to 10 x 10 it gives (5, 5), the same pixel of the figure.
        sprite.origin = origin_of(sprite);
    }

    static Point origin_of(const Draft& sprite) {
        return sprite.chosen_origin.value_or(Point{sprite.size.x / 2, sprite.size.y / 2});
    }

    const Draft& earlier_sprite(const std::string& name) const {
        // The search stops before the sprite being loaded, so a sprite can't copy itself. Of two
        // earlier sprites with one name, the first is found.
        const auto current = drafts_.end() - 1;
        const auto found = std::ranges::find(drafts_.begin(), current, name, &Draft::name);
        if (found == current) fail(fmt::format("no earlier sprite '{}' in this sheet", name));
        return *found;
    }

    // Lines apply in order, so a `like` below other settings overwrites them, and settings below a
    // `like` adjust what it brought.
    void apply_setting(Draft& sprite, const Directive& directive) {
        line_ = directive.number;
        const std::string& keyword = directive.keyword();
        if (keyword == "like") {
            directive.expect_arguments(1);
            // The size as the model's lines gave it: the sprite's own `outline` will grow it, as it grew the model.
            const Draft& model = earlier_sprite(directive.words[1]);
            sprite.size = model.plain_size;
            sprite.chosen_origin = model.chosen_origin;
            sprite.fps = model.fps;
            sprite.mask = model.mask;
        } else if (keyword == "size") {
            sprite.size = parse_point(directive);
            sprite.has_own_size = true;
            const auto [shorter, longer] = std::minmax(sprite.size.x, sprite.size.y);
            if (shorter < 1 || longer > largest_side) fail(fmt::format("a side must be 1 to {}", largest_side));
        } else if (keyword == "origin") {
            sprite.chosen_origin = parse_point(directive);
        } else if (keyword == "fps") {
            directive.expect_arguments(1);
            sprite.fps = directive.real(1);
            // Playing backwards is for an instance's animation factor: a sprite that ran backwards from frame 0 would
            // wrap at once, and end the state or blast timed by it on its first step.
            if (sprite.fps < 0) fail("'fps' must be 0 or more");
        } else if (keyword == "mask") {
            sprite.mask = parse_mask(directive);
        } else if (!is_keyword(keyword)) {
            // Keywords that belong to the other passes are let through. Those passes skip whatever
            // isn't theirs, so a misspelt keyword has to be caught here.
            fail(fmt::format("unknown keyword '{}'", keyword));
        }
    }

    void add_frames(Draft& sprite, const Directive& directive) {
        line_ = directive.number;
        if (directive.keyword() == "svg") add_svg_frames(sprite, directive);
        if (directive.keyword() == "grid") add_grid_frames(sprite, directive);
        if (directive.keyword() == "copy") add_copied_frames(sprite, directive);
    }

    void apply_effect(Draft& sprite, const Directive& directive) {
        line_ = directive.number;
        if (directive.keyword() == "stripes") {
            directive.expect_arguments(1);
            std::vector<Ink> inks;
            for (char letter : directive.words[1]) inks.push_back(parse_ink(letter));
            // Effects run in the order of their lines, so the rows to match depend on it: a sprite
            // of 6 rows takes 6 letters above its `outline` line and 8 below it.
            if (std::ssize(inks) != sprite.size.y)
                fail(fmt::format("give a colour for each of {} rows", sprite.size.y));
            for (Picture& frame : sprite.frames) frame = striped(frame, inks);
        } else if (directive.keyword() == "outline") {
            directive.expect_arguments(0);
            for (Picture& frame : sprite.frames) frame = outlined(frame, Ink::base);
            sprite.size = {sprite.size.x + 2, sprite.size.y + 2};
        }
    }

    void add_copied_frames(Draft& sprite, const Directive& directive) {
        if (directive.words.size() < 2) fail("'copy' takes a sprite's name");
        const std::vector<Picture>& frames = earlier_sprite(directive.words[1]).plain_frames;
        if (directive.words.size() == 2) append(sprite, frames);
        for (std::size_t i = 2; i < directive.words.size(); ++i) {
            const auto [first, last] = directive.range(i);
            // Both ends count: 1 and 3 take 3 - 1 + 1 = 3 frames, numbers 1, 2 and 3. Frames are
            // numbered from 0, so `last` must stay below their count.
            if (first > last || last >= std::ssize(frames)) fail(fmt::format("no frames {}", directive.words[i]));
            append(sprite, std::span(frames).subspan(first, last - first + 1));
        }
    }

    static void append(Draft& sprite, std::span<const Picture> frames) {
        for (const Picture& frame : frames) {
            const Point size{frame.width(), frame.height()};
            // Without a `size` line the first frame sets the size, even over one from `like`, and
            // the frames after it must match. With a `size` line the first frame must match as
            // well.
            if (!sprite.has_own_size && sprite.frames.empty()) sprite.size = size;
            if (size.x != sprite.size.x || size.y != sprite.size.y) {
                fail(fmt::format("the frames are {} x {}, the sprite {} x {}", size.x, size.y, sprite.size.x,
                                 sprite.size.y));
            }
            sprite.frames.push_back(frame);
        }
    }

    void add_svg_frames(Draft& sprite, const Directive& directive) {
        // The size may come from `size`, from `like` or from frames that an earlier line added;
        // otherwise it is still zero.
        if (sprite.size.x == 0) fail("a sprite drawn from the SVG needs a size");
        // Parsed at the first `svg` line and kept for the rest of the sheet, so a sheet with only
        // grids needs no SVG beside it.
        if (!svg_) svg_.emplace(std::filesystem::path(sheet.file).replace_extension(".svg"));
        for (const std::string& id : std::span(directive.words).subspan(1)) {
            sprite.frames.push_back(svg_->render(id, sprite.size, origin_of(sprite)));
        }
    }

    void add_grid_frames(Draft& sprite, const Directive& grid) {
        grid.expect_arguments(0);
        if (grid.rows.empty()) fail("the grid has no rows");
        const std::vector<std::string>& top_row = grid.rows.front().words;
        // A row holds one word per frame, side by side: the rows `.k. kkk` and `k.k .k.` make two
        // frames of 3 x 2. The first word of the first row sets the width that all the others must
        // have.
        const Point size{static_cast<int>(top_row.front().size()), static_cast<int>(grid.rows.size())};

        std::vector<Picture> frames(top_row.size(), Picture(size.x, size.y));
        for (int y = 0; y < size.y; ++y) read_row(frames, y, grid.rows[y]);

        // read_row left line_ at the last row, but a size that doesn't fit the sprite concerns the
        // whole grid.
        line_ = grid.number;
        append(sprite, frames);
    }

    void read_row(std::vector<Picture>& frames, int y, const Line& row) {
        line_ = row.number;
        if (row.words.size() != frames.size()) {
            fail(fmt::format("ragged grid: {} frame(s) in this row, {} in the first", row.words.size(), frames.size()));
        }
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const std::string& letters = row.words[i];
            if (std::ssize(letters) != frames[i].width()) {
                fail(
                    fmt::format("ragged grid: frame {} is {} wide here, not {}", i, letters.size(), frames[i].width()));
            }
            for (int x = 0; x < frames[i].width(); ++x) frames[i].set(x, y, parse_ink(letters[x]));
        }
    }

    std::vector<Draft> drafts_;
    std::optional<Svg> svg_;
    int line_ = 0;  // what an error is blamed on
};

// All sprites share one C++ namespace.
void check_names(const std::vector<Sheet>& sheets, std::vector<std::string>& errors) {
    std::map<std::string, std::string> places;
    for (const Sheet& sheet : sheets) {
        for (const SheetSprite& sprite : sheet.sprites) {
            // emplace leaves an existing entry as it is, so a third sprite of the same name is
            // also pointed to the first place, not the second.
            const auto [first, is_new] =
                places.emplace(sprite.name, fmt::format("{}:{}", sheet.file.string(), sprite.line));
            if (is_new) continue;
            const std::string message = fmt::format("duplicate name '{}', first at {}", sprite.name, first->second);
            errors.push_back(SourceError(sheet.file, sprite.line, message).what());
        }
    }
}

}  // namespace

std::vector<Sheet> load_sheets(const std::vector<std::filesystem::path>& files) {
    std::vector<std::future<std::pair<Sheet, std::vector<std::string>>>> jobs;
    jobs.reserve(files.size());
    for (const auto& file : files) {
        // Holding `file` by reference works because futures from std::async wait for their job
        // when destroyed: none outlives `files`, even if a get() below throws.
        jobs.push_back(std::async(std::launch::async, [&file] {
            SheetLoader loader(file);
            return std::pair(std::move(loader.sheet), std::move(loader.errors));
        }));
    }

    std::vector<Sheet> sheets;
    std::vector<std::string> errors;
    for (auto& job : jobs) {
        // Results are taken in the order of `files`, whichever job finishes first, so sheets and
        // messages keep a steady order. An exception thrown while the directives are read passes
        // by load_block and comes out here at once.
        auto [sheet, its_errors] = job.get();
        sheets.push_back(std::move(sheet));
        errors.insert(errors.end(), its_errors.begin(), its_errors.end());
    }
    check_names(sheets, errors);
    if (!errors.empty()) fail(fmt::to_string(fmt::join(errors, "\n")));
    return sheets;
}

}  // namespace art
