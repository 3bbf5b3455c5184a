/*
 * Sets up the battle's display state and draws the HUD in a fixed order. create() needs
 * battle.boss_hp to be set, since both boss bars start from it, and the Backdrop to be there
 * already, or the background won't flash. Later calls draw over earlier ones, so the Break's
 * spotlight lies on top of the gauges.
 */
#include "flow/hud/hud.h"

#include "art/flow/hud.h"
#include "combat/chain.h"
#include "core/battle_state.h"
#include "core/clock.h"
#include "core/layers.h"
#include "engine/draw.h"
#include "flow/battle/battle_flow.h"
#include "flow/hud/damage_numbers.h"
#include "flow/hud/hearts.h"

void game_hud_mgr::create() {
    spawn<game_levelclear_mgr>({}, layer::hud4);

    battle.boss_gauge = {.boss_gauge_progress = battle.boss_hp, .boss_gauge_damaged_progress = battle.boss_hp};
    battle.scr_damage = {};
    battle.damaged_background_flash = 0;
    if (Backdrop* backdrop = first<Backdrop>()) {
        background_layer = *backdrop;
        backdrop->blend = key_color_back;
    }
}

void game_hud_mgr::draw() {
    // Comes before power_gauge.draw(), which moves the wave on, so that both bars show the same
    // wave frame.
    draw_boss_bar(power_gauge.wave_frame());
    power_gauge.draw();
    chain_gauge.follow();
    mirror_power_gauge();
    chain_gauge.draw();
    drain_chain_gauge();
    draw_hearts();
    draw_damage_numbers();
    chain_counter.draw();
    break_display.draw();
    flash_background();
}

void game_hud_mgr::flash_background() {
    double& left = battle.damaged_background_flash;
    if (at_most(left, 0)) return;

    const bool lit = at_most(damaged_background_flash2, 2);
    damaged_background_flash2 -= time_delta();
    if (at_most(damaged_background_flash2, 0)) damaged_background_flash2 = 4;
    left = std::max(left - time_delta(), 0.0);
    // The call in which the time reaches 0 has to restore the normal colour, because the next one
    // returns early.
    if (background_layer) background_layer->blend = lit && above(left, 0) ? key_color_drkr : key_color_back;
}

void place_battle_background() {
    spawn<Backdrop>({}, layer::background, s_battle_background);
}

void hud_forcus_bar::draw() {
    constexpr double left = 8;
    constexpr double width = 127;
    draw_rectangle({left, 8}, {left + width, 15}, {26, 15, 39});
    // The fill is a plain share of the width, without easing: half the health ends at 8 + 63.5.
    draw_rectangle({left, 8}, {left + width * battle.boss_hp / battle.boss_hp_max, 15}, {207, 27, 90});
    draw_rectangle({left, 232}, {left + width * battle.power_fill(), 240}, {0, 130, 140});
}
