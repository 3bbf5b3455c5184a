#include "flow/lettering.h"

#include "core/fonts.h"
#include "core/palette_list.h"
#include "core/save.h"
#include "core/settings.h"
#include "core/text_queue.h"

namespace {

// Kana, whose UTF-8 forms begin with this byte.
bool has_kana(std::string_view text) {
    return text.find('\xE3') != text.npos;
}

// The tube breaks the kana's strokes of one pixel apart, so they are drawn with the texts of the pixel font, bolder.
bool bolder_in_crt(std::string_view text) {
    return settings.crt_enabled && has_pixel_font(settings.lang) && has_kana(text);
}

}  // namespace

void draw_small_text(std::string_view text, Vec at, Color color, HAlign halign) {
    if (bolder_in_crt(text)) {
        draw_bold_sprite_text(fo_velvetdrop_small, at, text, {.color = color, .halign = halign});
    } else {
        draw_text(fo_velvetdrop_small, text, at, {.color = color, .halign = halign, .valign = VAlign::middle});
    }
}

void draw_raised_text(std::string_view text, Vec at, Color color, HAlign halign) {
    // Kana have strokes so thin that a shadow would double them.
    if (!has_kana(text)) draw_small_text(text, at, key_color_dark, halign);
    if (bolder_in_crt(text)) {
        draw_small_text(text, at - Vec{0, 2}, color, halign);
    } else {
        // Without the outline the shadow fills the letters' openings, and a 5 reads as a 9.
        draw_text(fo_velvetdrop_small, text, at - Vec{0, 2},
                  {.color = color, .halign = halign, .valign = VAlign::middle, .outlined = true});
    }
}

void draw_heading(std::string_view text, Vec at) {
    if (bolder_in_crt(text)) {
        draw_bold_sprite_text(fo_velvetdrop_small_color, at, text, {.halign = HAlign::center});
    } else {
        draw_text(fo_velvetdrop_small_color, text, at, {.halign = HAlign::center, .valign = VAlign::middle});
    }
}

std::string hyphenated(std::string_view text) {
    return '-' + std::string(text) + '-';
}

bool draw_unsaved_notice(Vec at) {
    const Unsaved why = unsaved();
    if (why == Unsaved::no) return false;
    // In the screen font, which has every language's letters, at the size of the control legend.
    draw_nopixel_text(at, text_game(why == Unsaved::open_twice ? "open twice" : "unsaved", settings.lang),
                      {.scale = 0.4, .color = key_color_scnd, .halign = HAlign::center});
    return true;
}
