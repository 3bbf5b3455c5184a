/*
 * Lays the hearts out in a centred row, two points of battle.hp_max to a heart, and fills them
 * from battle.hp.
 */
#include "flow/hud/hearts.h"

#include "art/flow/hud.h"
#include "engine/draw.h"
#include "flow/hud/gauges.h"
#include "flow/hud/layout.h"

namespace {

constexpr int spacing = 11;
constexpr double mark_width = 3;

}  // namespace

void draw_hearts() {
    const int halves = static_cast<int>(battle.hp_max);
    const int hearts = (halves + 1) / 2;
    const int half_span = spacing * (hearts - 1) / 2;
    const Vec first_heart{level_width / 2 - half_span, hearts_row()};
    const auto place_of = [&](int heart) { return first_heart + Vec{static_cast<double>(spacing * heart), 0}; };

    for (int half = 0; half < halves; ++half) {
        // With 5 of 7 points, halves 0 to 4 are full, and 5 and 6 are empty.
        draw_sprite(at_least(battle.hp, half + 1) ? s_heart : s_heart_empty, half % 2, place_of(half / 2));
    }
    draw_groove(first_heart - Vec{13, 1}, mark_width);
    // For 6 halves this is the place after the last heart; for 7 it is the last heart itself,
    // which has no right half.
    draw_groove(place_of(halves / 2) - Vec{1, 1}, mark_width);
}
