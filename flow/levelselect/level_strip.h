#pragma once

// Draws the markers of the shown level's floor and its two neighbours, shifted right by `scroll`.
void draw_level_strip(int select_pos, double scroll);
