#pragma once

// Draws and ages the numbers of `battle.scr_damage`, once a frame.
void draw_damage_numbers();
