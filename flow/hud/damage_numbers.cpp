/*
 * Draws the live entries of battle.scr_damage and ages each one right after drawing it. An entry
 * whose life has run out is skipped but stays in the container.
 */
#include "flow/hud/damage_numbers.h"

#include <fmt/format.h>

#include "core/battle_state.h"
#include "core/clock.h"
#include "core/fonts.h"
#include "core/palette_list.h"

namespace {

constexpr Bounds readable_area{18, 28, 126, 200};
constexpr double blink_period = 8;

const SpriteFont& font_for(double value) {
    if (at_least(value, 200)) return fo_velvetdrop_mid;
    return at_least(value, 100) ? fo_velvetdrop_small : fo_zef_s;
}

void draw_number(const DamagePopup& popup) {
    const fmt::format_int digits(std::lround(popup.value));
    // The clamp keeps a hit near the edge readable. With a rise of 30 the number starts 10 pixels
    // below y and climbs to it as the rise fades.
    const Vec at{std::clamp(popup.x, readable_area.left, readable_area.right),
                 std::clamp(popup.y + popup.rise / 3, readable_area.top, readable_area.bottom)};
    draw_text(font_for(popup.value), {digits.data(), digits.size()}, at,
              {.color = at_most(popup.blink, blink_period / 2) ? key_color_scnd : key_color_dark,
               .halign = HAlign::center,
               .valign = VAlign::middle});
}

}  // namespace

void draw_damage_numbers() {
    for (DamagePopup& popup : battle.scr_damage) {
        if (at_most(popup.life, 0)) continue;
        popup.blink = above(popup.blink, 0) ? popup.blink - display_delta() : blink_period;
        draw_number(popup);

        popup.rise /= 1.1;
        // Division alone would only creep towards 0, so the last remainder is cut off.
        if (popup.rise < 0.1) popup.rise = 0;
        popup.life -= display_delta();
    }
}
