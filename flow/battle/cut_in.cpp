/*
 * Types out two slanted names with "vs" between them, lets them tremble and slides the names off
 * to opposite sides. The constructor fixes the resting places from the layout tables and shifts
 * names that would not fit, so level and character must be chosen before a `CutIn` is built.
 * Typing advances inside `draw`, which therefore has to run once a frame, while `step` only adds
 * the sound of leaving.
 */
#include "flow/battle/cut_in.h"

#include <array>

#include "audio/sounds.h"
#include "core/boss_data.h"
#include "core/camera.h"
#include "core/easing.h"
#include "core/fonts.h"
#include "core/rooms.h"
#include "engine/random.h"

namespace {

constexpr double centre_y = level_height / 2 - 24;
constexpr double line_spacing = 35;
constexpr double letters_per_frame = 0.2;
constexpr double slide_start = 80;
constexpr double whoosh_at = 90;

// By the boss's layout, from -1, and by the character's, from 0.
constexpr std::array<double, 6> boss_name_x{50, 40, 20, 4, -4, -20};
constexpr std::array<double, 3> character_name_x{2, -4, -13};

// By the line breaks in the boss's name.
constexpr std::array<double, 4> boss_name_rise{40, 80, 90, 110};
constexpr std::array<double, 4> drop_below_boss{0, 0, 22, 34};

const CutinName& boss_name() {
    return boss_data[progress.level_id].cutin_name;
}
const CutinName& character_name() {
    return character_data[progress.chara_id].cutin_name;
}

int boss_line_breaks() {
    // Capped at 3, the last index of the two tables by line breaks.
    return std::min<int>(std::ranges::count(boss_name().text, '\n'), 3);
}

// Calls `visit(line, offset)` with each line's corner relative to the first one's.
template <class Visit>
void for_each_line(std::string_view text, Visit visit) {
    // Each line starts 35 further on, at right angles to the slanted lettering.
    for (Vec offset; !text.empty(); offset = offset + along(name_angle - 90, line_spacing)) {
        const std::string_view line = text.substr(0, text.find('\n'));
        visit(line, offset);
        // The last line may have no break after it, and `min` keeps the cut within the text.
        // "AB\n" gives one line, without an empty second one.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
}

// Our lettering is wider than the places the layouts were made for: a name moves left until its longest line ends on
// the field, and no further than the field's left edge, so that no letter is cut.
double keep_on_field(std::string_view name, double x) {
    // Tilting also moves a letter's lower corner to the right, by this much for the full glyph
    // height.
    const double lean = sin_deg(name_angle) * fo_vokex.glyphs->height;
    for_each_line(name, [&](std::string_view line, Vec offset) {
        x = std::min(x, std::floor(level_width - offset.x - lean - cos_deg(name_angle) * text_width(fo_vokex, line)));
    });
    return std::max(x, 0.0);
}

double tremble(bool active) {
    return active ? fx_rng.whole(-2, 2) : 0;
}

std::string_view first_letters(std::string_view text, double progress) {
    // `tolerance` makes up for rounding: five steps of 0.2 that add up to just under 1 still show
    // the first letter. Beyond the end `substr` gives the whole text, so `progress` may run on.
    return text.substr(0, static_cast<std::size_t>(progress + tolerance));
}

}  // namespace

TypedName::TypedName(std::string_view name, Vec place, double leaves_to_x, Color tint)
    : text(name), rest{keep_on_field(name, place.x), place.y}, exit_x(leaves_to_x), color(tint) {}

bool TypedName::type() {
    const std::size_t before = first_letters(text, progress).size();
    progress += letters_per_frame * time_delta();
    bounce = std::max(bounce - 2 * time_delta(), 0.0);

    const std::string_view typed = first_letters(text, progress);
    if (typed.size() == before) return false;
    // A line break shows nothing, so it is skipped at once, and the letter after it appears in the
    // same frame.
    if (typed.ends_with('\n')) ++progress;
    // Shrinks by 2 a frame, so a name is back in place six frames after its last letter.
    bounce = 12;
    shake.shakey = 3;
    return true;
}

void TypedName::draw(double leaving) const {
    const std::string_view typed = first_letters(text, progress);
    const Vec at{std::lerp(rest.x, exit_x, leaving), rest.y + bounce + tremble(typed == text)};
    for_each_line(typed, [&](std::string_view line, Vec offset) {
        draw_text(fo_vokex, line, at + offset, {.color = color, .angle = name_angle});
    });
}

// `drop` is declared ahead of `character`, whose place depends on it. With two line breaks the
// boss's name moves up by 90 and the rest down by 22. Boss layouts begin at -1, hence the added 1.
CutIn::CutIn()
    : drop(drop_below_boss[boss_line_breaks()]),
      boss(boss_name().text, {boss_name_x[boss_name().layout + 1], centre_y - boss_name_rise[boss_line_breaks()]},
           level_width + 8, key_color_scnd),
      character(character_name().text, {character_name_x[character_name().layout], centre_y + 30 + drop}, -64,
                key_color_prim) {}

void CutIn::step(double count) {
    if (whooshed || below(count, whoosh_at)) return;
    whooshed = true;
    play_sound(sd_text_fadeout, 500);
}

void CutIn::draw(double count) {
    if (boss.type()) play_sound(sd_text_dong, 50, 0.9, 1);
    character.type();

    // Stays 0 up to frame 80 and reaches 1 at frame 100, when the cut-in ends.
    const double leaving = ease_in_quint(std::max(count - slide_start, 0.0), 0, 1, length - slide_start);
    boss.draw(leaving);
    character.draw(leaving);
    // "vs" has no clock of its own: it appears along with the first two letters of the character's
    // name.
    draw_text(fo_vokex, first_letters("vs", character.letters()),
              {52, centre_y + 10 + drop + tremble(above(character.letters(), 2))},
              {.color = key_color_dark, .valign = VAlign::middle, .angle = name_angle});
}
