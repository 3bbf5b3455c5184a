/*
 * Shows an unlock announcement and walks it through hidden, open and closing. The widget only
 * draws, from fields that others write, while `UnlockPopup` holds the phase and the clock and
 * passes the resulting offset to it. The owner calls `create` before `open`, then both `step` and
 * `move` regularly. They depend on each other: `move` advances the clock, and `step` reads it to
 * accept the confirm and to end the exit.
 */
#include "flow/unlock_popup.h"

#include "art/flow/panels.h"
#include "audio/sounds.h"
#include "core/battle_state.h"
#include "core/camera.h"
#include "core/character_data.h"
#include "core/clock.h"
#include "core/easing.h"
#include "core/input_flags.h"
#include "core/palette_list.h"
#include "core/pause_menu.h"
#include "core/settings.h"
#include "core/text_queue.h"
#include "core/texts.h"
#include "engine/draw.h"
#include "engine/world.h"
#include "flow/lettering.h"

namespace {

constexpr double centre_x = level_width / 2;
constexpr double panel_rise = 31;
constexpr double title_rise = 28;
// Raised lettering takes 8 rows with its shadow, which would touch the next line at 9.
constexpr double line_height = 11;
constexpr double drop_height = 20;
constexpr double drop_length = 12;
constexpr double leave_length = 13;
constexpr int sound_priority = 510;

void draw_panel(double base_y, double title_y, bool lit) {
    draw_sprite(s_unlock_base, lit, {centre_x, base_y - panel_rise});
    draw_sprite(s_characterselect_titleframe, lit, {centre_x, title_y});
}

void draw_lines(const std::vector<std::string>& lines, double middle_y) {
    // Moves up by whole lines to centre the block: three lines start 11 above the middle. With an
    // even number the half is rounded, so the block sits half a line off. The signed size keeps an
    // empty list from wrapping round.
    double y = middle_y - line_height * round_even((std::ssize(lines) - 1) / 2.0);
    for (const std::string& line : lines) {
        draw_raised_text(line, {centre_x, y + 1}, key_color_prim);
        y += line_height;
    }
}

}  // namespace

void hud_draw_unlock::create() {
    // Only a default, which the `announce_` methods replace, so they have to be called after this.
    title_key = current_room() == rm_levelselect ? "levelunlock" : "paletteunlock";
    animation_speed = 0;
}

void hud_draw_unlock::announce_character(int character) {
    title_key = "charaunlock";
    chara = character;
    sprite = character_data[character].sprite;
    unlock_palette_name = {std::string(character_data[character].name_key)};
}

void hud_draw_unlock::announce_crt_mode() {
    title_key = "newunlock";
    chara = unlock_popup_crt_mode;
    sprite = s_crt_tv;
    unlock_palette_name = {"crtmodeunlocked"};
}

void hud_draw_unlock::announce_game_cleared() {
    title_key = "gamecleared";
    cleared = true;
    unlock_palette_name.clear();
}

std::vector<std::string> hud_draw_unlock::lines() const {
    std::vector<std::string> texts = unlock_palette_name;
    // Without a `chara` the lines are shown as they stand, so the owner has to write finished
    // text. In the other cases they are keys, translated in a copy on each draw, which leaves the
    // keys intact.
    if (chara == 0) return texts;

    const auto translate = chara == unlock_popup_crt_mode ? text_game : text_chara;
    for (std::string& text : texts) text = translate(text, settings.lang);
    return texts;
}

void hud_draw_unlock::draw() {
    if (!shown) return;
    if (!pre_state) play_sound(sd_newunlock, sound_priority);
    pre_state = true;

    // Adds a short entry of the widget's own, from 20 below to 0 in 12 frames, to the owner's
    // movement. Its time runs only while shown and is never reset, so it plays once for each
    // widget.
    const double base_y = unlock_y + unlock_yoffset + oyoffset;
    oyoffset = ease_out_quint(oyoffset_time, drop_height, -drop_height, drop_length);
    oyoffset_time = std::min(oyoffset_time + time_delta(), drop_length);

    draw_panel(base_y, base_y - title_rise, false);
    draw_heading(hyphenated(text_game(title_key, settings.lang)), {centre_x, base_y - title_rise});
    draw_lines(lines(), base_y + (chara > 0 ? 30 : 10));
    if (chara > 0) {
        animation_speed = time_delta();
        draw_sprite(sprite, frame, {centre_x, base_y + 5});
    }
    if (cleared) {
        draw_nopixel_text({centre_x, base_y + 8}, text_game("cleared", settings.lang),
                          {.color = key_color_prim, .halign = HAlign::center});
    }
    // Drawn last, so the lit panels lie over the text and the picture.
    if (above(unlock_yoffset_flash, 0)) draw_panel(base_y, base_y - title_rise, true);
}

void hud_draw_unlock_level::draw() {
    if (!shown) return;
    const double base_y = unlock_y + unlock_yoffset;
    draw_panel(base_y, base_y - panel_rise, false);
    draw_heading("-palette unlock!-", {centre_x, base_y - panel_rise});
    draw_lines(unlock_palette_name, base_y);
}

hud_draw_unlock& UnlockPopup::create(int depth, double rise_frames) {
    rise_length = rise_frames;
    widget = spawn<hud_draw_unlock>({}, depth);
    return *widget;
}

void UnlockPopup::open() {
    phase = Phase::open;
    unlock_yoffset_time = 0;
    widget->shown = true;
    shake.shakey = 5;
}

bool UnlockPopup::step() {
    if (pause_menu_open()) return false;

    if (is_open() && at_least(unlock_yoffset_time, rise_length)) {
        // Set before the confirm is looked at, because `dismiss` takes control away again in the
        // same step and has to have the last word.
        battle.controlable = true;
        if (input.is_select_pressed) dismiss();
    }
    if (!is_closing()) return false;

    count_down(widget->unlock_yoffset_flash);
    if (below(unlock_yoffset_time, leave_length)) return false;
    phase = Phase::hidden;
    widget->shown = false;
    return true;
}

void UnlockPopup::dismiss() {
    phase = Phase::closing;
    // The same clock times both ways, so it has to start again from 0 for the exit.
    unlock_yoffset_time = 0;
    widget->unlock_yoffset_flash = 4;
    battle.controlable = false;
    shake.shakey = 4;
    play_sound(sd_newunlock_ok, sound_priority);
}

void UnlockPopup::move() {
    if (phase == Phase::hidden) return;
    const double length = is_open() ? rise_length : leave_length;
    // Comes in from 60 below and goes out to 70 above. Holding the clock at `length` keeps the
    // panel at rest at 0 until the confirm.
    widget->unlock_yoffset = is_open() ? ease_out_back(unlock_yoffset_time, 60, -60, length)
                                       : ease_in_back(unlock_yoffset_time, 0, -70, length);
    unlock_yoffset_time = std::min(unlock_yoffset_time + time_delta(), length);
}
