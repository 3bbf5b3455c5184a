#pragma once

#include "engine/numbers.h"

// What the row of levels and the row of characters have in common.

// The move, -1, 0 or 1, that this step's presses ask of a cursor that stays within `first` to `last`.
int sideways_move(int cursor, int first, int last);

// Arrows `reach` to either side of `centre`, on the sides where the row goes on.
void draw_browse_arrows(Vec centre, double reach, int cursor, int first, int last);
