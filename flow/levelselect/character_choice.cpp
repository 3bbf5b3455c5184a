/*
 * Runs the row of characters, in which `progress.chara_id` is the cursor. The chosen icon stands
 * at the centre, so a move shifts every icon's home instead of a cursor mark. `create()` spawns
 * the icons hidden, and `open()` must follow once the level is settled, because the level decides
 * whether there is a choice at all. `draw()` works out how far the panel has still to rise and
 * passes it to the icons, which place themselves in their own `step()`.
 */
#include "flow/levelselect/character_choice.h"

#include "art/flow/panels.h"
#include "audio/sounds.h"
#include "core/boss_data.h"
#include "core/camera.h"
#include "core/character_data.h"
#include "core/clock.h"
#include "core/easing.h"
#include "core/input_flags.h"
#include "core/layers.h"
#include "core/palette_list.h"
#include "core/particle_types.h"
#include "core/rooms.h"
#include "core/settings.h"
#include "core/texts.h"
#include "engine/draw.h"
#include "engine/random.h"
#include "flow/lettering.h"
#include "flow/levelselect/browsing.h"

namespace {

constexpr Vec row_centre{level_width / 2, level_height / 2 + 8};
constexpr double charaicon_int = 48;
constexpr double nudge = 5;
constexpr double rise_height = 18;
constexpr double rise_length = 30;
constexpr double arrow_reach = 28;

// From the row's centre.
constexpr Vec panel_offset{0, -55};
constexpr Vec title_offset{0, -52};
constexpr Vec name_offset{0, -30};
constexpr Vec burst_offset{0, -6};

// Reads `progress.level_id`, which must already be the level to be played.
bool choice_is_fixed() {
    return boss_data[progress.level_id].fixed_character;
}

void draw_panel(Vec centre, bool lit) {
    draw_sprite(s_characterselect_base, lit, centre + panel_offset);
    draw_sprite(s_characterselect_titleframe, lit ? 2 : 0, centre + title_offset);
}

std::string_view name_of(int character) {
    if (!progress.character_progress[character]) return "???";
    return text_chara(character_data[character].name_key, settings.lang);
}

}  // namespace

void hud_chara_icon::create() {
    home = position();
    alpha = 0;
    animation_speed = 0;
}

void hud_chara_icon::shift(int direction) {
    // For a move to the right the home goes 48 to the left while the offset becomes +5, so the
    // icon jumps nearly all the way and covers the last 5 in `step()`.
    home.x -= charaicon_int * direction;
    xoffset = nudge * direction;
}

void hud_chara_icon::refuse() {
    shake = 3;
    // Only the sign of this matters later, as `swing()` replaces the size with what is left of
    // `shake`.
    shake_x = fx_rng.side();
}

void hud_chara_icon::step() {
    alpha = shown ? 1 : 0;
    if (!shown) return;
    animation_speed = time_delta();
    move_to(home + Vec{xoffset + shake_x, rise});
    // At full speed the offset runs 5, 4, 3, 2, 1, 0. The last stretch is cut to zero, since
    // subtracting further could carry the icon past its home and back.
    xoffset = above(std::abs(xoffset), 1) ? xoffset - sign(xoffset) * time_delta() : 0;
    swing();
}

void hud_chara_icon::swing() {
    // A refusal starts at 3 and loses 0.1 per frame, so it swings for about 30 frames, ever more
    // narrowly.
    shake = std::max(0.0, shake - 0.1 * time_delta());
    if (at_most(shake, 0)) {
        shake_x = 0;
    } else if (shake_count.every(2)) {
        shake_x = -sign(shake_x) * shake;
    }
}

void CharacterChoice::create() {
    for (int i = 0; i < character_count; ++i) {
        // Placed relative to the saved cursor: with `chara_id` 2, icon 0 lies 96 to the left and
        // icon 3 lies 48 to the right.
        const Vec at = row_centre + Vec{charaicon_int * (i - progress.chara_id), 0};
        auto& icon = spawn<hud_chara_icon>(at, layer::hud5 - 10);
        icon.sprite = progress.character_progress[i] ? character_data[i].sprite : s_charaicon_locked;
        obj_charaicon_list[i] = icon;
    }
}

void CharacterChoice::open() {
    if (choice_is_fixed()) {
        progress.chara_id = chara_alex;
        // The row may have been laid out around another character, so this icon is brought to the
        // centre. The others can stay where they are, being hidden.
        obj_charaicon_list[chara_alex]->home = row_centre;
    }
    for (int i = 0; i < character_count; ++i) {
        obj_charaicon_list[i]->shown = !choice_is_fixed() || i == chara_alex;
        // The same height from which `draw()` starts its curve. Otherwise the icons would take
        // their first step at the final height and then jump down.
        obj_charaicon_list[i]->rise = rise_height;
    }
}

bool CharacterChoice::step() {
    if (choice_is_fixed()) {
        if (input.is_dpad_left_pressed || input.is_dpad_right_pressed) play_sound(sd_nope, 0);
    } else if (const int direction = sideways_move(progress.chara_id, 0, character_count - 1)) {
        move(direction);
    }
    // The move comes first, so a direction and select in the same step confirm the new character.
    return input.is_select_pressed && confirm();
}

void CharacterChoice::move(int direction) {
    progress.chara_id += direction;
    for (const auto& icon : obj_charaicon_list) icon->shift(direction);
    play_sound(sd_select, 0);
}

bool CharacterChoice::confirm() {
    // The cursor may rest on a locked character, so this is where it is turned down.
    if (!progress.character_progress[progress.chara_id]) {
        obj_charaicon_list[progress.chara_id]->refuse();
        play_sound(sd_nope, 1);
        return false;
    }
    for (int i = 0; i < character_count; ++i) obj_charaicon_list[i]->shown = i == progress.chara_id;
    emit(part_sys_fade, part_spinstar_s, row_centre + burst_offset, 5);
    emit(part_sys_fade, part_spinstar, row_centre + burst_offset, 2);
    shake.shakey = 6;
    hit_stop(0.5, 2);
    chara_flash = 3;
    play_sound(sd_levelselected, 1);
    return true;
}

void CharacterChoice::draw(bool choosing) {
    // Falls from 18 to 0 over 30 frames. The time is capped below, so the panel then stays at
    // rest.
    const double chara_yoffset = ease_out_quint(chara_yoffset_time, rise_height, -rise_height, rise_length);
    chara_yoffset_time = std::min(chara_yoffset_time + time_delta(), rise_length);
    for (const auto& icon : obj_charaicon_list) icon->rise = chara_yoffset;

    const Vec centre = row_centre + Vec{0, chara_yoffset};
    draw_panel(centre, false);
    draw_heading("-character select-", centre + title_offset);
    if (choosing && !choice_is_fixed()) {
        draw_browse_arrows(centre, arrow_reach, progress.chara_id, 0, character_count - 1);
    }
    draw_raised_text(name_of(progress.chara_id), centre + name_offset + Vec{0, 2}, key_color_prim);

    // The lit panel is drawn last, over the plain one and its texts, until the flash set by
    // `confirm()` has run out.
    if (above(chara_flash, 0)) {
        chara_flash -= time_delta();
        draw_panel(centre, true);
    }
}
