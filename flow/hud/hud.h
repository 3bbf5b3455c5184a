#pragma once

#include "core/backdrop.h"
#include "flow/hud/break_display.h"
#include "flow/hud/chain_counter.h"
#include "flow/hud/gauges.h"

// The battle's heads-up display. Creating it starts the battle flow.
class game_hud_mgr : public Instance {
public:
    void create() override;
    void step() override { chain_counter.play_blips(); }
    void draw() override;

private:
    void flash_background();

    PowerGauge power_gauge;
    ChainGauge chain_gauge;
    ChainCounter chain_counter;
    BreakDisplay break_display;
    Ref<Backdrop> background_layer;
    double damaged_background_flash2 = 0;
};

// The battle room's background. Place it before the HUD, which tints and flashes it.
void place_battle_background();

// A plain pair of bars for the boss's health and the player's power, which no room uses.
class hud_forcus_bar : public Instance {
public:
    void create() override { alpha = 0; }
    void draw() override;
};
