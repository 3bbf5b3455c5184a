#pragma once

#include "engine/instance.h"

// Counts one capture of that weight: for the HUD's counter, the chain gauge and the fight's records.
void count_capture(double weight);

// Fills the chain gauge, and starts a Break when it is full. `combo` has been raised already.
void inc_chain_combo(double weight);
void chain_high_start();

// The HUD calls both once a frame: the king's rule before it draws the chain gauge, the drain after. The king's gauge
// doesn't drain, but mirrors his power, and his Break lasts while his power is full.
void mirror_power_gauge();
void drain_chain_gauge();

// The flame behind the player during a Break.
class o_chainhigh_fire : public Instance {
public:
    void create() override;
    void begin_step() override;
};

// The flame and the player's glow go out a moment before the Break does.
bool break_is_showing();
